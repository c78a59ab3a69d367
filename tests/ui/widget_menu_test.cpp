// The widget menu, the style editor and the resize dialog, driven like a user would.

#include "designer_env_fixture.h"
#include "support/app_test.h"
#include "ui/designer/designer_entry.h"
#include "ui/designer/designer_env.h"
#include "ui/designer/editors/resize_dialog.h"
#include "ui/designer/editors/style_editor.h"
#include "ui/designer/menus/widget_menu.h"

#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

using namespace quillbox;

namespace {

// Looks the button up inside `scope` only and fails with its object name; ASSERT here returns from
// the helper, not the test.
void clickIn(QWidget *scope, const char *objectName)
{
    auto *button = scope ? scope->findChild<QAbstractButton *>(objectName) : nullptr;
    ASSERT_NE(button, nullptr) << objectName;
    QTest::mouseClick(button, Qt::LeftButton);
}

// Fixture on DesignerEnvTest, whose env, document, undo stack and useModel the tests drive
// directly, without the app's page stack.
class WidgetMenuTest : public DesignerEnvTest
{
protected:
    // A template named "T" holding one widget of each kind and an image "logo.png".
    void useTemplate(std::optional<QString> name = QStringLiteral("T"))
    {
        // The first argument of textWidget is used as the widget id, so the tests find widgets as
        // "text", "image" and "input"; the other two are retyped with their own property blocks.
        // Assets live in the "T" folder.
        FormModel2 model = FormModel2::defaultForm(name);
        FormWidgetModel text = FormWidgetModel::textWidget("text", 630, 100);
        text.text->content = "Hello";
        FormWidgetModel image = FormWidgetModel::textWidget("image", 200, 300);
        image.type = FormWidgetType::image;
        image.image = FormImageProps{};
        image.image->assetPath = "logo.png";
        FormWidgetModel input = FormWidgetModel::textWidget("input", 300, 400);
        input.type = FormWidgetType::input;
        input.input = FormInputProps{};
        input.input->inputName = "total";
        input.input->order = 0;
        model.widgets = {text, image, input};
        useModel(model);
    }

    // Opens the widget menu as a dialog and picks `item` in it.
    void pick(const QString &widgetId, const char *item)
    {
        // The menu is shown as a dialog, so the answer is queued before it opens.
        whenDialogShows([item](QDialog *dialog) { pressButton(dialog, item); });
        showWidgetMenu(current(), env, widgetId);
    }

    QString assetFile(const QString &name) const { return storage.formTemplatesDir + "/T/" + name; }
};

} // namespace

TEST_F(WidgetMenuTest, DuplicateIsOneStepWithItsOwnImageFile)
{
    useTemplate();
    documents.write("quillbox/templates/T/logo.png", "image bytes");
    pick("text", "duplicateWidgetItem");
    ASSERT_EQ(document->model().widgets.size(), 4u);
    const FormWidgetModel &textCopy = document->model().widgets.back();
    // The copy is offset from (630, 100) by 10 right and 20 down, giving (640, 120), with the
    // content kept.
    EXPECT_EQ(textCopy.centerX, 640);
    EXPECT_EQ(textCopy.centerY, 120);
    EXPECT_EQ(textCopy.text->content, "Hello");
    // A duplicate is one undo step.
    EXPECT_EQ(stack.count(), 1);

    pick("image", "duplicateWidgetItem");
    const QString copied = document->model().widgets.back().image->assetPath;
    // The image copy gets its own file, logo_copy_ plus a 13-digit number, holding the same bytes
    // as the original.
    EXPECT_TRUE(QRegularExpression("^logo_copy_\\d{13}\\.png$").match(copied).hasMatch())
        << copied.toStdString();
    EXPECT_EQ(documents.read("quillbox/templates/T/" + copied), "image bytes");

    QFile::remove(assetFile("logo.png"));
    // With the source file gone, the copy reuses the name "logo.png" instead of failing.
    pick("image", "duplicateWidgetItem");
    EXPECT_EQ(document->model().widgets.back().image->assetPath, "logo.png")
        << "without the file the copy shares the name";

    pick("input", "duplicateWidgetItem");
    EXPECT_EQ(document->model().widgets.back().input->inputName, "total");
    // The input copy keeps its name but takes the next order, 1 after 0.
    EXPECT_EQ(document->model().widgets.back().input->order, 1);
    EXPECT_EQ(stack.count(), 4);
    // Four duplicates are four steps; undoing them all leaves the three original widgets.
    while (stack.canUndo())
        stack.undo();
    EXPECT_EQ(document->model().widgets.size(), 3u);
}

