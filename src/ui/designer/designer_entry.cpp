/*
 * Opens the template designer as a new page on the page stack, either on a fresh template or on
 * one read by name from the templates folder; a read failure leaves the current page in place and
 * shows the error there.
 */
#include "designer_entry.h"

#include "core/docket/docket_model.h"
#include "ui/designer/designer_page.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/snack_bar.h"

#include <optional>

namespace quillbox {

void openNewTemplateDesigner(AppContext &context)
{
    context.pages->push(new DesignerPage(context, std::nullopt, std::nullopt));
}

void openTemplateDesigner(AppContext &context, const QString &templateName)
{
    Result<FormModel2> model = readNamedFolderModel(context.storage.formTemplatesDir, templateName);
    if (!model) {
        // With no current page the failure goes unshown and nothing opens.
        if (Page *page = context.pages->currentPage())
            SnackBar::show(page, context.texts().open() + QStringLiteral(": ") + model.error());
        return;
    }
    context.pages->push(new DesignerPage(context, std::move(model).value(), templateName));
}

} // namespace quillbox
