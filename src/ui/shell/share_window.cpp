#include "share_window.h"

#include "ui/shell/palette.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace quillbox {
namespace {

QPushButton *addShareButton(QVBoxLayout *layout, const QString &objectName, const QString &label)
{
    auto *button = new QPushButton(label);
    button->setObjectName(objectName);
    button->setMinimumHeight(metrics::touchTarget);
    layout->addWidget(button);
    return button;
}

} // namespace

ShareWindow::ShareWindow(const QList<SharedFile> &files, const QString &text,
                         AppLocalizations texts, Launcher launch, QWidget *parent)
    : QDialog(parent)
    , m_files(files)
    , m_text(text)
    , m_texts(std::move(texts))
    , m_launch(std::move(launch))
    , m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("shareWindow"));
    setWindowTitle(m_texts.share());
    setMinimumWidth(metrics::dialogMediumMinWidth);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(metrics::dialogMargins);
    layout->setSpacing(metrics::spacingMedium);
    auto *title = new QLabel(text, this);
    title->setObjectName(QStringLiteral("shareTitle"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * metrics::sheetTitleScale);
    title->setFont(titleFont);
    title->setWordWrap(true);
    layout->addWidget(title);
    for (const SharedFile &file : files) {
        auto *name = new QLabel(QFileInfo(file.path).fileName(), this);
        name->setStyleSheet(QStringLiteral("color: %1;").arg(palette::css(palette::secondaryText)));
        layout->addWidget(name);
    }
    connect(addShareButton(layout, QStringLiteral("copyImageButton"), m_texts.copyImage()),
            &QPushButton::clicked, this, &ShareWindow::copyImage);
    connect(addShareButton(layout, QStringLiteral("openFileButton"), m_texts.open()),
            &QPushButton::clicked, this, &ShareWindow::openFile);
    connect(addShareButton(layout, QStringLiteral("showInFolderButton"), m_texts.showInFolder()),
            &QPushButton::clicked, this,
            [this] { showInFolder(m_files.isEmpty() ? QString() : m_files.first().path); });
    const auto pdf = std::find_if(m_files.begin(), m_files.end(), [](const SharedFile &file) {
        return file.mimeType == QStringLiteral("application/pdf");
    });
    if (pdf != m_files.end() && pdf != m_files.begin()) {
        connect(addShareButton(layout, QStringLiteral("showPdfInFolderButton"),
                               m_texts.showPdfInFolder()),
                &QPushButton::clicked, this, [this, path = pdf->path] { showInFolder(path); });
    }
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-email")).isEmpty()) {
        connect(addShareButton(layout, QStringLiteral("sendEmailButton"), m_texts.sendByEmail()),
                &QPushButton::clicked, this, &ShareWindow::sendByEmail);
    }
    m_status->setObjectName(QStringLiteral("shareStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    auto *close = new QPushButton(m_texts.close(), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setProperty("role", "primary");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
}

void ShareWindow::showStatus(const QString &status, bool failed)
{
    m_status->setStyleSheet(
        QStringLiteral("color: %1;")
            .arg(palette::css(failed ? palette::errorText : palette::successText)));
    m_status->setText(status);
}

void ShareWindow::copyImage()
{
    showStatus({}, false);
    if (m_files.isEmpty())
        return;
    const QImage image(m_files.first().path);
    if (image.isNull()) {
        showStatus(m_texts.imageCouldNotBeRead(), true);
        return;
    }
    QApplication::clipboard()->setImage(image);
    showStatus(m_texts.copiedToClipboard(), false);
}

void ShareWindow::openFile()
{
    showStatus({}, false);
    // The image only: a PDF that goes with it is the same docket again.
    if (m_files.isEmpty())
        return;
    if (!m_launch || !m_launch(QUrl::fromLocalFile(m_files.first().path)))
        showStatus(m_texts.noProgramToOpenFile(), true);
}

void ShareWindow::showInFolder(const QString &path)
{
    showStatus({}, false);
    if (path.isEmpty())
        return;
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
    if (!m_launch || !m_launch(folder))
        showStatus(m_texts.folderCouldNotBeShown(), true);
}

void ShareWindow::sendByEmail()
{
    showStatus({}, false);
    // Arguments go to the program directly, never through a shell.
    QStringList arguments{QStringLiteral("--subject"), m_text};
    for (const SharedFile &file : m_files)
        arguments << QStringLiteral("--attach") << file.path;
    if (!QProcess::startDetached(QStringLiteral("xdg-email"), arguments))
        showStatus(m_texts.noEmailProgram(), true);
}

} // namespace quillbox
