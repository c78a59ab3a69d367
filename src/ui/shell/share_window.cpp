#include "share_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace quillbox {
namespace {

QPushButton *addShareButton(QVBoxLayout *layout, const QString &objectName, const QString &label)
{
    auto *button = new QPushButton(label);
    button->setObjectName(objectName);
    button->setMinimumHeight(40);
    layout->addWidget(button);
    return button;
}

} // namespace

ShareWindow::ShareWindow(const QList<SharedFile> &files, const QString &text, QWidget *parent)
    : QDialog(parent)
    , m_files(files)
    , m_text(text)
    , m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("shareWindow"));
    setWindowTitle(tr("Share"));
    setMinimumWidth(380);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(10);
    auto *title = new QLabel(text, this);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    title->setFont(titleFont);
    title->setWordWrap(true);
    layout->addWidget(title);
    for (const SharedFile &file : files) {
        auto *name = new QLabel(QFileInfo(file.path).fileName(), this);
        name->setStyleSheet(QStringLiteral("color: #6B7280;"));
        layout->addWidget(name);
    }
    connect(addShareButton(layout, QStringLiteral("copyImageButton"), tr("Copy image")),
            &QPushButton::clicked, this, &ShareWindow::copyImage);
    connect(addShareButton(layout, QStringLiteral("openFileButton"), tr("Open")),
            &QPushButton::clicked, this, &ShareWindow::openFile);
    connect(addShareButton(layout, QStringLiteral("showInFolderButton"), tr("Show in folder")),
            &QPushButton::clicked, this, &ShareWindow::showInFolder);
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty()) {
        connect(addShareButton(layout, QStringLiteral("sendEmailButton"), tr("Send by e-mail")),
                &QPushButton::clicked, this, &ShareWindow::sendByEmail);
    }
    m_status->setObjectName(QStringLiteral("shareStatus"));
    m_status->setStyleSheet(QStringLiteral("color: #2E7D32;"));
    layout->addWidget(m_status);
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setProperty("role", "primary");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
}

void ShareWindow::copyImage()
{
    if (m_files.isEmpty())
        return;
    const QImage image(m_files.first().path);
    if (image.isNull()) {
        m_status->setText(tr("The image could not be read."));
        return;
    }
    QApplication::clipboard()->setImage(image);
    m_status->setText(tr("Copied to the clipboard."));
}

void ShareWindow::openFile()
{
    for (const SharedFile &file : m_files)
        QDesktopServices::openUrl(QUrl::fromLocalFile(file.path));
}

void ShareWindow::showInFolder()
{
    if (!m_files.isEmpty())
        QDesktopServices::openUrl(
            QUrl::fromLocalFile(QFileInfo(m_files.first().path).absolutePath()));
}

void ShareWindow::sendByEmail()
{
    // Arguments go to the program directly, never through a shell.
    QStringList arguments{QStringLiteral("--subject"), m_text};
    for (const SharedFile &file : m_files)
        arguments << QStringLiteral("--attach") << file.path;
    if (!QProcess::startDetached(QStringLiteral("xdg-email"), arguments))
        m_status->setText(tr("No e-mail program could be started."));
}

} // namespace quillbox
