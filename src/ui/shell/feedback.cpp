/*
 * Asks the user first, then hands the page's address to the platform's URL opener.
 */
#include "feedback.h"

#include "ui/shell/app_context.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/platform_services.h"
#include "ui/shell/snack_bar.h"

#include <QPointer>
#include <QUrl>

namespace quillbox {

void openFeedbackPage(AppContext &context, QWidget *page)
{
    const AppLocalizations texts = context.texts();
    QPointer<QWidget> guard(page);
    if (!askQuestion(page, {texts.openFeedbackPageTitle(), texts.openFeedbackPageMessage(),
                            texts.cancel(), texts.open(), false}))
        return;
    // The question is modal and the page may close meanwhile; the failure note shows only on a
    // page that still exists and is visible.
    if (!context.platform->openUrl(QUrl(feedbackPageUrl())) && guard && guard->isVisible())
        SnackBar::show(page, texts.couldNotOpenFeedbackPage());
}

} // namespace quillbox
