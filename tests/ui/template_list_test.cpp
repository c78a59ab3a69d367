// The template list for editing, reached through the template menu.

#include "support/app_test.h"
#include "ui/home/edit_existing_form_page.h"

#include <QFutureWatcher>
#include <QLabel>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// Fixture whose helpers drive the app from the current page into the template list and read that
// list's cards by object name, so the tests need no handles to the list's internals.
class TemplateListTest : public AppTest
{
protected:
    // Goes menu, then edit button, then waits for the listing; it returns whatever
    // page<EditExistingFormPage>() yields, which callers check against nullptr. An ASSERT failing
    // inside waitForList leaves only that helper, so this still returns.
    EditExistingFormPage *openList()
    {
        click(current(), "templateMenuButton");
        click(current(), "editTemplateButton");
        waitForList();
        return page<EditExistingFormPage>();
    }

    // The list is made on a worker thread.
    void waitForList()
    {
        // qWaitFor keeps processing events while it polls, which is what lets the worker's result
        // reach the page; it fails once its default timeout passes with the page absent or still
        // loading.
        ASSERT_TRUE(QTest::qWaitFor([this] {
            auto *list = page<EditExistingFormPage>();
            return list && !list->isLoading();
        }));
    }

    QStringList cardNames() const
    {
        QStringList names;
        // Each card is a QFrame named "card_" plus the template name; mid(5) drops that
        // five-character prefix, so "card_Mine" gives "Mine". Names come in findChildren order,
        // and the first test's expected list depends on that order.
        for (QFrame *card : current()->findChildren<QFrame *>()) {
            if (card->objectName().startsWith("card_"))
                names.append(card->objectName().mid(5));
        }
        return names;
    }

    QPushButton *cardButton(const QString &name, const char *button) const
    {
        // The button is looked up inside the named card only, so same-named buttons on other cards
        // are never matched; with no such card the result is nullptr.
        auto *card = current()->findChild<QWidget *>("card_" + name);
        return card ? card->findChild<QPushButton *>(button) : nullptr;
    }

    void writeTemplate(const QString &name)
    {
        // Writes a default form as JSON at templates/<name>/<name>.json, the folder-and-file
        // layout the list reads.
        FormModel2 model = FormModel2::defaultForm(name);
        documents.write("quillbox/templates/" + name + "/" + name + ".json",
                        model.toJsonString().toUtf8());
    }
};

} // namespace

// The expected order is plain character order: upper-case sorts before lower-case, so "Mine" and
// "ZINVOICE" come before every name starting with "z".
TEST_F(TemplateListTest, ListsTemplatesAndProtectsBuiltInsWhateverTheirCase)
{
    writeTemplate("Mine");
    writeTemplate("ZINVOICE");
    ASSERT_NE(openList(), nullptr);
    EXPECT_EQ(app->appBar()->findChild<QLabel *>("appBarTitle")->text(), "Form Templates");
    EXPECT_EQ(cardNames(), (QStringList{"Mine", "ZINVOICE", "zDelivery Docket", "zInvoice",
                                        "zOrder", "zQuotation", "zReceipt"}));
    EXPECT_TRUE(cardButton("Mine", "deleteButton")->isEnabled());
    // "ZINVOICE" was written by the test, yet its delete button is disabled because it equals the
    // built-in "zInvoice" when case is ignored; the streamed name says which entry failed.
    for (const QString builtIn : {"ZINVOICE", "zInvoice", "zDelivery Docket"})
        EXPECT_FALSE(cardButton(builtIn, "deleteButton")->isEnabled()) << builtIn.toStdString();
    EXPECT_EQ(cardButton("Mine", "deleteButton")->text(), "Delete");
    saveScreenshot(app.get(), "template_list_en");
}

