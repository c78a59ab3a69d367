// Export and import through the menus, with the file dialogs answered by script.

#include "core/docket/docket_model.h"
#include "core/exchange/archive_export.h"
#include "support/app_test.h"
#include "support/tiny_disk.h"
#include "ui/app/quillbox_app.h"
#include "ui/exchange/export_pages.h"
#include "ui/home/home_page_menu.h"
#include "ui/shell/background_work.h"
#include "ui/shell/page_stack.h"
#include "ui/shell/snack_bar.h"

#include <QDialog>
#include <QLabel>
#include <QSemaphore>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <memory>

using namespace quillbox;

class ExchangePagesTest : public AppTest
{
protected:
    // The message the action ends with, once the work it started off the interface thread is
    // done; any message shown before is cleared first.
    QString snackAfter(const std::function<void()> &action)
    {
        // Hiding the bar first matters. Without it, snack() could return an earlier message at
        // once, and the wait below would end before the new work reports.
        if (SnackBar *bar = SnackBar::of(app.get()))
            bar->hide();
        action();
        // qWaitFor keeps processing events while it polls, so results posted back from the
        // background pool reach the interface. On timeout the expectation fails, but the text seen
        // is still returned, so the caller's comparison shows it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !snack().isEmpty(); }));
        return snack();
    }

    // The click goes to the child named objectName under scope. The message it leads to is awaited
    // as in snackAfter.
    QString snackAfterClick(QWidget *scope, const QString &objectName)
    {
        return snackAfter([&] { click(scope, objectName); });
    }
};

namespace {

// Keeps the background workers busy, so work started meanwhile stays pending until release().
class HeldWorkers
{
public:
    // The order matters. Setting one thread before starting the blocking task means the one worker
    // is taken by acquire() on a semaphore with no permits. Any task queued afterwards waits
    // behind it.
    HeldWorkers()
    {
        m_pool->setMaxThreadCount(1);
        m_pool->start([gate = m_gate] { gate->acquire(); });
    }
    // Releasing here too means a test that leaves early through a failed ASSERT does not leave the
    // pool blocked.
    ~HeldWorkers() { release(); }

    // A second call does nothing. waitForDone also waits for the tasks that were held, so they
    // have finished before the thread count is restored.
    void release()
    {
        if (m_released)
            return;
        m_released = true;
        m_gate->release();
        m_pool->waitForDone();
        m_pool->setMaxThreadCount(m_threads);
    }

private:
    // The pool must stay declared above m_threads, because m_threads is initialized from it in
    // declaration order.
    QThreadPool *m_pool = backgroundWorkPool();
    int m_threads = m_pool->maxThreadCount();
    // The semaphore starts with zero permits. The task captures the shared pointer by copy, so it
    // holds its own reference to the semaphore it waits on.
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
    bool m_released = false;
};

} // namespace

