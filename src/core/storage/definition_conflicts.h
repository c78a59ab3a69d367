#pragma once

#include "core/result.h"

#include <QString>

#include <optional>

namespace quillbox {

// A template or draft changed on two computers: the replicating tool kept one version as the
// item's definition (FOLDER/NAME/NAME.json) and the other beside it as a conflict copy. Nothing
// is lost until the user chooses.
struct DefinitionConflict
{
    QString definition;   // the version in place
    QString otherVersion; // the conflict copy; the oldest first when there are several
    QString device;       // the short id of the computer the copy names
};

// The conflict of the item NAME in `parentDir` (templates or drafts), if its folder holds a
// conflict copy of its definition.
std::optional<DefinitionConflict> definitionConflict(const QString &parentDir, const QString &name);

enum class ConflictChoice {
    keepThis,  // the version in place stays; the other goes
    keepOther, // the other version takes the place of this one
    keepBoth,  // the other becomes an item of its own, "NAME (2)" (the next free number)
};

// Ends the conflict as the user chose and returns the name of the item the other version now is
// (keepBoth), else NAME. `definitionNamesFolder`: a template's definition carries its folder's
// name, so the copy kept as "NAME (2)" is renamed inside too; a draft's names its template and
// stays as it is. The copy of both is made in a staging folder and appears whole, with the
// item's pictures, before the conflict copy is removed.
Result<QString> resolveDefinitionConflict(const QString &parentDir, const QString &name,
                                          const DefinitionConflict &conflict, ConflictChoice choice,
                                          bool definitionNamesFolder);

} // namespace quillbox