TEST_F(TemplateListTest, TheListIsMadeOffTheInterfaceThreadOnce)
{
    writeTemplate("Mine");
    click(current(), "templateMenuButton");
    click(current(), "editTemplateButton");
    auto *list = page<EditExistingFormPage>();
    ASSERT_NE(list, nullptr);
    // Nothing is listed until the worker's result arrives through the event loop.
    EXPECT_TRUE(list->isLoading());
    // Right after the click the listing has not come back, so no card exists yet.
    EXPECT_TRUE(cardNames().isEmpty());
    // The push that shows the page must not start a second listing beside the first.
    EXPECT_EQ(list->findChildren<QFutureWatcherBase *>().size(), 1);
    waitForList();
    EXPECT_TRUE(cardNames().contains("Mine"));
}

TEST_F(TemplateListTest, AnEmptyFolderSaysSo)
{
    // The folder is removed and recreated empty, so the listing finds no entries at all and the
    // page must show its empty label instead of cards.
    QDir(storage.formTemplatesDir).removeRecursively();
    QDir().mkpath(storage.formTemplatesDir);
    ASSERT_NE(openList(), nullptr);
    auto *empty = current()->findChild<QLabel *>("emptyLabel");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->text(), "No templates yet");
}

TEST_F(TemplateListTest, DeleteAsksWithCancelAsDefaultAndKeepsASubfolder)
{
    writeTemplate("Mine");
    documents.write("quillbox/templates/Mine/logo.png", "png");
    documents.write("quillbox/templates/Mine/keep/inner.txt", "x");
    ASSERT_NE(openList(), nullptr);

    QString question;
    bool cancelIsDefault = false;
    // The confirmation is modal, so the click below returns only after this handler has read the
    // dialog and answered it; the captured locals are filled by then.
    whenDialogShows([&](QDialog *dialog) {
        question = dialog->findChild<QLabel *>("questionMessage")->text();
        cancelIsDefault = dialog->findChild<QPushButton *>("cancelButton")->isDefault() &&
                          !dialog->findChild<QPushButton *>("confirmButton")->isDefault();
        QTest::keyClick(dialog, Qt::Key_Return); // Enter answers the default: Cancel
    });
    // Enter picks Cancel here, so the template's definition must still be on disk afterwards.
    QTest::mouseClick(cardButton("Mine", "deleteButton"), Qt::LeftButton);
    EXPECT_EQ(question, "This will delete the form \"Mine\" and all its files. This action "
                        "cannot be undone.");
    EXPECT_TRUE(cancelIsDefault);
    EXPECT_TRUE(QFileInfo::exists(storage.formTemplatesDir + "/Mine/Mine.json"));

    whenDialogShows([](QDialog *dialog) { pressButton(dialog, "confirmButton"); });
    QTest::mouseClick(cardButton("Mine", "deleteButton"), Qt::LeftButton);
    // A confirmed delete starts a fresh asynchronous listing, so loading must finish before the
    // cards are checked.
    waitForList();
    EXPECT_FALSE(QFileInfo::exists(storage.formTemplatesDir + "/Mine/Mine.json"));
    EXPECT_FALSE(QFileInfo::exists(storage.formTemplatesDir + "/Mine/logo.png"));
    // Deletion removes the files in the template's folder but leaves its subfolder and the file
    // inside it.
    EXPECT_TRUE(QFileInfo::exists(storage.formTemplatesDir + "/Mine/keep/inner.txt"));
    EXPECT_FALSE(cardNames().contains("Mine"));
}

