// The designer's property panel driven as a user drives it: it follows the selection, edits
// live, merges typing and sliding into one undo step, edits what several widgets share, and
// keeps its shown or hidden state.

#include "designer_canvas_fixture.h"
#include "edit/style_command.h"
#include "support/app_test.h"
#include "ui/designer/canvas/designer_canvas.h"
#include "ui/designer/canvas/designer_selection.h"
#include "ui/designer/canvas/resize_mode.h"
#include "ui/designer/designer_page.h"
#include "ui/designer/designer_workspace.h"
#include "ui/designer/menus/arrange_actions.h"
#include "ui/designer/panels/property_panel.h"

#include <QAction>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSlider>
#include <QUndoStack>

#include <gtest/gtest.h>

using namespace quillbox;
using designer_canvas::DesignerPrecisionTest;
using designer_canvas::pageWith;

namespace {

// Builds a text widget with a 120 by 80 box whose top-left corner is at (left, top). textWidget
// takes the centre, so the centre is set half the width and half the height in. For example, left
// 100 gives centerX 160, which the slider test checks. A fresh style is set first so that the
// width and height have somewhere to go.
FormWidgetModel textBox(const QString &id, double left, double top, const QString &content)
{
    FormWidgetModel widget = FormWidgetModel::textWidget(id, left + 60, top + 40);
    widget.style = FormWidgetStyle{};
    widget.style->width = 120;
    widget.style->height = 80;
    widget.text->content = content;
    return widget;
}

// Takes the text box geometry and turns it into an input. The text part from textBox stays in
// place, with "Quantity" as both its content and the input's caption, and order 0.
FormWidgetModel inputBox(const QString &id, double left, double top, const QString &name)
{
    FormWidgetModel widget = textBox(id, left, top, QStringLiteral("Quantity"));
    widget.type = FormWidgetType::input;
    widget.input = FormInputProps{};
    widget.input->label = QStringLiteral("Quantity");
    widget.input->inputName = name;
    widget.input->order = 0;
    return widget;
}

FormWidgetModel imageBox(const QString &id, double left, double top, const QString &file)
{
    // Starts from textBox only for the geometry, then drops the text part so that the widget
    // carries just the image props.
    FormWidgetModel widget = textBox(id, left, top, QString());
    widget.type = FormWidgetType::image;
    widget.text.reset();
    widget.image = FormImageProps{};
    widget.image->assetPath = file;
    return widget;
}

FormWidgetModel signatureBox(const QString &id, double left, double top)
{
    // Same as imageBox: the text part is dropped so that only the signature props remain.
    FormWidgetModel widget = textBox(id, left, top, QString());
    widget.type = FormWidgetType::signature;
    widget.text.reset();
    widget.signature = FormSignatureProps{};
    return widget;
}

// The canvas tests' fixture, with the panel at hand.
class PropertyPanelTest : public DesignerPrecisionTest
{
protected:
    // Looked up through designer() on each call rather than kept, so it follows whichever designer
    // is open at that moment, even after openExisting is called again.
    PropertyPanel *panel() const { return designer()->workspace()->properties(); }
    QAction *toggle() const
    {
        // The checkable action that shows or hides the panel; the last behaviour test expects its
        // checked state to follow the panel's visibility.
        return designer()->arrangeActions()->action(QStringLiteral("propertyPanelAction"));
    }

