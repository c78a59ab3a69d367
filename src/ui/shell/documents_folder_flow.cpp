/*
 * Lets the user move the documents tree to another folder. First comes a folder chooser, then a
 * question about how the documents get there, then the transfer on a background thread, and last
 * the new layout is installed in the context. Each modal step may outlive the page that asked, so
 * a QPointer guard is checked after every one. The background job works on copies of the old
 * layout, the folder and the chosen transfer, and only the completion callback touches the shared
 * context.
 */
#include "documents_folder_flow.h"

#include "core/storage/documents_folder.h"
#include "ui/shell/app_context.h"
#include "ui/shell/background_work.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/platform_services.h"
#include "ui/shell/snack_bar.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace quillbox {
namespace {

// The folder that holds the quillbox tree is the tree's path without its last part, e.g.
// "/home/u/Docs/quillbox" gives "/home/u/Docs".
QString documentsDirOf(const StorageLayout &storage)
{
    return QFileInfo(storage.quillboxDir).absolutePath();
}

// How the documents get to `folder`, asked of the user; nothing when they cancel.
std::optional<DocumentsTransfer> askHow(QWidget *page, const AppLocalizations &texts,
                                        const QString &folder)
{
    const QString shown = QDir::toNativeSeparators(folder);
    // A folder that already has documents is never written over; the only offer is to use what is
    // there.
    if (holdsDocuments(folder)) {
        const bool use =
            askQuestion(page, {titleOfMenuEntry(texts.documentsFolderMenu()),
                               texts.useDocumentsThere(shown), texts.cancel(), texts.useThem()});
        return use ? std::optional(DocumentsTransfer::useExisting) : std::nullopt;
    }
    // Otherwise there are three answers: the confirming button moves, the extra one copies, and
    // cancel gives nothing.
    switch (askQuestion(page,
                        {titleOfMenuEntry(texts.documentsFolderMenu()),
                         texts.moveOrCopyDocuments(shown), texts.cancel(), texts.moveDocuments()},
                        texts.copyDocuments())) {
    case Answer::confirm:
        return DocumentsTransfer::move;
    case Answer::alternative:
        return DocumentsTransfer::copy;
    case Answer::cancel:
        break;
    }
    return std::nullopt;
}

} // namespace

void changeDocumentsFolder(AppContext &context, QWidget *page)
{
    QPointer<QWidget> guard(page);
    const AppLocalizations texts = context.texts();
    const QString current = documentsDirOf(context.storage);
    const std::optional<QString> chosen = context.platform->chooseFolder(
        page, titleOfMenuEntry(texts.documentsFolderMenu()), current);
    if (!guard || !chosen || chosen->isEmpty())
        return;
    const QString folder = QDir::cleanPath(QFileInfo(*chosen).absoluteFilePath());
    // Both sides are cleaned and absolute, so "/a/b/" and "/a/b" count as the same folder and
    // nothing is asked.
    if (folder == QDir::cleanPath(current))
        return;
    const std::optional<DocumentsTransfer> how = askHow(page, texts, folder);
    if (!guard || !how)
        return;
    // The window outlives the page, so the new folder is taken up once the work is done,
    // whatever page shows then.
    QWidget *window = page->window();
    runInBackground(
        window, titleOfMenuEntry(texts.documentsFolderMenu()),
        [from = context.storage, folder, how = *how](const WorkProgress &) {
            return transferDocuments(from, folder, how);
        },
        [&context, window, folder,
         from = context.storage](const Result<TransferredDocuments> &moved) {
            if (!moved) {
                SnackBar::show(window, moved.error());
                return;
            }
            const AppLocalizations texts = context.texts();
            QString message = texts.documentsFolderChanged(QDir::toNativeSeparators(folder));
            // A failed save of the setting replaces the message; the old-tree notice shows only
            // when the setting was stored.
            if (const Result<void> stored = context.settings->setDocumentsFolder(folder); !stored)
                message = stored.error();
            else if (moved->oldTreeLeft)
                message = texts.oldDocumentsLeft(QDir::toNativeSeparators(from.quillboxDir));
            context.storage = moved->layout;
            if (context.showHome)
                context.showHome();
            SnackBar::show(window, message);
        });
}

} // namespace quillbox