TEST_F(ExchangePagesTest, TemplateExportsAndImportsBackThroughTheMenus)
{
    click(current(), "templateMenuButton");
    click(current(), "exportTemplateButton");
    auto *exportPage = qobject_cast<ExportTemplatesPage *>(current());
    ASSERT_NE(exportPage, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([exportPage] { return !exportPage->isLoading(); }));
    saveScreenshot(app.get(), "export_templates");

    TempDir out;
    // A nullopt answer stands for a cancelled dialog. No message follows, so the snack stays
    // empty.
    platform.fileAnswers.enqueue(std::nullopt); // cancelled: nothing happens
    click(current()->findChild<QWidget *>("card_zInvoice"), "exportButton");
    EXPECT_EQ(snack(), QString());
    // The answer has no extension. The expected message and file show that ".zip" is appended to
    // it.
    platform.fileAnswers.enqueue(out.filePath("invoice copy"));
    const QString zip = out.filePath("invoice copy.zip");
    EXPECT_EQ(snackAfterClick(current()->findChild<QWidget *>("card_zInvoice"), "exportButton"),
              "Exported: " + zip);
    EXPECT_TRUE(QFileInfo::exists(zip));
    EXPECT_EQ(platform.dialogTitles.last(), QStringLiteral("Save template zip as…"));
    // With no folder chosen before, the suggestion is the documents folder plus the template's
    // name and ".zip".
    EXPECT_EQ(platform.suggestedPaths.last(), documents.filePath("zInvoice.zip"));

    // A built-in template is never replaced: the archive comes in under the next free name.
    const QByteArray original = documents.read("quillbox/templates/zInvoice/zInvoice.json");
    // Going back to the menu page is what makes "importTemplateButton" reachable under current().
    app->pages()->requestPop();
    platform.fileAnswers.enqueue(zip);
    EXPECT_EQ(snackAfterClick(current(), "importTemplateButton"),
              "Imported template into \"zInvoice 2\".");
    // It takes its new name, so its pictures are looked up in its own folder.
    FormModel2 renamed = FormModel2::fromJsonBytes(original).value();
    renamed.name = QStringLiteral("zInvoice 2");
    EXPECT_EQ(QString::fromUtf8(documents.read("quillbox/templates/zInvoice 2/zInvoice 2.json")),
              renamed.toJsonString());
    // The built-in's own file is compared byte for byte with what was read before the import.
    EXPECT_EQ(documents.read("quillbox/templates/zInvoice/zInvoice.json"), original);

    // A path that does not exist gives a message that names the path as it was given.
    platform.fileAnswers.enqueue(out.filePath("missing.zip"));
    EXPECT_EQ(snackAfterClick(current(), "importTemplateButton"),
              "ZIP file not found: " + out.filePath("missing.zip"));
}

TEST_F(ExchangePagesTest, DraftExportPageListsDraftsAndRefreshes)
{
    click(current(), "docketsMenuButton");
    click(current(), "exportDraftDocketButton");
    auto *page = qobject_cast<ExportDraftDocketsPage *>(current());
    ASSERT_NE(page, nullptr);
    // A fresh run has no drafts, so the page shows its empty label instead of cards.
    EXPECT_EQ(page->findChild<QLabel *>("emptyLabel")->text(), "No draft dockets to export");

    // A draft is made by copying a template's JSON into a folder named after it under inuseforms.
    documents.write("quillbox/inuseforms/Job 7/Job 7.json",
                    documents.read("quillbox/templates/zReceipt/zReceipt.json"));
    // After the first app-bar action is triggered, the card for the new draft appears on the same
    // page, without it being opened again.
    page->appBarActions().first()->trigger();
    ASSERT_NE(page->findChild<QWidget *>("card_Job 7"), nullptr);

    TempDir out;
    // A colon in a file name. The export leaves this file out and lists it after a newline in its
    // message.
    documents.write("quillbox/inuseforms/Job 7/shot 10:30.png", "a name Windows refuses");
    // The upper-case ".ZIP" is kept as given. The expected path has no second ".zip" added.
    platform.fileAnswers.enqueue(out.filePath("job7.ZIP"));
    EXPECT_EQ(snackAfterClick(page->findChild<QWidget *>("card_Job 7"), "exportButton"),
              "Exported: " + out.filePath("job7.ZIP") +
                  "\nLeft out (names that cannot be imported): shot 10:30.png");
    saveScreenshot(app.get(), "export_left_out");
    EXPECT_EQ(platform.dialogTitles.last(), QStringLiteral("Save draft docket zip as…"));
}