    template<typename T>
    T *field(const char *name) const
    {
        // A missing control is reported as a failure that names it, but null is still returned. A
        // caller that uses the control at once should ASSERT_NE first so the test stops cleanly.
        auto *found = panel()->findChild<T *>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    bool sectionShown(const char *name) const
    {
        QWidget *section = panel()->findChild<QWidget *>(QLatin1String(name));
        // Returns false both when the section does not exist and when it is hidden. isVisible also
        // needs every ancestor to be shown, so a hidden panel makes every section read as not
        // shown.
        return section && section->isVisible();
    }

    // Scrolls the panel to the control and clicks it, as a user does.
    void clickOn(QWidget *control)
    {
        // Processes pending events so the scroll area has real geometry before ensureWidgetVisible
        // scrolls, and the click lands on the control as laid out.
        QApplication::processEvents(); // laid out, as on screen
        panel()->findChild<QScrollArea *>("propertyScroll")->ensureWidgetVisible(control);
        QTest::mouseClick(control, Qt::LeftButton);
    }
    // Selects the panel's text field and types into it.
    void typeInto(QWidget *field, const QString &text)
    {
        clickOn(field);
        // Ctrl+A selects the text already there, so the typed text replaces it rather than being
        // added to it.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }
};

} // namespace

TEST_F(PropertyPanelTest, TypedTextIsLiveAndOneUndoStep)
{
    // Two widgets, so the test can show that only the selected one changes.
    openExisting(pageWith({textBox("a", 100, 40, "Old"), textBox("b", 300, 40, "Other")}));
    selection().select("a");
    ASSERT_TRUE(sectionShown("textProperties"));
    auto *content = field<QPlainTextEdit>("panelContentField");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->toPlainText(), "Old");

    typeInto(content, "Hello");
    EXPECT_EQ(widget("a").text->content, "Hello") << "live, before any Save";
    EXPECT_EQ(widget("b").text->content, "Other");
    EXPECT_EQ(undo().count(), 1) << "five keystrokes, one step";
    QTest::keyClick(content, Qt::Key_Delete); // keys typed into the panel never reach the canvas
    // "a" is still selected, so a Delete reaching the canvas would have removed it; the widget
    // still being there shows the key stayed in the field.
    EXPECT_NE(designer()->document().widget("a"), nullptr);

    // A click elsewhere ends the typing: the next edit is a step of its own.
    QTest::mouseClick(field<QAbstractButton>("panelStyleBold"), Qt::LeftButton);
    EXPECT_TRUE(widget("a").text->bold);
    // The bold click is the second step, so the typing that follows must open a third step rather
    // than join the first.
    EXPECT_EQ(undo().count(), 2);
    typeInto(content, "Bye");
    EXPECT_EQ(undo().count(), 3);

