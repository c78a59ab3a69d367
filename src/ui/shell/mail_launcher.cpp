#include "mail_launcher.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include <chrono>
#include <memory>

namespace quillbox {
namespace {

// xdg-email returns when the mail program does, which for some is when its window closes: a
// launcher still running after this has started one.
constexpr std::chrono::seconds stillRunningMeansStarted{4};

// xdg-email encodes the subject and the paths as UTF-8 through iconv, which refuses
// non-ASCII text ("Zoë") under a locale without UTF-8.
QProcessEnvironment utf8Environment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const auto says = [&](const char *name) { return environment.value(QLatin1String(name)); };
    const QString effective = !says("LC_ALL").isEmpty()     ? says("LC_ALL")
                              : !says("LC_CTYPE").isEmpty() ? says("LC_CTYPE")
                                                            : says("LANG");
    const QString folded = effective.toLower();
    if (folded.contains(QStringLiteral("utf-8")) || folded.contains(QStringLiteral("utf8")))
        return environment;
    const QString utf8 = QStringLiteral("C.UTF-8");
    environment.insert(QStringLiteral("LC_CTYPE"), utf8);
    if (environment.contains(QStringLiteral("LC_ALL")))
        environment.insert(QStringLiteral("LC_ALL"), utf8);
    return environment;
}

} // namespace

void sendWithXdgEmail(const MailRequest &request, MailDone done, const QString &program)
{
    // Parented to the application: the message outlives the window that asked for it.
    auto *process = new QProcess(QCoreApplication::instance());
    auto finish = std::make_shared<MailDone>(std::move(done));
    const auto report = [finish](bool started) {
        if (*finish)
            std::exchange(*finish, nullptr)(started);
    };
    QObject::connect(process, &QProcess::finished, process,
                     [process, report](int exitCode, QProcess::ExitStatus status) {
                         report(status == QProcess::NormalExit && exitCode == 0);
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, report](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         report(false);
                         process->deleteLater();
                     });
    QTimer::singleShot(stillRunningMeansStarted, process, [report] { report(true); });
    process->setProcessEnvironment(utf8Environment());
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // Each value is one argument of the program: nothing passes through a shell.
    process->start(program, xdgEmailArguments(request));
}

} // namespace quillbox
