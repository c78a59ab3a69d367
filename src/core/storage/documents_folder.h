#pragma once

#include "core/result.h"
#include "core/storage/storage_layout.h"

#include <QString>

namespace quillbox {

// What happens to the documents when Quillbox is pointed at another documents folder.
enum class DocumentsTransfer {
    move,        // the templates and dockets go along, and leave the old folder
    copy,        // they go along and stay in the old folder as well
    useExisting, // the new folder's own are used (another computer's, shared); nothing moves
};

// True when `documentsDir` holds a Quillbox folder tree already.
bool holdsDocuments(const QString &documentsDir);

// Points the program's tree at `documentsDir`: moves or copies the current tree (`from`) there,
// or takes the one that is there, then completes it as at start-up. A move or copy never mixes
// two trees: it is refused when the new folder holds one already, or when one folder lies inside
// the other. The copy is made beside its final place and put there in one rename, so a failure
// leaves no half tree; a move removes the old tree only once the copy is whole. Links are not
// followed, and the lock and claim files of running programs stay behind.
struct TransferredDocuments
{
    StorageLayout layout;
    // A move whose copy is whole but whose old tree could not be removed completely: what is
    // left there is a second copy, and the user is told.
    bool oldTreeLeft = false;
};
Result<TransferredDocuments> transferDocuments(const StorageLayout &from,
                                               const QString &documentsDir, DocumentsTransfer how);

} // namespace quillbox
