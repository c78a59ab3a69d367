/*
 * Reads the named template from the templates folder and pushes a new fill page in
 * new-from-template mode, with the earlier values fitted to that template by docketLikeEarlier and
 * no draft name. When the read fails, the error goes to the snack bar of `from` and nothing is
 * pushed.
 */
#include "docket_like.h"

#include "core/docket/docket_model.h"
#include "core/docket/docket_reuse.h"
#include "ui/docket/fill_docket_page.h"
#include "ui/shell/page.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/snack_bar.h"

namespace quillbox {

void openDocketLike(Page *from, const QString &templateName,
                    const std::vector<CompletedRecord::Value> &earlier)
{
    AppContext &context = from->context();
    const Result<FormModel2> templ =
        readNamedFolderModel(context.storage.formTemplatesDir, templateName);
    if (!templ) {
        SnackBar::show(from, QStringLiteral("Error opening template: ") + templ.error());
        return;
    }
    context.pages->push(new FillDocketPage(context, FillDocketMode::newFromTemplate, templateName,
                                           docketLikeEarlier(*templ, earlier), std::nullopt));
}

} // namespace quillbox
