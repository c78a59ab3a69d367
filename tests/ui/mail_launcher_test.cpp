// The e-mail request goes through the real xdg-email of the desktop to the mail program the
// user chose: here a desktop entry registered for mailto addresses that writes down what it
// was handed.

#include "ui/shell/mail_launcher.h"

#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

class MailLauncherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("xdg-email").isEmpty())
            GTEST_SKIP() << "xdg-email is not installed (scripts/install-deps installs it)";
        const QString applications = home.filePath("data/applications");
        ASSERT_TRUE(QDir().mkpath(applications) && QDir().mkpath(home.filePath("config")));
        home.write(home.filePath("mailer.sh"), "#!/bin/sh\nprintf '%s' \"$1\" > \"$0.received\"\n");
        QFile(home.filePath("mailer.sh"))
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        home.write(applications + "/test-mailer.desktop",
                   "[Desktop Entry]\nType=Application\nName=Test mailer\nExec=" +
                       home.filePath("mailer.sh").toUtf8() +
                       " %u\nMimeType=x-scheme-handler/mailto;\n");
        home.write(home.filePath("config/mimeapps.list"),
                   "[Default Applications]\nx-scheme-handler/mailto=test-mailer.desktop\n");
        // A session of no known desktop, with a display, where only our mailer is registered.
        for (const char *name : {"MAILER", "XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION",
                                 "GNOME_DESKTOP_SESSION_ID", "DESKTOP_SESSION", "BROWSER"})
            saved.emplace_back(name, qgetenv(name)), qunsetenv(name);
        for (const auto &[name, value] :
             {std::pair{"XDG_CONFIG_HOME", home.filePath("config")},
              std::pair{"XDG_DATA_HOME", home.filePath("data")},
              std::pair{"XDG_DATA_DIRS", home.filePath("data")},
              std::pair{"WAYLAND_DISPLAY", QStringLiteral("quillbox-test")},
              // A locale without UTF-8: the launcher must still hand over "Zoë".
              std::pair{"LC_ALL", QStringLiteral("C")}})
            saved.emplace_back(name, qgetenv(name)), qputenv(name, value.toUtf8());
    }

    void TearDown() override
    {
        for (const auto &[name, value] : saved) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    // Sends the request and waits for the launcher's answer.
    std::optional<bool> send(const MailRequest &request, const QString &program = "xdg-email")
    {
        std::optional<bool> started;
        sendWithXdgEmail(
            request, [&](bool ok) { started = ok; }, program);
        // No answer in time comes back as an empty optional, which the callers check.
        (void)QTest::qWaitFor([&] { return started.has_value(); }, 20'000);
        return started;
    }

    TempDir home;
    std::vector<std::pair<const char *, QByteArray>> saved;
};

TEST_F(MailLauncherTest, TheMailProgramGetsRecipientSubjectAndAttachment)
{
    const QString pdf = home.filePath("Zoë & Co #1.pdf");
    home.write(pdf, "%PDF-1.4\n");
    const std::optional<bool> started =
        send({"ann@example.com", "zInvoice INV-0001 & more?", {pdf}});
    ASSERT_EQ(started, true);

    QFile received(home.filePath("mailer.sh.received"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return received.exists(); }, 10'000));
    ASSERT_TRUE(received.open(QIODevice::ReadOnly));
    const QUrl mailto(QString::fromUtf8(received.readAll()));
    EXPECT_EQ(mailto.scheme(), "mailto");
    EXPECT_EQ(mailto.path(), "ann@example.com");
    const QUrlQuery query(mailto);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "zInvoice INV-0001 & more?");
    EXPECT_EQ(query.queryItemValue("attach", QUrl::FullyDecoded), pdf);
}

TEST_F(MailLauncherTest, NoMailProgramIsReportedAsNotStarted)
{
    // Nothing registered for mailto and no browser to fall back on.
    ASSERT_TRUE(QFile::remove(home.filePath("config/mimeapps.list")));
    ASSERT_TRUE(QFile::remove(home.filePath("data/applications/test-mailer.desktop")));
    qputenv("BROWSER", "quillbox-no-such-browser");
    EXPECT_EQ(send({{}, "zReceipt R-0001", {}}), false);
    EXPECT_EQ(send({{}, "zReceipt R-0001", {}}, home.filePath("no-such-launcher")), false);
}

} // namespace
