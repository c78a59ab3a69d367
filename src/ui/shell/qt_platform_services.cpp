/*
 * Implements the platform services with Qt's native file, folder and print dialogs,
 * QDesktopServices for addresses, and the share window. Each dialog method turns Qt's empty-string
 * answer for a cancelled dialog into an empty optional. Mail goes through the host's sender when
 * one was set, otherwise through xdg-email; the share window reaches it through sendMail, so it
 * takes the same route.
 */
#include "qt_platform_services.h"

#include "ui/shell/share_window.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace quillbox {

std::optional<QString> QtPlatformServices::openFile(QWidget *parent, const QString &title,
                                                    const QStringList &nameFilters,
                                                    const QString &startFolder)
{
    // Qt takes the filters as one string separated by double semicolons, e.g. {"Images (*.png)",
    // "PDF (*.pdf)"} becomes "Images (*.png);;PDF (*.pdf)".
    const QString path =
        QFileDialog::getOpenFileName(parent, title, startFolder, nameFilters.join(";;"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtPlatformServices::saveFile(QWidget *parent, const QString &title,
                                                    const QString &suggestedPath,
                                                    const QStringList &nameFilters)
{
    const QString path =
        QFileDialog::getSaveFileName(parent, title, suggestedPath, nameFilters.join(";;"));
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> QtPlatformServices::chooseFolder(QWidget *parent, const QString &title,
                                                        const QString &startFolder)
{
    const QString path = QFileDialog::getExistingDirectory(parent, title, startFolder);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

Result<void> QtPlatformServices::share(QWidget *parent, const ShareRequest &request)
{
    // The window gets the current texts when a provider was set, English otherwise, and blocks
    // here until it is closed.
    ShareWindow window(
        request, m_texts ? m_texts() : AppLocalizations::english(),
        [](const QUrl &url) { return QDesktopServices::openUrl(url); },
        [this](const MailRequest &mail, MailDone done) { sendMail(mail, std::move(done)); },
        parent);
    window.exec();
    // This always reports success, since the window itself shows, in its status line, what went
    // wrong with each action.
    return {};
}

void QtPlatformServices::sendMail(const MailRequest &request, MailDone done)
{
    // Without a host sender, the message goes to xdg-email.
    if (m_mailSender)
        m_mailSender(request, std::move(done));
    else
        sendWithXdgEmail(request, std::move(done));
}

PrinterChoice QtPlatformServices::choosePrinter(QWidget *parent, const QString &documentName)
{
#ifdef Q_OS_WIN
    // The system's dialog has nothing to offer then, not even a file.
    if (QPrinterInfo::availablePrinters().isEmpty())
        return {nullptr, true};
#endif
    // The printer is shared so the caller keeps the configured printer after this dialog is gone.
    // High resolution gives the painter the printer's own resolution.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(documentName);
    printer->setCreator(QStringLiteral("Quillbox"));
    QPrintDialog dialog(printer.get(), parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    // One sheet per docket: there are no pages to choose from.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, 1);
    // When the dialog is cancelled, an empty choice is returned: no printer and no no-printer
    // flag, which printOneSheet passes over silently.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    // The dialog may offer printing to a file where no printer exists; anything else then
    // has nowhere to go.
    if (printer->outputFormat() != QPrinter::PdfFormat &&
        (QPrinterInfo::availablePrinters().isEmpty() || !printer->isValid()))
        return {nullptr, true};
    // A PDF file output is kept even with no printer installed.
    return {std::move(printer), false};
}

bool QtPlatformServices::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

} // namespace quillbox
