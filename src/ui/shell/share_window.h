#pragma once

#include "core/l10n/app_localizations.h"
#include "ui/shell/platform_services.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

namespace quillbox {

// The desktop stand-in for a phone's share sheet: the image can be copied to the clipboard,
// opened in the default viewer or shown in its folder; a docket's PDF, handed over after its
// image, can be shown in its own folder and sent to the customer in a new e-mail. Every action
// replaces the status line, and says so when nothing could be launched; when no mail program
// takes the message, the PDF's folder is offered instead.
class ShareWindow : public QDialog
{
    Q_OBJECT

public:
    // Opens a file or folder address with the desktop's default program; false when none
    // could be started.
    using Launcher = std::function<bool(const QUrl &)>;

    ShareWindow(const ShareRequest &request, AppLocalizations texts, Launcher launch,
                MailSender sendMail, QWidget *parent = nullptr);

private:
    void copyImage();
    void openFile();
    void showInFolder(const QString &path);
    void emailCustomer();
    QString pdfPath() const;
    void showStatus(const QString &status, bool failed);

    QList<SharedFile> m_files;
    std::optional<MailRequest> m_mail;
    AppLocalizations m_texts;
    Launcher m_launch;
    MailSender m_sendMail;
    QLabel *m_status;
    QPushButton *m_mailFolder; // offered when no mail program took the message
};

} // namespace quillbox
