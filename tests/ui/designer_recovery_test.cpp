// A template being edited survives a crash and a closed window: closing asks before throwing
// changes away, and a recovery copy written a moment after each change is offered at the next
// start, also after the program was killed.

#include "core/format/definition_file.h"
#include "core/model/template_recovery.h"
#include "support/app_test.h"
#include "ui/designer/canvas/designer_canvas.h"
#include "ui/designer/designer_page.h"
#include "ui/designer/designer_recovery.h"

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// The child test reads its two folders from these variables; when the data variable is empty it
// skips itself, so an ordinary run of the whole binary never starts editing.
constexpr char childDocumentsVariable[] = "QUILLBOX_RECOVERY_CHILD_DOCUMENTS";
constexpr char childDataVariable[] = "QUILLBOX_RECOVERY_CHILD_DATA";
const QString addedText = QStringLiteral("Added before the crash");

// One text widget w_1 at (200, 100) on a default form named "Crash Form"; the tests add one more
// widget, so a saved or recovered copy has 2 widgets.
FormModel2 smallTemplate()
{
    FormModel2 model = FormModel2::defaultForm(QStringLiteral("Crash Form"));
    model.widgets.push_back(FormWidgetModel::textWidget(QStringLiteral("w_1"), 200, 100));
    return model;
}

class DesignerRecoveryTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Stored before any DesignerPage is created, so every page these tests open finds the key
        // already set to true.
        ASSERT_TRUE(platform.store.setBoolean(DesignerPage::controlsDismissedKey, true).ok());
    }

    QString folder() const { return platform.dataDir.filePath("recovery"); }

    QStringList copies() const
    {
        // Only names matching template-*.json count as copies; a leftover such as
        // template-stale.json.Ab12Cd does not match.
        return QDir(folder()).entryList({"template-*.json"}, QDir::Files);
    }

    DesignerPage *open(const FormModel2 &model)
    {
        // The signal can fire while push() runs, before the spy waits, so an existing count is
        // accepted before waiting up to 5 seconds.
        auto *designer = new DesignerPage(app->context(), model, model.name);
        QSignalSpy done(designer, &DesignerPage::openingPromptsDone);
        app->pages()->push(designer);
        EXPECT_TRUE(done.count() > 0 || done.wait(5000));
        return designer;
    }

    void waitForCopy()
    {
        // The copy is written a debounce interval after the change; ten intervals leave room for a
        // slow event loop. Exactly one file is required, so a second copy also fails the wait.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return copies().size() == 1; }, RecoveryKeeper::debounceMs * 10));
    }

    // Closes the window with `answer` for the question, if one comes; true when it closed.
    bool closeWindow(const char *answer, bool *asked = nullptr)
    {
        // The answer is registered before close(), because the question runs modally inside
        // close(); shown is true only for the close question, not for any other dialog.
        bool shown = false;
        whenDialogShows([&](QDialog *dialog) {
            shown = dialog->objectName() == "closeDesignerDialog";
            saveScreenshot(dialog, "close_designer_question");
            pressButton(dialog, answer);
        });
        const bool closed = app->close();
        if (asked)
            *asked = shown;
        // Clears the answer when no dialog took it, so it cannot answer a dialog in a later step.
        cancelDialogAnswers();
        return closed;
    }
};

} // namespace

TEST_F(DesignerRecoveryTest, ClosingTheWindowOverUnsavedChangesAsksSaveDiscardOrCancel)
{
    DesignerPage *designer = open(smallTemplate());
    // Starts true so the check below proves closeWindow set it to false when no question came.
    bool asked = true;
    EXPECT_TRUE(closeWindow("cancelButton", &asked)) << "nothing changed, nothing to ask";
    EXPECT_FALSE(asked);

    // The previous close ended the app, so each part starts it again.
    startApp();
    designer = open(smallTemplate());
    designer->addWidget(FormWidgetType::text);
    // The copy must exist before Cancel, so the test can show that Cancel keeps it and Discard
    // removes it.
    waitForCopy();
    EXPECT_FALSE(closeWindow("cancelButton", &asked));
    EXPECT_TRUE(asked);
    EXPECT_TRUE(app->isVisible());
    EXPECT_EQ(page<DesignerPage>(), designer);
    EXPECT_EQ(copies().size(), 1);

    EXPECT_TRUE(closeWindow("discardButton"));
    EXPECT_TRUE(copies().isEmpty()) << "discarded on purpose";

    startApp();
    designer = open(smallTemplate());
    designer->addWidget(FormWidgetType::signature);
    // Pressing Save on the close question opens the name dialog, so that dialog's answer is
    // registered from inside the first handler, just before Save is pressed.
    whenDialogShows([](QDialog *dialog) {
        if (dialog->objectName() == "closeDesignerDialog") {
            whenDialogShows([](QDialog *name) {
                name->findChild<QLineEdit *>("textField")->setText("Crash Form");
                pressButton(name, "okButton");
            });
            pressButton(dialog, "saveButton");
        }
    });
    EXPECT_TRUE(app->close());
    cancelDialogAnswers();
    // The template is saved as a folder named after it, holding a .json of the same name.
    const Result<FormModel2> saved =
        readFormModelFile(storage.formTemplatesDir + "/Crash Form/Crash Form.json");
    ASSERT_TRUE(saved.ok());
    // w_1 plus the added signature.
    EXPECT_EQ(saved->widgets.size(), 2u);
    EXPECT_TRUE(copies().isEmpty());
}

