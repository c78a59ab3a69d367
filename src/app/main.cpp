// The desktop program: prepares the folder tree, the settings and the window, then runs
// the interface until the window is closed.

#include "core/locale/app_settings.h"
#include "core/storage/storage_layout.h"
#include "render/bundled_fonts.h"
#include "ui/app/quillbox_app.h"
#include "ui/home/home_page_menu.h"
#include "ui/shell/app_analytics.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/qt_platform_services.h"
#include "ui/shell/theme.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

#ifdef Q_OS_WIN
#include "app/win/title_bar_theme_filter.h"
#include "app/win/win_mail.h"
#endif

using namespace quillbox;

namespace {

int startupFailed(const QString &cause)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quillbox"),
                    QStringLiteral("Quillbox could not start."), QMessageBox::Close);
    box.setInformativeText(cause);
    box.exec();
    return 2;
}

} // namespace

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    win::attachParentConsole();
    const win::ComApartment com;
#endif
    // Arguments are accepted and ignored: Quillbox has no command-line options.
    QApplication app(argc, argv);
    loadPageFontsWhereNotInstalled();
    QApplication::setApplicationName(QStringLiteral("Quillbox"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quillbox"));
    QApplication::setOrganizationName(QStringLiteral("Quillbox"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/quillbox.png")));
    applyTheme();

    QtPlatformServices platform;
    AppSettings settings(platform.preferences());
    if (const Result<void> loaded = settings.load(); !loaded)
        return startupFailed(loaded.error());
    AppAnalytics::initialize();
#ifdef Q_OS_WIN
    platform.setMailSender([](const MailRequest &request, MailDone done) {
        win::MailMessage message{
            request.recipient.toStdWString(), request.subject.toStdWString(), {}};
        for (const QString &path : request.attachments)
            message.attachments.push_back(QDir::toNativeSeparators(path).toStdWString());
        win::sendMailInBackground(std::move(message), [done](bool opened) {
            QMetaObject::invokeMethod(
                qApp, [done, opened] { done(opened); }, Qt::QueuedConnection);
        });
    });
#endif
    platform.setTexts([&settings] {
        Result<AppLocalizations> texts = lookupAppLocalizations(settings.locale());
        return texts ? texts.value() : AppLocalizations::english();
    });

    // The folder the user chose (perhaps shared with other computers), else the platform's.
    // A chosen folder that is gone (a drive not plugged in) is said, never created anew.
    QString documents = settings.documentsFolder();
    QString missingDocuments;
    if (!documents.isEmpty() && !QFileInfo(documents).isDir()) {
        missingDocuments = documents;
        documents.clear();
    }
    if (documents.isEmpty())
        documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        return startupFailed(QStringLiteral("The documents folder could not be found."));
    const Result<StorageLayout> storage = initAppDirectories(documents);
    if (!storage)
        return startupFailed(storage.error());

    QuillboxApp window(*storage, settings, platform,
                       [](AppContext &context) { return new HomePageMenu(context); });
    // 1280 x 720 where the screen has room, centred; move() places the frame, so the title
    // bar starts on the screen.
    const QRect screen = window.screen()->availableGeometry();
    window.resize(QSize(1280, 720).boundedTo(screen.size() - QSize(16, 48)));
    window.move(screen.center() - QPoint(window.width() / 2, window.height() / 2 + 16));
    window.show();
#ifdef Q_OS_WIN
    win::applyTitleBarTheme(reinterpret_cast<void *>(window.winId()));
    win::TitleBarThemeFilter themeFilter(&window);
    app.installNativeEventFilter(&themeFilter);
#endif

    if (!missingDocuments.isEmpty()) {
        const Result<AppLocalizations> texts = lookupAppLocalizations(settings.locale());
        const AppLocalizations said = texts ? texts.value() : AppLocalizations::english();
        QMessageBox::warning(
            &window, QStringLiteral("Quillbox"),
            said.documentsFolderMissing(QDir::toNativeSeparators(missingDocuments)));
    }

    // Start-up measurements: quit as soon as the home page has been drawn once.
    if (qEnvironmentVariableIsSet("QUILLBOX_QUIT_AFTER_HOME_PAGE")) {
        QObject::connect(window.pages(), &PageStack::currentPageChanged, &app,
                         [] { QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); }); });
    }
    return app.exec();
}
