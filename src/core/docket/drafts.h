#pragma once

#include "core/model/form_model.h"
#include "core/result.h"
#include "core/storage/storage_layout.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace quillbox {

// inuseforms/NAME: the folder of the draft named NAME; empty when NAME is not a valid folder
// name.
QString draftFolderPath(const StorageLayout &storage, const QString &name);

// True when the draft NAME's folder, or its definition, is a link: a draft is never saved
// through one (saving cleans the folder, which would empty the link's target).
bool draftPathHasLink(const StorageLayout &storage, const QString &name);

// Writes the draft NAME from a copy of `model`: images copied beside it with bare file
// names, the JSON file written atomically, stale files removed. Returns the copy as saved,
// which becomes the fill page's model. The overwrite question comes first; a name that fails
// the folder-name check, or one whose folder is a link, is refused with its reason.
Result<FormModel2> writeDraft(const StorageLayout &storage, FormModel2 &model, const QString &name,
                              const std::optional<QString> &sourceDraftName);

// Copies every referenced image into `draftFolder` and reduces `assetPath` to the bare name.
// A file that is a link is not copied: the draft then shows that image as missing.
Result<void> copyReferencedDocketImagesToDraftDir(const StorageLayout &storage, FormModel2 &model,
                                                  const std::optional<QString> &sourceDraftName,
                                                  const QString &draftFolder);

// A draft as its list shows it: which template it was made from and when it was last saved.
struct DraftSummary
{
    QString name;
    QString templateName; // empty when the definition names none or cannot be read
    QDateTime saved;      // the definition's file time
};

// The drafts of `usedFormsDir` (those listNamedFolders lists), newest first, then by name.
// Only each definition's template name is taken from it; a broken one is still listed.
Result<std::vector<DraftSummary>> listDraftSummaries(const QString &usedFormsDir);

// Deletes every file of the folder that the saved draft `jsonName` does not reference; nothing
// when the draft cannot be read back.
void cleanupDraftFolder(const QString &draftFolder, const QString &jsonName);

} // namespace quillbox