// Run only as the child of the test below: opens a template on the folders it is given, makes
// one change and waits to be killed once its recovery copy is on disk.
TEST(DesignerRecoveryKillChild, EditsUntilKilled)
{
    // Only the parent test sets the data variable; without it this test does nothing.
    if (qEnvironmentVariableIsEmpty(childDataVariable))
        GTEST_SKIP() << "run by AKilledDesignerIsOfferedAtTheNextStartAndRecoverRestoresTheEdit";
    // appDataDir is pointed at the parent's data folder, so the copy lands where the parent's
    // copies() looks.
    struct ChildPlatform : ScriptedPlatformServices
    {
        QString data = qEnvironmentVariable(childDataVariable);
        QString appDataDir() const override { return data; }
    } platform;
    const QString documents = qEnvironmentVariable(childDocumentsVariable);
    ASSERT_FALSE(documents.isEmpty() || platform.data.isEmpty());
    // Both prompts are marked dismissed so that neither the home page nor the designer stops on
    // one.
    ASSERT_TRUE(platform.store.setBoolean(HomePageMenu::tipDismissedKey, true).ok());
    ASSERT_TRUE(platform.store.setBoolean(DesignerPage::controlsDismissedKey, true).ok());
    const StorageLayout storage = initAppDirectories(documents).value();
    AppSettings settings(platform.store);
    ASSERT_TRUE(settings.load().ok());
    QuillboxApp app(storage, settings, platform,
                    [](AppContext &context) { return new HomePageMenu(context); });
    app.show();
    // The designer is pushed only once the home page is current, as it is after a normal start.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return qobject_cast<HomePageMenu *>(app.pages()->currentPage()) != nullptr; }));
    auto *designer = new DesignerPage(app.context(), smallTemplate(), QStringLiteral("Crash Form"));
    app.pages()->push(designer);
    // One change is enough; the keeper writes the copy a debounce interval later.
    designer->addWidget(FormWidgetType::text);
    QTest::qWait(60'000); // killed long before: the parent ends it, nothing here to wait for
    // Reached only if the parent never killed this process.
    FAIL() << "not killed";
}

TEST_F(DesignerRecoveryTest, AKilledDesignerIsOfferedAtTheNextStartAndRecoverRestoresTheEdit)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child runs without a display.
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert(childDocumentsVariable, documents.path());
    environment.insert(childDataVariable, platform.dataDir.path());
    child.setProcessEnvironment(environment);
    // The child's errors go straight to this test's output; its standard output is kept and
    // printed if no copy appears.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Runs this same test binary, limited to the child test.
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=DesignerRecoveryKillChild.EditsUntilKilled"});
    ASSERT_TRUE(child.waitForStarted());
    // 30 seconds covers the process start, the app start and the debounce.
    ASSERT_TRUE(QTest::qWaitFor([&] { return copies().size() == 1; }, 30'000))
        << child.readAllStandardOutput().toStdString();
    const QString path = folder() + "/" + copies().value(0);
    // The child is still running, so its copy is not offered yet.
    EXPECT_TRUE(
        pendingRecoveryFiles(folder(), templateRecoveryPrefix, maxTemplateRecoveryBytes()).empty())
        << "never offered while its owner runs";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The copy is read while the child still runs, so it can later be compared with what the
    // recovered page holds.
    const TemplateRecoveryCopy written = decodeTemplateRecoveryCopy(file.readAll()).value();
    file.close();
    // w_1 plus the text widget the child added.
    ASSERT_EQ(written.model.widgets.size(), 2u);
    child.kill(); // SIGKILL: nothing of the program's own runs after it
    ASSERT_TRUE(child.waitForFinished(10'000));

    QString title;
    QString message;
    // Registered before startApp(), because the recovery question comes during start-up.
    whenDialogShows([&](QDialog *dialog) {
        title = dialog->findChild<QLabel *>("questionTitle")->text();
        message = dialog->findChild<QLabel *>("questionMessage")->text();
        saveScreenshot(dialog, "recover_template_question");
        pressButton(dialog, "recoverButton");
    });
    startApp();
    ASSERT_TRUE(QTest::qWaitFor([&] { return page<DesignerPage>() != nullptr; }));
    EXPECT_EQ(title, "Recover unsaved template?");
    EXPECT_EQ(message, "Quillbox closed while the template \"Crash Form\" was being edited. "
                       "Recover it as you left it, or discard it?");
    DesignerPage *designer = page<DesignerPage>();
    // The recovered page holds exactly the model that the killed child wrote.
    EXPECT_EQ(designer->document().model(), written.model);
    EXPECT_TRUE(designer->hasUnsavedChanges()) << "so closing asks and saving is offered";
    EXPECT_EQ(designer->recoveryCopy().templateName, std::optional<QString>("Crash Form"));
    // One copy is on disk, but not at the old path: the page writes its own copy and the old file
    // is removed.
    EXPECT_EQ(copies().size(), 1) << "the page keeps its own copy; the old one is gone";
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST_F(DesignerRecoveryTest, DiscardOrAnUnreadableCopyRemovesItAndClosingTheQuestionKeepsIt)
{
    QDir().mkpath(folder());
    const auto plant = [&](const QString &name, const QByteArray &bytes) {
        QFile file(folder() + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // A copy for a template never saved under a name: templateName is null.
    TemplateRecoveryCopy copy{std::nullopt, smallTemplate()};
    FormModel2 badName = smallTemplate();
    const QByteArray good = encodeTemplateRecoveryCopy(copy);
    QByteArray escaping = good;
    // Turns the null name into a path that climbs out of the templates folder; the assertion that
    // follows checks the replacement matched, so the planted copy really differs.
    escaping.replace("\"templateName\": null", "\"templateName\": \"../../outside\"");
    ASSERT_NE(escaping, good);
    plant("template-good.json", good);
    // Cut in half, so it cannot be decoded.
    plant("template-broken.json", good.left(good.size() / 2));
    plant("template-escaping.json", escaping);
    // One byte over the size limit.
    plant("template-huge.json", QByteArray(int(maxTemplateRecoveryBytes()) + 1, ' '));
    plant("template-stale.json.Ab12Cd", good); // a write cut off half-way

    int asked = 0;
    auto answered = whenDialogShows([&](QDialog *dialog) {
        ++asked;
        // Rejecting, as closing the question does, leaves the copy in place.
        dialog->reject();
    });
    startApp();
    ASSERT_TRUE(waitForAnswer(answered));
    // Only the good copy is offered; the broken, escaping, huge and stale files are deleted, as
    // the full listing below shows.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(copies(), QStringList{"template-good.json"});
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files), QStringList{"template-good.json"});

    // On the next start the kept copy is offered again, and Discard removes it and leaves the home
    // page current.
    answered = whenDialogShows([](QDialog *dialog) { pressButton(dialog, "discardButton"); });
    startApp();
    ASSERT_TRUE(waitForAnswer(answered));
    EXPECT_NE(page<HomePageMenu>(), nullptr);
    EXPECT_TRUE(copies().isEmpty());
}

TEST_F(DesignerRecoveryTest, SavingUndoingOrLeavingRemovesTheCopy)
{
    DesignerPage *designer = open(smallTemplate());
    designer->addWidget(FormWidgetType::text);
    waitForCopy();
    // Undoing back to the model the page opened with has nothing left to recover, so the copy goes
    // away.
    designer->undoStack().undo();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return copies().isEmpty(); }, RecoveryKeeper::debounceMs * 10))
        << "back to the state it opened with";

    designer->addWidget(FormWidgetType::text);
    waitForCopy();
    // Registered before save(), which shows the name dialog for a template that has no file yet.
    whenDialogShows([](QDialog *name) {
        name->findChild<QLineEdit *>("textField")->setText("Crash Form");
        pressButton(name, "okButton");
    });
    designer->save();
    EXPECT_TRUE(copies().isEmpty());
    EXPECT_FALSE(designer->hasUnsavedChanges());

    designer->addWidget(FormWidgetType::text);
    waitForCopy();
    // Confirms the leave question that the back button raises over unsaved changes.
    whenDialogShows([](QDialog *dialog) { pressButton(dialog, "confirmButton"); });
    click(app->appBar(), "backButton");
    ASSERT_EQ(page<DesignerPage>(), nullptr);
    EXPECT_TRUE(copies().isEmpty());
}
