/*
 * Accessors of DesignerEnv that reach through its context and document pointers, which must be set
 * before any call; the snack bar only shows while the page is visible.
 */
#include "designer_env.h"

#include "ui/shell/app_context.h"
#include "ui/shell/snack_bar.h"

namespace quillbox {

const StorageLayout &DesignerEnv::storage() const
{
    return context->storage;
}

AppLocalizations DesignerEnv::texts() const
{
    return context->texts();
}

QString DesignerEnv::assetFolder() const
{
    return templateAssetDirectory(storage().formTemplatesDir, document->model());
}

void DesignerEnv::showSnack(const QString &text) const
{
    if (pageShown())
        SnackBar::show(page, text);
}

} // namespace quillbox
