#pragma once

#include "ui/shell/platform_services.h"

#include <QDialog>

class QLabel;

namespace quillbox {

// The desktop stand-in for a phone's share sheet: the file can be copied to the clipboard,
// opened in the default viewer, shown in its folder, or attached to a new e-mail.
class ShareWindow : public QDialog
{
    Q_OBJECT

public:
    ShareWindow(const QList<SharedFile> &files, const QString &text, QWidget *parent = nullptr);

private:
    void copyImage();
    void openFile();
    void showInFolder();
    void sendByEmail();

    QList<SharedFile> m_files;
    QString m_text;
    QLabel *m_status;
};

} // namespace quillbox