TEST_F(WidgetMenuTest, DeleteAsksWithCancelAsDefaultAndUndoBringsItBack)
{
    useTemplate();
    const QString original = document->toJsonString();
    QString message;
    bool cancelIsDefault = false;
    whenDialogShows([&](QDialog *menu) {
        whenDialogShows([&](QDialog *question) {
            message = question->findChild<QLabel *>("questionMessage")->text();
            cancelIsDefault = question->findChild<QPushButton *>("cancelButton")->isDefault();
            // Cancel must leave the widget and add no undo step.
            pressButton(question, "cancelButton");
        });
        pressButton(menu, "deleteWidgetItem");
    });
    showWidgetMenu(current(), env, "image");
    EXPECT_EQ(message, "This will delete the selected widget. You can undo this with Ctrl+Z.");
    EXPECT_TRUE(cancelIsDefault);
    EXPECT_NE(document->widget("image"), nullptr);
    EXPECT_EQ(stack.count(), 0);

    whenDialogShows([](QDialog *menu) {
        whenDialogShows([](QDialog *question) { pressButton(question, "confirmButton"); });
        pressButton(menu, "deleteWidgetItem");
    });
    showWidgetMenu(current(), env, "image");
    EXPECT_EQ(document->widget("image"), nullptr);
    stack.undo();
    // Undo puts the widget back at its old index 1, and the JSON matches byte for byte.
    EXPECT_EQ(document->indexOf("image"), 1);
    EXPECT_EQ(document->toJsonString(), original);
}