TEST_F(ExchangePagesTest, LeavingDuringAnImportDropsItsMessageAndTheImportEndsWhole)
{
    // A template folder with an extra picture is exported once, before the cases. Each case then
    // imports the same archive.
    documents.write("quillbox/templates/Job/Job.json",
                    documents.read("quillbox/templates/zReceipt/zReceipt.json"));
    documents.write("quillbox/templates/Job/logo.png", "logo");
    TempDir out;
    ASSERT_TRUE(exportTemplate(storage, "Job", out.filePath("job.zip")).ok());

    struct Case
    {
        const char *name;
        std::function<void()> leave;
    };
    // Two ways of leaving: Back straight after the click, or closing the whole window while the
    // progress dialog is up.
    const Case cases[] = {
        {"back at once", [&] { click(app->appBar(), "backButton"); }},
        {"window closed with the progress window showing",
         [&] {
             // Waiting for the visible progress dialog means the window is closed while the import
             // is known to be under way.
             ASSERT_TRUE(QTest::qWaitFor([&] {
                 auto *window = current()->findChild<QDialog *>("progressWindow");
                 return window && window->isVisible();
             }));
             app->close();
             // Resetting destroys the window. The next case starts a new one through startApp.
             app.reset();
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!app)
            startApp();
        // The folder is removed so the import does not meet an existing folder, which would first
        // ask about overwriting.
        QDir(storage.formTemplatesDir + "/Job").removeRecursively();
        click(current(), "templateMenuButton");
        // The workers are held before the click, so the queued import cannot finish before leave()
        // runs.
        HeldWorkers workers;
        platform.fileAnswers.enqueue(out.filePath("job.zip"));
        click(current(), "importTemplateButton");
        c.leave();
        // Only now can the import run, after the page or window it came from is gone.
        workers.release();
        // The import ends on its worker; then nothing more is shown.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return documents.exists("quillbox/templates/Job/Job.json"); }, 5000));
        // Any result posted back to the interface thread is handled here, so a message shown late
        // would fail the checks below.
        QCoreApplication::processEvents();
        // When the window was closed there is no interface left to check; only the files are.
        if (app) {
            EXPECT_TRUE(page<HomePageMenu>() != nullptr);
            EXPECT_EQ(snack(), QString());
        }
        // The import was not stopped half-way: it ran to its end, whole.
        EXPECT_EQ(documents.read("quillbox/templates/Job/logo.png"), "logo");
        EXPECT_TRUE(documents.exists("quillbox/templates/Job/Job.json"));
    }
}

TEST_F(ExchangePagesTest, ImportIntoAnExistingFolderAsksFirstAndCancelImportsNothing)
{
    struct Kind
    {
        const char *menu;
        const char *button;
        const char *folder;
        const char *label;
    };
    for (const Kind &kind :
         {Kind{"templateMenuButton", "importTemplateButton", "templates", "template"},
          Kind{"docketsMenuButton", "importDraftDocketButton", "inuseforms", "draft docket"}}) {
        SCOPED_TRACE(kind.label);
        // The trailing slash lets file names be appended straight to this path.
        const QString folder = QStringLiteral("quillbox/%1/Job/").arg(kind.folder);
        // The archive is made from "from the archive". The disk is then changed to "mine", so the
        // archive and the folder hold different content.
        documents.write(folder + "Job.json", "from the archive");
        TempDir out;
        const QString zip = out.filePath("job.zip");
        // The archive is made with the core export calls directly, not through the menus.
        ASSERT_TRUE(kind.folder == QString("templates")
                        ? exportTemplate(storage, "Job", zip).ok()
                        : exportDraftDocketSaveAs(storage, "Job", zip).ok());
        documents.write(folder + "Job.json", "mine");
        // notes.txt is not in the archive. It still being there after confirming shows the import
        // writes over files, not over the whole folder.
        documents.write(folder + "notes.txt", "stays");

        // Each kind starts from the first page with no message left from the kind before.
        app->pages()->popToFirst();
        if (SnackBar *bar = SnackBar::of(app.get()))
            bar->hide();
        click(current(), kind.menu);
        QString asked;
        // The handler is registered before the click that opens the question. It records the title
        // and cancels.
        whenDialogShows([&](QDialog *dialog) {
            asked = dialog->windowTitle();
            pressButton(dialog, "cancelButton");
        });
        platform.fileAnswers.enqueue(zip);
        click(current(), kind.button);
        EXPECT_EQ(asked, QStringLiteral("Overwrite existing %1?").arg(kind.label));
        // Deferred work runs here, so a write or message after the cancel would show in the checks
        // below.
        handlePostedEvents();
        EXPECT_EQ(snack(), QString());
        EXPECT_EQ(documents.read(folder + "Job.json"), "mine");

        // The same archive again, this time confirmed.
        whenDialogShows([](QDialog *dialog) { pressButton(dialog, "confirmButton"); });
        platform.fileAnswers.enqueue(zip);
        EXPECT_EQ(snackAfterClick(current(), kind.button),
                  QStringLiteral("Imported %1 into \"Job\".").arg(kind.label));
        EXPECT_EQ(documents.read(folder + "Job.json"), "from the archive");
        EXPECT_EQ(documents.read(folder + "notes.txt"), "stays");
    }
}

TEST_F(ExchangePagesTest, FileDialogsStartInTheDocumentsFolderOrTheFolderUsedLast)
{
    click(current(), "templateMenuButton");
    platform.fileAnswers.enqueue(std::nullopt);
    click(current(), "importTemplateButton");
    // With no folder chosen yet, the dialog starts in the documents folder.
    EXPECT_EQ(platform.startFolders.last(), documents.path());

    // A folder chosen once is where both dialogs start next time, in this run and the next.
    TempDir out;
    // Even an import from a missing file records its folder. The suggestion after the restart
    // below is in out.
    platform.fileAnswers.enqueue(out.filePath("missing.zip"));
    snackAfterClick(current(), "importTemplateButton");
    // The restart shows the remembered folder outlives the window.
    startApp();
    click(current(), "templateMenuButton");
    click(current(), "exportTemplateButton");
    ASSERT_TRUE(QTest::qWaitFor([this] {
        auto *exportPage = qobject_cast<ExportTemplatesPage *>(current());
        return exportPage && !exportPage->isLoading();
    }));
    platform.fileAnswers.enqueue(std::nullopt);
    click(current()->findChild<QWidget *>("card_zOrder"), "exportButton");
    // The suggestion is the remembered folder plus the template name and ".zip".
    EXPECT_EQ(platform.suggestedPaths.last(), out.filePath("zOrder.zip"));

    // A remembered folder that is gone no longer counts.
    const QString gone = out.filePath("gone");
    // The folder is created, chosen once by an export, then removed, so the remembered folder no
    // longer exists.
    QDir().mkpath(gone);
    platform.fileAnswers.enqueue(gone + "/x.zip");
    snackAfterClick(current()->findChild<QWidget *>("card_zOrder"), "exportButton");
    QDir(gone).removeRecursively();
    platform.fileAnswers.enqueue(std::nullopt);
    click(current()->findChild<QWidget *>("card_zOrder"), "exportButton");
    // With the remembered folder gone, the suggestion falls back to the documents folder.
    EXPECT_EQ(platform.suggestedPaths.last(), documents.filePath("zOrder.zip"));
}

TEST_F(ExchangePagesTest, AFullDiskIsToldInTheInterfaceLanguageNamingTheFile)
{
    TinyDisk disk;
    // The test is skipped where the small disk cannot be made.
    QB_SKIP_WITHOUT_TINY_DISK(disk);
    disk.fill();
    // German is set before the export page opens, so the message comes in German.
    ASSERT_TRUE(settings->setLocale({"de", "", "DE"}).ok());
    click(current(), "templateMenuButton");
    click(current(), "exportTemplateButton");
    auto *exportPage = qobject_cast<ExportTemplatesPage *>(current());
    ASSERT_NE(exportPage, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([exportPage] { return !exportPage->isLoading(); }));

    const QString zip = disk.filePath("zInvoice.zip");
    platform.fileAnswers.enqueue(zip);
    EXPECT_EQ(snackAfterClick(current()->findChild<QWidget *>("card_zInvoice"), "exportButton"),
              "Der Datenträger ist voll: " + zip + " konnte nicht geschrieben werden.");
    // A failed write leaves no partial archive on the full disk.
    EXPECT_TRUE(disk.files().isEmpty());
}
