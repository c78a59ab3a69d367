#pragma once

#include "core/locale/preferences_store.h"
#include "core/result.h"
#include "ui/shell/mail_launcher.h"

#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace quillbox {

// A file handed to the share sheet with its MIME type.
struct SharedFile
{
    QString path;
    QString mimeType;
};

// What Share hands over: the docket's files (its image first, then its PDF), a title, and
// the message "Email to customer…" opens, when the docket can be sent.
struct ShareRequest
{
    QList<SharedFile> files;
    QString title;
    std::optional<MailRequest> mail;
};

// What the print dialog gave: a printer set up as the user chose, nothing when the dialog
// was cancelled, or the news that there is no printer to print on.
struct PrinterChoice
{
    std::shared_ptr<QPrinter> printer;
    bool noPrinter = false;
};

// Everything the pages need from the desktop: file dialogs, sharing, the browser and the
// preferences store. The product uses QtPlatformServices; tests script the answers.
class PlatformServices
{
public:
    virtual ~PlatformServices() = default;

    // Returns the chosen path, or nothing when the dialog was cancelled. The dialog starts in
    // `startFolder` (none: the platform's choice).
    virtual std::optional<QString> openFile(QWidget *parent, const QString &title,
                                            const QStringList &nameFilters,
                                            const QString &startFolder = {}) = 0;
    // `suggestedPath` is a file name, or a whole path whose folder the dialog starts in.
    virtual std::optional<QString> saveFile(QWidget *parent, const QString &title,
                                            const QString &suggestedPath,
                                            const QStringList &nameFilters) = 0;
    // A folder chosen in the folder dialog, starting in `startFolder`; nothing when cancelled.
    virtual std::optional<QString> chooseFolder(QWidget *parent, const QString &title,
                                                const QString &startFolder) = 0;
    virtual Result<void> share(QWidget *parent, const ShareRequest &request) = 0;
    // Opens a new message in the user's mail program; `done` says whether one took it.
    virtual void sendMail(const MailRequest &request, MailDone done) = 0;
    // The print dialog for one sheet titled `documentName`.
    virtual PrinterChoice choosePrinter(QWidget *parent, const QString &documentName) = 0;
    // True when the platform reports that the address was opened.
    virtual bool openUrl(const QUrl &url) = 0;
    virtual PreferencesStore &preferences() = 0;
    // The program's own data folder (not the documents): recovery copies live there.
    virtual QString appDataDir() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    }
    // Where the program keeps what it can make again, and the copies it hands to other
    // programs (a PDF attached to an e-mail).
    virtual QString cacheDir() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    }
};

} // namespace quillbox