TEST_F(WidgetMenuTest, ContextMenuOffersTheSameChoices)
{
    useTemplate();
    QStringList labels;
    // Passing a position makes showWidgetMenu open a QMenu, which runs its own loop; this timer
    // fires inside that loop, reads the labels and picks Duplicate with Return.
    QTimer::singleShot(50, [&] {
        auto *menu = current()->findChild<QMenu *>("widgetContextMenu");
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        for (QAction *action : menu->actions()) {
            if (!action->isSeparator())
                labels.append(action->text());
        }
        saveScreenshot(menu, "widget_context_menu_en");
        QAction *duplicate = menu->findChild<QAction *>("duplicateWidgetItem");
        // The menu is closed before the failing ASSERT returns, so its loop cannot wait forever.
        if (!duplicate)
            menu->close();
        ASSERT_NE(duplicate, nullptr);
        menu->setActiveAction(duplicate);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    showWidgetMenu(current(), env, "text", current()->mapToGlobal(QPoint(200, 200)));
    EXPECT_EQ(labels,
              (QStringList{"Edit Widget", "Edit Content", "Duplicate Widget", "Delete Widget"}));
    // One duplicate was made through the context menu: three widgets become four.
    EXPECT_EQ(document->model().widgets.size(), 4u);
}

TEST_F(WidgetMenuTest, MenuClosedOrContentEditorHookLeavesTheWidget)
{
    useTemplate();
    whenDialogShows([](QDialog *menu) { pressButton(menu, "closeButton"); });
    showWidgetMenu(current(), env, "text");
    QString edited;
    // When env.editContent is set, Edit Content calls it with the widget id instead of changing
    // the document, so no undo step appears.
    env.editContent = [&](QWidget *, const QString &id) { edited = id; };
    pick("input", "editContentItem");
    EXPECT_EQ(edited, "input");
    EXPECT_EQ(stack.count(), 0);
}

TEST_F(WidgetMenuTest, StyleEditorSavesOneStepAndClampsPriority)
{
    useTemplate();
    ASSERT_TRUE(document->setPriority("text", 12).ok());
    const QString original = document->toJsonString();

    // Cancel drops every change.
    whenDialogShows([](QDialog *editor) {
        // Cancel after a colour change must leave the document exactly as it was.
        clickIn(editor->findChild<QWidget *>("borderColourRow"), "swatch_fff44336");
        pressButton(editor, "cancelButton");
    });
    showWidgetStyleEditor(current(), env, "text");
    EXPECT_EQ(document->toJsonString(), original);

    QString shownPriority;
    whenDialogShows([&](QDialog *editor) {
        auto *forward = editor->findChild<QToolButton *>("moveForwardButton");
        QTest::mouseClick(forward, Qt::LeftButton);
        shownPriority = editor->findChild<QLabel *>("currentPriorityLabel")->text();
        QTest::mouseClick(editor->findChild<QToolButton *>("moveBehindButton"), Qt::LeftButton);
        editor->findChild<QSlider *>("borderWidthSlider")->setValue(25);
        clickIn(editor->findChild<QWidget *>("borderColourRow"), "swatch_fff44336");
        clickIn(editor->findChild<QWidget *>("backgroundColourRow"), "swatch_ff2196f3");
        saveScreenshot(editor, "style_editor_en");
        pressButton(editor, "saveButton");
    });
    showWidgetStyleEditor(current(), env, "text");
    // Priority 12 is read, one step forward would be 13, and the label shows 9, so the editor
    // clamps at 9; moving behind then gives 8.
    EXPECT_EQ(shownPriority, "Current: 9") << "12 read, one step up, clamped";
    const FormWidgetModel &text = *document->widget("text");
    EXPECT_EQ(text.priority, 8);
    // The slider counts tenths: 25 becomes a border width of 2.5.
    EXPECT_DOUBLE_EQ(text.style->borderWidth, 2.5);
    EXPECT_EQ(text.style->borderColor, 0xFFF44336);
    EXPECT_EQ(text.style->backgroundColor, 0xFF2196F3);
    // All the style changes together are one undo step, and undoing it restores the JSON.
    EXPECT_EQ(stack.count(), 1);
    stack.undo();
    EXPECT_EQ(document->toJsonString(), original);
}

TEST_F(WidgetMenuTest, ResizeDialogClampsReadsLettersAsZeroAndIsOneStep)
{
    useTemplate();
    const QString original = document->toJsonString();
    const auto widthNow = [&] { return document->widget("image")->style->width; };
    double afterHuge = -1;
    double afterLetters = -1;
    QString normalised;
    bool moved = false;
    whenDialogShows([&](QDialog *editor) {
        // From the style editor: its Resize Widget button leads here, dropping its edits.
        whenDialogShows([&](QDialog *dialog) {
            auto *width = dialog->findChild<QLineEdit *>("widthField");
            // The resize dialog applies each edit live: 5000 is clamped to 640 at once, and
            // letters read as 0.
            EXPECT_EQ(width->text(), "120");
            width->selectAll();
            QTest::keyClicks(width, "5000");
            afterHuge = widthNow();
            const QPoint before = dialog->pos();
            // Pressing at (8, 8) and releasing at (48, 28) drags the dialog itself; only the
            // change of position is checked.
            QTest::mousePress(dialog, Qt::LeftButton, {}, QPoint(8, 8));
            QTest::mouseMove(dialog, QPoint(48, 28));
            QTest::mouseRelease(dialog, Qt::LeftButton, {}, QPoint(48, 28));
            moved = dialog->pos() != before;
            saveScreenshot(dialog, "resize_dialog_en");
            width->selectAll();
            QTest::keyClicks(width, "abc");
            afterLetters = widthNow();
            QTest::keyClick(width, Qt::Key_Return); // finishes the edit, then OK
            // Return finishes the edit, and the field is rewritten as "0" from the letters typed.
            normalised = width->text();
        });
        clickIn(editor->findChild<QWidget *>("borderColourRow"), "swatch_fff44336");
        pressButton(editor, "resizeWidgetButton");
    });
    showWidgetStyleEditor(current(), env, "image");
    EXPECT_EQ(afterHuge, 640);
    EXPECT_EQ(afterLetters, 0);
    EXPECT_EQ(normalised, "0");
    EXPECT_TRUE(moved);
    EXPECT_EQ(widthNow(), 0);
    // The border colour picked in the style editor is dropped on the way to Resize, so it stays
    // black.
    EXPECT_EQ(document->widget("image")->style->borderColor, 0xFF000000);
    // Resizing keeps the centre at x 200.
    EXPECT_EQ(document->widget("image")->centerX, 200);
    EXPECT_EQ(stack.count(), 1);

    whenDialogShows([](QDialog *dialog) {
        auto *height = dialog->findChild<QLineEdit *>("heightField");
        height->selectAll();
        QTest::keyClicks(height, "70");
        pressButton(dialog, "cancelButton");
    });
    showResizeDialog(current(), env, "image");
    // Cancel does not undo a live edit: the height of 70 stays, as a second undo step.
    EXPECT_EQ(document->widget("image")->style->height, 70) << "Cancel keeps what was applied";
    EXPECT_EQ(stack.count(), 2);
    stack.undo();
    stack.undo();
    EXPECT_EQ(document->toJsonString(), original);
}

TEST_F(WidgetMenuTest, ScreenshotsInUrdu)
{
    // Runs only when a screenshot folder is given in the environment.
    if (qEnvironmentVariableIsEmpty("QUILLBOX_SCREENSHOT_DIR"))
        GTEST_SKIP() << "only when screenshots are asked for";
    // The Urdu locale is set before the menus open so their text is drawn in it; English is set
    // back afterwards for the last shot.
    ASSERT_TRUE(settings->setLocale({"ur", "", "PK"}).ok());
    useTemplate();
    whenDialogShows([](QDialog *menu) {
        saveScreenshot(menu, "widget_menu_ur");
        pressButton(menu, "closeButton");
    });
    showWidgetMenu(current(), env, "text");
    whenDialogShows([](QDialog *editor) {
        saveScreenshot(editor, "style_editor_ur");
        // The resize dialog's handler is queued inside the style editor's handler, since it opens
        // from that editor's button.
        whenDialogShows([](QDialog *dialog) {
            saveScreenshot(dialog, "resize_dialog_ur");
            pressButton(dialog, "cancelButton");
        });
        pressButton(editor, "resizeWidgetButton");
    });
    showWidgetStyleEditor(current(), env, "text");
    ASSERT_TRUE(settings->setLocale({"en", "", "US"}).ok());
    whenDialogShows([](QDialog *menu) {
        saveScreenshot(menu, "widget_menu_en");
        pressButton(menu, "closeButton");
    });
    showWidgetMenu(current(), env, "text");
}