    // Ctrl+Z in the field is the page's undo: the typing goes as one step.
    QTest::keyClick(content, Qt::Key_Z, Qt::ControlModifier);
    // The count stays 3 with index 2: the "Bye" typing is undone but stays on the stack to be
    // redone.
    EXPECT_EQ(undo().index(), 2);
    EXPECT_EQ(widget("a").text->content, "Hello");
    EXPECT_EQ(content->toPlainText(), "Hello");
    // This undo removes the bold step only; the content stays "Hello".
    undo().undo();
    EXPECT_EQ(widget("a").text->content, "Hello");
    EXPECT_FALSE(widget("a").text->bold);
    EXPECT_FALSE(field<QAbstractButton>("panelStyleBold")->isChecked()) << "the panel follows undo";
    // The last undo takes back the first typing step, so both the model and the field return to
    // "Old".
    undo().undo();
    EXPECT_EQ(widget("a").text->content, "Old");
    EXPECT_EQ(content->toPlainText(), "Old");
}

TEST_F(PropertyPanelTest, SeveralWidgetsShareTheBoxAndSlidingIsOneStep)
{
    openExisting(pageWith(
        {textBox("a", 100, 40, "A"), inputBox("i", 300, 40, "qty"), textBox("c", 100, 300, "C")}));
    // A text and an input together. The test expects only the sections every selected kind has, so
    // the box section stays while the text and input sections hide.
    selection().set({"a", "i"}, QStringLiteral("a"));
    EXPECT_FALSE(sectionShown("textProperties")) << "an input has no text section";
    EXPECT_FALSE(sectionShown("inputProperties"));
    ASSERT_TRUE(sectionShown("boxProperties"));

    auto *slider = field<QSlider>("panelBorderWidthSlider");
    // Focus goes to the slider so the arrow keys move it rather than reach the canvas. Each Right
    // press adds 0.1 to the border width, so five presses give 0.5 on both selected widgets, in
    // one undo step.
    slider->setFocus();
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
    EXPECT_EQ(widget("a").style->borderWidth, 0.5);
    EXPECT_EQ(widget("i").style->borderWidth, 0.5);
    EXPECT_EQ(widget("c").style->borderWidth, 0) << "not selected";
    // 160 is textBox's left of 100 plus half the 120 width, so the widget has not moved.
    EXPECT_EQ(widget("a").centerX, 160) << "arrow keys on the slider moved no widget";
    EXPECT_EQ(undo().count(), 1);

    auto *border = field<QWidget>("panelBorderColour");
    // The swatch's object name carries the colour it applies, matching the value expected on both
    // widgets.
    QTest::mouseClick(border->findChild<QAbstractButton *>("swatch_fff44336"), Qt::LeftButton);
    EXPECT_EQ(widget("a").style->borderColor, 0xFFF44336);
    EXPECT_EQ(widget("i").style->borderColor, 0xFFF44336);
    EXPECT_EQ(undo().count(), 2);
    // Two undos take back the colour and then the width; the input's colour returns to
    // opaqueBlack.
    undo().undo();
    undo().undo();
    EXPECT_EQ(widget("a").style->borderWidth, 0);
    EXPECT_EQ(widget("i").style->borderWidth, 0);
    EXPECT_EQ(widget("i").style->borderColor, opaqueBlack);

    // Both texts: their text section edits both.
    selection().set({"a", "c"}, QStringLiteral("a"));
    ASSERT_TRUE(sectionShown("textProperties"));
    QTest::mouseClick(field<QAbstractButton>("panelStyleItalic"), Qt::LeftButton);
    EXPECT_TRUE(widget("a").text->italic);
    EXPECT_TRUE(widget("c").text->italic);
    // The count is 1, not 3: the two undone steps were still on the stack, and a new push after
    // undo drops them.
    EXPECT_EQ(undo().count(), 1);
}

// Border and background edits are style steps: undo gives back the very page before each one,
// a widget without a style of its own included, and redo the page after it.
TEST_F(PropertyPanelTest, BorderAndBackgroundEditsUndoAndRedoExactly)
{
    FormWidgetModel plain = textBox("p", 300, 40, "P");
    // "p" has no style of its own, so undo must bring back that absence, not an empty default
    // style.
    plain.style.reset();
    openExisting(pageWith({textBox("a", 100, 40, "A"), plain}));
    selection().set({"a", "p"}, QStringLiteral("a"));
    ASSERT_TRUE(sectionShown("boxProperties"));
    // states[n] holds the model after n edits; states[0] is the page before any edit.
    std::vector<FormModel2> states{model()};

    auto *slider = field<QSlider>("panelBorderWidthSlider");
    slider->setFocus();
    // Three Right presses give a border width of 0.3, as checked below.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(slider, Qt::Key_Right);
    states.push_back(model());
    QTest::mouseClick(
        field<QWidget>("panelBorderColour")->findChild<QAbstractButton *>("swatch_fff44336"),
        Qt::LeftButton);
    states.push_back(model());
    QTest::mouseClick(
        field<QWidget>("panelBackground")->findChild<QAbstractButton *>("swatch_ff4caf50"),
        Qt::LeftButton);
    states.push_back(model());

    ASSERT_EQ(undo().count(), 3);
    for (int step = 0; step < 3; ++step)
        EXPECT_EQ(undo().command(step)->id(), StyleCommand::commandId) << step;
    EXPECT_EQ(widget("p").style->backgroundColor, 0xFF4CAF50);
    EXPECT_EQ(widget("a").style->borderColor, 0xFFF44336);
    EXPECT_EQ(widget("a").style->borderWidth, 0.3);
    // Walks back from step 3. After each undo, the model must equal the snapshot one step earlier;
    // for example, undoing step 3 gives states[2].
    for (int step = 3; step > 0; --step) {
        undo().undo();
        EXPECT_EQ(model(), states[std::size_t(step - 1)]) << "undo to " << step - 1;
    }
    // After the last undo, "p" is again without a style.
    EXPECT_FALSE(widget("p").style);
    // Redo walks forward and must reproduce states[1] through states[3] exactly.
    for (int step = 1; step <= 3; ++step) {
        undo().redo();
        EXPECT_EQ(model(), states[std::size_t(step)]) << "redo to " << step;
    }
}

TEST_F(PropertyPanelTest, FollowsTheSelectionAndEditsEachKind)
{
    // The picture is saved under the template folder's Shop directory, the folder the later
    // existence check joins with the widget's assetPath.
    const QString picture = QDir(storage.formTemplatesDir).filePath("Shop/photo.png");
    QDir().mkpath(QFileInfo(picture).path());
    QImage photo(80, 40, QImage::Format_RGB32);
    photo.fill(Qt::darkGreen);
    ASSERT_TRUE(photo.save(picture));
    openExisting(pageWith({textBox("a", 100, 40, "A"), inputBox("i", 300, 40, "qty"),
                           inputBox("p", 300, 200, "price"), imageBox("m", 100, 300, "photo.png"),
                           signatureBox("s", 300, 400)}));
    // With nothing selected, only the hint is shown.
    EXPECT_TRUE(field<QLabel>("propertyPanelHint")->isVisible()) << "nothing selected";

    selection().select("i");
    ASSERT_TRUE(sectionShown("inputProperties"));
    EXPECT_FALSE(sectionShown("textProperties"));
    EXPECT_EQ(field<QLineEdit>("panelCaptionField")->text(), "Quantity");
    EXPECT_EQ(field<QLineEdit>("panelInputNameField")->text(), "qty");
    typeInto(field<QLineEdit>("panelInputNameField"), "amount");
    EXPECT_EQ(widget("i").input->inputName, "amount");
    clickOn(field<QCheckBox>("panelRequiredCheck"));
    EXPECT_TRUE(widget("i").input->required);
    // Two steps: the typed name and the required tick.
    EXPECT_EQ(undo().count(), 2);

    // The formula is checked as typed and written only once it can be used.
    selection().select("p");
    EXPECT_EQ(field<QLineEdit>("panelInputNameField")->text(), "price");
    clickOn(field<QCheckBox>("calculatedCheck"));
    EXPECT_TRUE(field<QCheckBox>("calculatedCheck")->isChecked());
    // The trailing "+" leaves the formula unusable, so the widget keeps the last usable text,
    // "amount * 2". The formula check label's message is printed if this fails.
    typeInto(field<QLineEdit>("formulaField"), "amount * 2 +");
    EXPECT_EQ(widget("p").input->formula, "amount * 2")
        << field<QLabel>("formulaCheck")->text().toStdString();
    // Adding " 1" completes the formula, so it is written in full.
    QTest::keyClicks(field<QLineEdit>("formulaField"), " 1");
    EXPECT_EQ(widget("p").input->formula, "amount * 2 + 1");
    // Both formula writes merged into the single third step.
    EXPECT_EQ(undo().count(), 3) << "the typed formula is one step";

    selection().select("m");
    ASSERT_TRUE(sectionShown("imageProperties"));
    auto *thumbnail = field<QLabel>("panelThumbnail");
    ASSERT_FALSE(thumbnail->pixmap().isNull()) << "the picture is shown";
    const QString other = documents.path() + "/other.png";
    ASSERT_TRUE(photo.save(other));
    // The platform stub answers the next file dialog with this path.
    platform.fileAnswers.enqueue(other);
    clickOn(field<QAbstractButton>("panelChooseImage"));
    // The chosen file is copied into the template's Shop folder under a new asset name rather than
    // stored as photo.png.
    EXPECT_NE(widget("m").image->assetPath, "photo.png");
    EXPECT_TRUE(QFileInfo::exists(
        QDir(storage.formTemplatesDir).filePath("Shop/" + widget("m").image->assetPath)));
    EXPECT_FALSE(thumbnail->pixmap().isNull());
    EXPECT_EQ(undo().count(), 4);

    selection().select("s");
    ASSERT_TRUE(sectionShown("signatureProperties"));
    EXPECT_FALSE(sectionShown("imageProperties"));
    typeInto(field<QLineEdit>("panelSignatureLabelField"), "Customer");
    EXPECT_EQ(widget("s").signature->label, "Customer");
    clickOn(
        field<QWidget>("panelPenColour")->findChild<QAbstractButton *>("panelPenColour_ff2196f3"));
    EXPECT_EQ(widget("s").signature->penColor, 0xFF2196F3);
    // Six steps: the earlier four plus the label typing and the pen colour.
    EXPECT_EQ(undo().count(), 6);

    selection().clear();
    EXPECT_TRUE(field<QLabel>("propertyPanelHint")->isVisible());
    EXPECT_FALSE(sectionShown("imageProperties"));
}

TEST_F(PropertyPanelTest, HiddenStaysHiddenForTheNextDesignerAndNarrowWindowsHideIt)
{
    openExisting(pageWith({textBox("a", 100, 40, "A")}));
    ASSERT_TRUE(panel()->isVisible()) << "shown until the user hides it";
    EXPECT_TRUE(toggle()->isChecked());
    toggle()->trigger();
    EXPECT_FALSE(panel()->isVisible());
    // Hiding the panel writes false under the preference key, which the next designer reads.
    EXPECT_EQ(platform.store.boolean(ArrangeActions::propertiesPreferenceKey), false);

    openExisting(pageWith({textBox("b", 100, 40, "B")}));
    EXPECT_FALSE(panel()->isVisible()) << "remembered";
    EXPECT_FALSE(toggle()->isChecked());
    toggle()->trigger();
    EXPECT_TRUE(panel()->isVisible());

    // 600 pixels wide is narrow enough to hide the panel without the user asking. The toggle
    // unchecks, but the preference stays true because the user did not hide it. qWaitFor is needed
    // because the panel hides only after the resize is processed.
    app->resize(600, 700);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel()->isVisible(); }));
    EXPECT_FALSE(toggle()->isChecked());
    EXPECT_EQ(platform.store.boolean(ArrangeActions::propertiesPreferenceKey), true);
    app->resize(1280, 720);
    // At 1280 wide the panel comes back, because the preference still says shown.
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel()->isVisible(); }));
}

