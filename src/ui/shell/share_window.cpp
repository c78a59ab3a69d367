/*
 * Builds the share dialog from a share request and carries out its buttons. Each action first
 * clears the status line and then reports through showStatus, which also grows the window to fit
 * wrapped text. Files and folders are opened through the launcher the caller gives, and mail
 * through the given sender, whose answer arrives later in a callback.
 */
#include "share_window.h"

#include "ui/shell/palette.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace quillbox {
namespace {

// Each button gets the touch-target minimum height and is placed below what the layout already
// holds, in call order.
QPushButton *addShareButton(QVBoxLayout *layout, const QString &objectName, const QString &label)
{
    auto *button = new QPushButton(label);
    button->setObjectName(objectName);
    button->setMinimumHeight(metrics::touchTarget);
    layout->addWidget(button);
    return button;
}

} // namespace

// The files and the mail are kept in members because the buttons use them long after construction.
ShareWindow::ShareWindow(const ShareRequest &request, AppLocalizations texts, Launcher launch,
                         MailSender sendMail, QWidget *parent)
    : QDialog(parent)
    , m_files(request.files)
    , m_mail(request.mail)
    , m_texts(std::move(texts))
    , m_launch(std::move(launch))
    , m_sendMail(std::move(sendMail))
    , m_status(new QLabel(this))
    , m_mailFolder(nullptr)
{
    const QString &text = request.title;
    const QList<SharedFile> &files = m_files;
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
    // One grey line per file, showing only its name and not its folder.
    for (const SharedFile &file : files) {
        auto *name = new QLabel(QFileInfo(file.path).fileName(), this);
        name->setStyleSheet(QStringLiteral("color: %1;").arg(palette::css(palette::secondaryText)));
        layout->addWidget(name);
    }
    connect(addShareButton(layout, QStringLiteral("copyImageButton"), m_texts.copyImage()),
            &QPushButton::clicked, this, &ShareWindow::copyImage);
    connect(addShareButton(layout, QStringLiteral("openFileButton"), m_texts.open()),
            &QPushButton::clicked, this, &ShareWindow::openFile);
    // Shows the first file's folder. With no files, the empty path makes showInFolder stop after
    // clearing the status.
    connect(addShareButton(layout, QStringLiteral("showInFolderButton"), m_texts.showInFolder()),
            &QPushButton::clicked, this,
            [this] { showInFolder(m_files.isEmpty() ? QString() : m_files.first().path); });
    // The PDF button appears only when some file after the first has the PDF MIME type.
    if (const QString pdf = pdfPath(); !pdf.isEmpty()) {
        connect(addShareButton(layout, QStringLiteral("showPdfInFolderButton"),
                               m_texts.showPdfInFolder()),
                &QPushButton::clicked, this, [this, pdf] { showInFolder(pdf); });
    }
    // E-mail is offered only when the request carries a message and a sender was given.
    if (m_mail && m_sendMail) {
        connect(addShareButton(layout, QStringLiteral("emailCustomerButton"),
                               m_texts.emailToCustomer()),
                &QPushButton::clicked, this, &ShareWindow::emailCustomer);
    }
    m_status->setObjectName(QStringLiteral("shareStatus"));
    m_status->setWordWrap(true);
    layout->addWidget(m_status);
    // Created hidden below the status line; emailCustomer shows it when no mail program took the
    // message.
    m_mailFolder =
        addShareButton(layout, QStringLiteral("mailShowInFolderButton"), m_texts.showInFolder());
    m_mailFolder->hide();
    connect(m_mailFolder, &QPushButton::clicked, this, [this] {
        // Prefers the message's first attachment and falls back to the PDF among the files, which
        // may be empty and then does nothing.
        showInFolder(m_mail && !m_mail->attachments.isEmpty() ? m_mail->attachments.first()
                                                              : pdfPath());
    });
    auto *close = new QPushButton(m_texts.close(), this);
    close->setObjectName(QStringLiteral("closeButton"));
    close->setProperty("role", "primary");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(close, 0, Qt::AlignRight);
}

void ShareWindow::showStatus(const QString &status, bool failed)
{
    // Clearing passes an empty text with the success colour.
    m_status->setStyleSheet(
        QStringLiteral("color: %1;")
            .arg(palette::css(failed ? palette::errorText : palette::successText)));
    m_status->setText(status);
    // A wrapped status of several lines needs a taller window; the layout alone does not ask
    // for it.
    if (isVisible()) {
        // Activating first lets heightForWidth account for the new text. The window only grows
        // here and never shrinks.
        layout()->activate();
        if (const int needed = heightForWidth(width()); needed > height())
            resize(width(), needed);
    }
}

void ShareWindow::copyImage()
{
    // Only the first file is read as an image; a file Qt cannot decode gives a null image and an
    // error status.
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
    // Without a launcher, or when the launcher returns false, the user is told that no program
    // could open the file.
    if (!m_launch || !m_launch(QUrl::fromLocalFile(m_files.first().path)))
        showStatus(m_texts.noProgramToOpenFile(), true);
}

void ShareWindow::showInFolder(const QString &path)
{
    showStatus({}, false);
    if (path.isEmpty())
        return;
    // Opens the file's folder, not the file itself: e.g. /tmp/out/d.png opens /tmp/out.
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(path).absolutePath());
    if (!m_launch || !m_launch(folder))
        showStatus(m_texts.folderCouldNotBeShown(), true);
}

QString ShareWindow::pdfPath() const
{
    // The image comes first; a PDF after it is the same docket.
    for (qsizetype i = 1; i < m_files.size(); ++i) {
        // The MIME string is compared exactly and the first match wins; with no match, an empty
        // path is returned.
        if (m_files[i].mimeType == QStringLiteral("application/pdf"))
            return m_files[i].path;
    }
    return {};
}

void ShareWindow::emailCustomer()
{
    showStatus({}, false);
    // A folder button left over from an earlier failed attempt is hidden until this attempt is
    // answered.
    m_mailFolder->hide();
    // The sender may answer after the window has been destroyed; the guard makes the callback do
    // nothing then.
    QPointer<ShareWindow> guard(this);
    m_sendMail(*m_mail, [this, guard](bool started) {
        if (!guard)
            return;
        if (started) {
            showStatus(m_texts.emailOpened(), false);
            return;
        }
        // This is the fallback for attaching by hand: the folder button opens the attachment's
        // folder.
        m_mailFolder->show();
        // Sentences of scripts that end on a full-width stop follow without a space.
        const QString first = m_texts.noEmailProgram();
        // Checks for the ideographic full stop, U+3002: a first sentence ending in it is joined
        // directly, while one ending in "." gets a space before the second.
        const bool fullWidthStop = first.endsWith(QChar(0x3002));
        showStatus(first + (fullWidthStop ? QString() : QStringLiteral(" ")) +
                       m_texts.attachPdfYourself(),
                   true);
        // Focus moves to the offered folder button so the next step can be taken from the
        // keyboard.
        m_mailFolder->setFocus();
    });
}

} // namespace quillbox
