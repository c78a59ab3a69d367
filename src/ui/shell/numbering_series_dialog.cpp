/*
 * Asks for the series in a text dialog whose validator blocks invalid input, then stores the
 * answer through the settings and reports a failed save on the page.
 */
#include "numbering_series_dialog.h"

#include "core/docket/computer_series.h"
#include "ui/shell/app_context.h"
#include "ui/shell/dialogs.h"
#include "ui/shell/snack_bar.h"
#include "ui/shell/text_dialog.h"

#include <QPointer>

namespace quillbox {

void askNumberingSeries(AppContext &context, QWidget *page)
{
    QPointer<QWidget> guard(page);
    const AppLocalizations texts = context.texts();
    const QString title = titleOfMenuEntry(texts.numberingSeriesMenu());
    const std::optional<QString> typed = askText(
        page, {title, texts.numberingSeriesLabel(), context.settings->docketSeries(),
               texts.cancel(), texts.save(), [texts](const QString &series) {
                   // An empty string means valid; any other text is shown as the reason.
                   return isValidSeries(series) ? QString() : texts.numberingSeriesInvalid();
               }});
    if (!guard || !typed)
        return;
    if (const Result<void> stored = context.settings->setDocketSeries(*typed); !stored)
        SnackBar::show(page, stored.error());
}

} // namespace quillbox