// Pictures for people to look at (only with QUILLBOX_SCREENSHOT_DIR): the panel on a text, an
// input and an image in three scripts, wide and at 800 pixels.
TEST_F(PropertyPanelTest, Screenshots)
{
    if (qEnvironmentVariableIsEmpty("QUILLBOX_SCREENSHOT_DIR"))
        GTEST_SKIP() << "pictures only when asked for";
    const QString picture = QDir(storage.formTemplatesDir).filePath("Shop/photo.png");
    QDir().mkpath(QFileInfo(picture).path());
    QImage photo(160, 90, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    ASSERT_TRUE(photo.save(picture));
    const struct
    {
        QString locale;
        const char *tag;
    } locales[] = {{QStringLiteral("English (United States)"), "en"},
                   {QStringLiteral("اردو (پاکستان)"), "ur"},
                   {QStringLiteral("日本語 (日本)"), "ja"}};
    for (const auto &locale : locales) {
        chooseLocale(locale.locale);
        // A page is opened only when no designer is showing, so later locales reuse the page
        // already open.
        if (designer() == nullptr)
            openExisting(pageWith({textBox("a", 100, 40, "Invoice"), inputBox("i", 300, 40, "qty"),
                                   imageBox("m", 100, 300, "photo.png")}));
        for (const int width : {1280, 800}) {
            app->resize(width, 720);
            QApplication::processEvents();
            for (const char *id : {"a", "i", "m"}) {
                selection().select(QLatin1String(id));
                // File names such as panel_a_en_1280, one per selected widget, locale and width.
                saveScreenshot(app.get(), QStringLiteral("panel_%1_%2_%3")
                                              .arg(QLatin1String(id), QLatin1String(locale.tag))
                                              .arg(width));
            }
            selection().clear();
            saveScreenshot(
                app.get(),
                QStringLiteral("panel_none_%1_%2").arg(QLatin1String(locale.tag)).arg(width));
        }
    }
    // Restores the usual window size for the tests that follow.
    app->resize(1280, 720);
}