TEST_F(TemplateListTest, OpenShowsTheDesignerAndTheListReloadsWhenItCloses)
{
    // "Loose" has a folder but no Loose.json, only another file, so it is listed yet cannot be
    // opened.
    documents.write("quillbox/templates/Loose/other.json", "{}");
    ASSERT_NE(openList(), nullptr);

    QTest::mouseClick(cardButton("Loose", "openButton"), Qt::LeftButton);
    // The failure is reported as the page title followed by the path of the missing definition
    // file, and the list stays shown.
    EXPECT_EQ(snack(), "Form Templates: " + storage.formTemplatesDir + "/Loose/Loose.json");
    EXPECT_NE(page<EditExistingFormPage>(), nullptr);

    QTest::mouseClick(cardButton("zInvoice", "openButton"), Qt::LeftButton);
    ASSERT_EQ(current()->objectName(), "layoutEditorPage");
    EXPECT_EQ(app->appBar()->findChild<QLabel *>("appBarTitle")->text(), "Edit Form");
    // Written while the designer is open, so it can appear only if the list reloads when the
    // designer is left.
    writeTemplate("Saved meanwhile");
    // The designer asks before it is left.
    whenDialogShows([](QDialog *dialog) { pressButton(dialog, "confirmButton"); });
    // Leaving the designer asks first; the handler above confirms it.
    app->pages()->requestPop();
    ASSERT_NE(page<EditExistingFormPage>(), nullptr);
    waitForList();
    EXPECT_TRUE(cardNames().contains("Saved meanwhile"));
}

TEST_F(TemplateListTest, AnUnreadableTemplateReportsTheError)
{
    // Malformed JSON: opening reports an error whose text starts with "Open: " and stays on the
    // list; the actual text is streamed on failure.
    documents.write("quillbox/templates/Broken/Broken.json", "{ not json");
    ASSERT_NE(openList(), nullptr);
    QTest::mouseClick(cardButton("Broken", "openButton"), Qt::LeftButton);
    EXPECT_TRUE(snack().startsWith("Open: ")) << snack().toStdString();
    EXPECT_NE(page<EditExistingFormPage>(), nullptr);
}

TEST_F(TemplateListTest, CreateTemplateOpensTheDesigner)
{
    click(current(), "templateMenuButton");
    auto *create = current()->findChild<QPushButton *>("createTemplateButton");
    ASSERT_NE(create, nullptr);
    EXPECT_TRUE(create->isEnabled());
    // Both template menu buttons must be enabled; creating goes straight to the layout editor with
    // no list in between.
    EXPECT_TRUE(current()->findChild<QPushButton *>("editTemplateButton")->isEnabled());
    QTest::mouseClick(create, Qt::LeftButton);
    EXPECT_EQ(current()->objectName(), "layoutEditorPage");
}

TEST_F(TemplateListTest, ATemplateChangedOnTwoComputersSaysSoUntilTheOtherVersionIsChosen)
{
    writeTemplate("Job");
    FormModel2 other = FormModel2::defaultForm("Job");
    // The other copy differs by one text widget, so finding its text in Job.json later proves
    // which version was kept.
    other.widgets.push_back(FormWidgetModel::textWidget("From the van", 10, 10));
    const QString copy =
        storage.formTemplatesDir + "/Job/Job.sync-conflict-20260203-110000-VANVAN2.json";
    documents.write("quillbox/templates/Job/Job.sync-conflict-20260203-110000-VANVAN2.json",
                    other.toJsonString().toUtf8());
    ASSERT_NE(openList(), nullptr);
    // The conflict copy must not appear as a card of its own; it is shown only as a note on the
    // card it belongs to.
    EXPECT_FALSE(cardNames().contains("Job.sync-conflict-20260203-110000-VANVAN2"));
    auto *note = current()->findChild<QWidget *>("card_Job")->findChild<QLabel *>("conflictNote");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), "⚠ Changed on two computers");
    EXPECT_EQ(current()->findChild<QWidget *>("card_zInvoice")->findChild<QLabel *>("conflictNote"),
              nullptr)
        << "only the item with another version says so";

    // Keeping the other version puts its content into Job.json, removes the copy, and relists,
    // after which the note is gone.
    QTest::mouseClick(cardButton("Job", "keepOtherButton"), Qt::LeftButton);
    waitForList();
    EXPECT_FALSE(QFile::exists(copy));
    QFile definition(storage.formTemplatesDir + "/Job/Job.json");
    ASSERT_TRUE(definition.open(QIODevice::ReadOnly));
    EXPECT_TRUE(definition.readAll().contains("From the van"));
    EXPECT_EQ(current()->findChild<QWidget *>("card_Job")->findChild<QLabel *>("conflictNote"),
              nullptr);
}
