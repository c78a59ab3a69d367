#pragma once

#include "support/scripted_platform_services.h"
#include "support/temp_dir.h"
#include "support/ui_test_support.h"
#include "ui/app/quillbox_app.h"
#include "ui/home/home_page_menu.h"
#include "ui/shell/app_bar.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/snack_bar.h"

#include <QComboBox>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

// The real application root on a temporary documents folder with scripted platform
// services, started and waited for up to the home page.
class AppTest : public testing::Test
{
protected:
    void SetUp() override
    {
        storage = quillbox::initAppDirectories(documents.path()).value();
        if (!showsHomeTip()) {
            ASSERT_TRUE(
                platform.store.setBoolean(quillbox::HomePageMenu::tipDismissedKey, true).ok());
        }
        startApp();
    }

    void TearDown() override
    {
        cancelDialogAnswers();
        // The layout direction is application-wide: leave it as the next test expects.
        if (settings) {
            ASSERT_TRUE(settings->setLocale({"en", "", "US"}).ok());
        }
    }

    // Tests of the first-use tip start like a new installation.
    virtual bool showsHomeTip() const { return false; }

    // Starts (or restarts) the application object on the same documents and preferences.
    void startApp()
    {
        app.reset();
        settings = std::make_unique<quillbox::AppSettings>(platform.store);
        ASSERT_TRUE(settings->load().ok());
        app = std::make_unique<quillbox::QuillboxApp>(
            storage, *settings, platform,
            [](quillbox::AppContext &context) { return new quillbox::HomePageMenu(context); });
        app->resize(1280, 720);
        app->show();
        ASSERT_TRUE(QTest::qWaitFor([&] { return page<quillbox::HomePageMenu>() != nullptr; }));
        // Active, so focus and keyboard reach the widgets as they do for a user.
        app->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
    }

    quillbox::Page *current() const { return app->pages()->currentPage(); }

    template<typename T>
    T *page() const
    {
        return qobject_cast<T *>(current());
    }

    void click(QWidget *scope, const QString &objectName)
    {
        auto *button = scope ? scope->findChild<QAbstractButton *>(objectName) : nullptr;
        ASSERT_NE(button, nullptr) << objectName.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // A list page opened from the home page's dockets menu, once its worker thread has listed
    // what it shows.
    template<typename T>
    T *openListFromDocketsMenu(const QString &buttonName)
    {
        click(page<quillbox::HomePageMenu>(), "docketsMenuButton");
        click(current(), buttonName);
        auto *list = page<T>();
        if (list) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !list->isLoading(); }));
        }
        return list;
    }

    // The text of the snack bar on screen, or nothing.
    QString snack() const
    {
        quillbox::SnackBar *bar = quillbox::SnackBar::of(app.get());
        return bar && bar->isVisible() ? bar->text() : QString();
    }

    QMenu *topMenu() const
    {
        auto *button = app->appBar()->findChild<QToolButton *>("appTopMenuButton");
        EXPECT_NE(button, nullptr);
        emit button->menu()->aboutToShow();
        return button->menu();
    }

    QAction *menuAction(const char *objectName) const
    {
        return topMenu()->findChild<QAction *>(objectName);
    }

    QStringList menuEntries() const
    {
        QStringList labels;
        for (QAction *action : topMenu()->actions())
            labels.append(action->text());
        return labels;
    }

    // Picks a locale in the picker of the overflow menu and saves it.
    void chooseLocale(const QString &label)
    {
        whenDialogShows([label](QDialog *dialog) {
            auto *combo = dialog->findChild<QComboBox *>("localeComboBox");
            combo->setCurrentIndex(combo->findText(label));
            pressButton(dialog, "saveButton");
        });
        menuAction("menuLanguageLocale")->trigger();
    }

    TempDir documents;
    quillbox::StorageLayout storage;
    ScriptedPlatformServices platform;
    std::unique_ptr<quillbox::AppSettings> settings;
    std::unique_ptr<quillbox::QuillboxApp> app;
};
