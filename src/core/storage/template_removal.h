#pragma once

#include "core/result.h"
#include "core/storage/storage_layout.h"

#include <QString>

namespace quillbox {

// Deletes the files directly inside `folder`, then the folder if it is then empty. Nothing is
// reached through a link: a folder that is a link loses the link only (its target keeps every
// file), and a file that is a link is removed as a link. Single failures are skipped.
Result<void> deleteFolderWithoutFollowingLinks(const QString &folder);

// Deletes the template NAME (templates/NAME) as above. Built-in templates and names that are not
// one folder name are refused.
Result<void> deleteTemplate(const StorageLayout &layout, const QString &name);

} // namespace quillbox
