#pragma once

#include "core/l10n/app_localizations.h"
#include "ui/shell/platform_services.h"

#include <QDialog>

#include <functional>

class QLabel;

namespace quillbox {

// The desktop stand-in for a phone's share sheet: the file can be copied to the clipboard,
// opened in the default viewer, shown in its folder, or attached to a new e-mail. A docket's
// PDF, handed over after its image, goes into the e-mail too and can be shown in its own
// folder. Every action replaces the status line, and says so when nothing could be launched.
class ShareWindow : public QDialog
{
    Q_OBJECT

public:
    // Opens a file or folder address with the desktop's default program; false when none
    // could be started.
    using Launcher = std::function<bool(const QUrl &)>;

    ShareWindow(const QList<SharedFile> &files, const QString &text, AppLocalizations texts,
                Launcher launch, QWidget *parent = nullptr);

private:
    void copyImage();
    void openFile();
    void showInFolder(const QString &path);
    void sendByEmail();
    void showStatus(const QString &status, bool failed);

    QList<SharedFile> m_files;
    QString m_text;
    AppLocalizations m_texts;
    Launcher m_launch;
    QLabel *m_status;
};

} // namespace quillbox
