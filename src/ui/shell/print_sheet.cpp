/*
 * Opens the print dialog through the page's platform services and, unless the user cancels, paints
 * one sheet with the caller's function. The outcome is then reported in the snack bar.
 */
#include "print_sheet.h"

#include "ui/shell/page.h"
#include "ui/shell/platform_services.h"
#include "ui/shell/snack_bar.h"

#include <QPointer>
#include <QPrinter>

namespace quillbox {

void printOneSheet(Page *page, const QString &documentName,
                   const std::function<Result<void>(QPagedPaintDevice &)> &print)
{
    // The dialog is modal and runs its own event loop, so the page may be deleted before it
    // returns; the guard catches that before the page is used again.
    QPointer<Page> guard(page);
    const PrinterChoice choice = page->context().platform->choosePrinter(page, documentName);
    if (!guard)
        return;
    const AppLocalizations texts = page->texts();
    if (choice.noPrinter) {
        SnackBar::show(page, texts.noPrinterMessage());
        return;
    }
    // An empty choice without the no-printer flag means the dialog was cancelled.
    if (!choice.printer)
        return;
    const Result<void> printed = print(*choice.printer);
    SnackBar::show(page, printed ? texts.printSentMessage() : texts.printFailed(printed.error()));
}

} // namespace quillbox
