// The four content editors driven like a user drives them: typing, clicking swatches and
// toggles, choosing in drop-downs, picking a file through the platform's dialog.

#include "core/docket/docket_numbers.h"
#include "core/locale/app_locale.h"
#include "designer_env_fixture.h"
#include "support/app_test.h"
#include "ui/designer/designer_entry.h"
#include "ui/designer/designer_env.h"
#include "ui/designer/editors/content_editors.h"
#include "ui/designer/editors/editor_controls.h"
#include "ui/designer/menus/widget_menu.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <memory>

using namespace quillbox;

namespace {

// Drives the text, image, input and signature editors through their dialogs, including the formula
// and numbering parts of the input editor. edit() registers a callback with whenDialogShows and
// then opens the editor with showContentEditor. The callback acts in the dialog and presses Save
// or Cancel if the dialog is still open. Each test then reads the widget back from the document
// and counts the steps on the undo stack. File picks are served from answers queued on
// platform.fileAnswers, and copied files are checked under storage. FormulaEditorTest adds a
// second input whose name contains a space.
template<typename T>
T *child(QWidget *scope, const char *name)
{
    // A missing child is a non-fatal failure that names it. The null pointer is still returned,
    // and clickIn checks for it.
    T *found = scope->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

void clickIn(QWidget *scope, const char *name)
{
    auto *button = child<QAbstractButton>(scope, name);
    // A missing button is skipped, so the test goes on after the failure that child() already
    // recorded.
    if (button)
        QTest::mouseClick(button, Qt::LeftButton);
}

// Chooses the item showing `text` the way a user does: the drop-down reports an activation.
void choose(QWidget *scope, const char *comboName, const QString &text)
{
    auto *combo = child<QComboBox>(scope, comboName);
    ASSERT_NE(combo, nullptr);
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    // setCurrentIndex does not emit activated, which Qt emits only for user choices, so the signal
    // is emitted by hand for editors that listen to it.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

QStringList items(QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts.append(combo->itemText(i));
    return texts;
}

// Builds on DesignerEnvTest, whose document, undo stack, env, platform and whenDialogShows are
// used throughout.
class ContentEditorsTest : public DesignerEnvTest
{
protected:
    // A template holding one widget of each kind; `name` decides the asset folder.
    void useTemplate(std::optional<QString> name = QStringLiteral("Invoice A"))
    {
        FormModel2 model = FormModel2::defaultForm(name);
        // Each widget starts as a text widget and is reshaped: the image and signature drop their
        // text properties, and the input keeps its text as its shown caption.
        FormWidgetModel text = FormWidgetModel::textWidget("text", 100, 100);
        text.text->content = "Hello";
        FormWidgetModel image = FormWidgetModel::textWidget("image", 200, 300);
        image.type = FormWidgetType::image;
        image.text.reset();
        FormWidgetModel input = FormWidgetModel::textWidget("input", 300, 400);
        input.type = FormWidgetType::input;
        input.text->content = "Total";
        input.input = FormInputProps{};
        input.input->inputName = "total";
        input.input->label = "Total";
        // The input is order 0 and the signature order 1; the editors must leave both unchanged.
        input.input->order = 0;
        FormWidgetModel signature = FormWidgetModel::textWidget("signature", 300, 600);
        signature.type = FormWidgetType::signature;
        signature.text.reset();
        signature.signature = FormSignatureProps{};
        signature.signature->order = 1;
        model.widgets = {text, image, input, signature};
        useModel(model);
    }

    // Opens the editor of `id`, lets `edit` work in it and then presses `button`.
    void edit(const QString &id, std::function<void(QDialog *)> work,
              const char *button = "saveButton")
    {
        QString shown;
        // The callback runs while the editor is open. The emptiness check after showContentEditor
        // depends on it having run by the time that call returns.
        whenDialogShows([&, button](QDialog *dialog) {
            shown = dialog->objectName();
            work(dialog);
            // The work may already have closed the dialog, for example with Ctrl+Enter, so the
            // button is pressed only if it is still showing.
            if (dialog->isVisible())
                pressButton(dialog, button);
        });
        showContentEditor(current(), env, id);
        EXPECT_FALSE(shown.isEmpty()) << "no editor was shown";
    }
};

} // namespace

TEST_F(ContentEditorsTest, TextEditorSavesEverythingAsOneStepAndCancelKeepsTheWidget)
{
    useTemplate();
    const FormWidgetModel before = widget("text");
    const auto change = [](QDialog *dialog) {
        EXPECT_EQ(dialog->objectName(), "textEditorDialog");
        auto *content = child<QPlainTextEdit>(dialog, "contentField");
        content->setPlainText("Harbour Lights\nBakery");
        choose(dialog, "alignmentCombo", "Right");
        clickIn(dialog, "styleBold");
        clickIn(dialog, "styleUnderline");
        child<QSlider>(dialog, "fontSizeSlider")->setValue(30);
        // Swatch names carry the ARGB colour as 8 lowercase hex digits, so textColour_ff2196f3
        // stands for 0xFF2196F3.
        clickIn(dialog, "textColour_ff2196f3");
    };

    // Cancel leaves the widget equal to its former value and pushes nothing onto the stack.
    edit("text", change, "cancelButton");
    EXPECT_EQ(widget("text"), before);
    EXPECT_EQ(stack.count(), 0);

    // The same changes saved: content, alignment, two styles, size and colour arrive together as a
    // single stack entry.
    edit("text", change);
    const FormTextProps &text = *widget("text").text;
    EXPECT_EQ(text.content, "Harbour Lights\nBakery");
    EXPECT_EQ(text.align, TextAlignment::right);
    EXPECT_TRUE(text.bold);
    EXPECT_FALSE(text.italic);
    EXPECT_TRUE(text.underline);
    EXPECT_EQ(text.fontSize, 30);
    EXPECT_EQ(text.color, 0xFF2196F3u);
    EXPECT_EQ(stack.count(), 1);
    stack.undo();
    EXPECT_EQ(widget("text"), before);

    // Saving without a change adds no step.
    edit("text", [](QDialog *) {});
    EXPECT_EQ(stack.index(), 0);
}

TEST_F(ContentEditorsTest, ControlsShowTheirValuesAndKeepWhatTheyCannotShow)
{
    useTemplate();
    FormWidgetModel odd = widget("text");
    // 13.4 is between the slider's whole steps, and 0xFF123456 matches no swatch.
    odd.text->fontSize = 13.4;
    odd.text->color = 0xFF123456; // not in the palette
    odd.text->bold = true;
    ASSERT_TRUE(document->replaceWidget(odd).ok());

    edit("text", [](QDialog *dialog) {
        auto *slider = child<QSlider>(dialog, "fontSizeSlider");
        EXPECT_EQ(slider->minimum(), 6);
        EXPECT_EQ(slider->maximum(), 72);
        EXPECT_EQ(slider->singleStep(), 1);
        // The label shows the size truncated to a whole number, 13, while the model still holds
        // 13.4.
        EXPECT_EQ(child<QLabel>(dialog, "fontSizeValue")->text(), "13");
        for (std::uint32_t colour : textPaletteColours()) {
            auto *swatch = dialog->findChild<QToolButton *>(
                QStringLiteral("textColour_%1").arg(colour, 8, 16, QLatin1Char('0')));
            ASSERT_NE(swatch, nullptr);
            EXPECT_FALSE(swatch->property("selected").toBool()) << "no swatch matches";
        }
        EXPECT_TRUE(child<QToolButton>(dialog, "styleBold")->isChecked());
        EXPECT_FALSE(child<QToolButton>(dialog, "styleItalic")->isChecked());
        // The slider moves in whole steps and the value never shows decimals.
        QTest::keyClick(child<QSlider>(dialog, "fontSizeSlider"), Qt::Key_End);
        EXPECT_EQ(child<QLabel>(dialog, "fontSizeValue")->text(), "72");
    });
    EXPECT_EQ(widget("text").text->fontSize, 72);
    EXPECT_EQ(widget("text").text->color, 0xFF123456u) << "an untouched colour stays";

    // Untouched, the odd size stays as well.
    odd.text->fontSize = 13.4;
    ASSERT_TRUE(document->replaceWidget(odd).ok());
    edit("text", [](QDialog *dialog) { clickIn(dialog, "styleItalic"); });
    EXPECT_EQ(widget("text").text->fontSize, 13.4);
    EXPECT_TRUE(widget("text").text->italic);
}

TEST_F(ContentEditorsTest, DefaultsGoInAtOnceAndASavedEditorStaysOneStep)
{
    useTemplate();
    FormWidgetModel bare = widget("text");
    // A text widget with no text properties, so opening the editor has to create them.
    bare.text.reset();
    ASSERT_TRUE(document->replaceWidget(bare).ok());

    edit(
        "text", [](QDialog *) {}, "cancelButton");
    // The defaults are created when the editor opens, as their own step, so Cancel does not remove
    // them.
    ASSERT_TRUE(widget("text").text.has_value()) << "defaults stay after Cancel";
    EXPECT_EQ(*widget("text").text, FormTextProps{});
    // A later editor's Save is a step of its own, not part of the cancelled one.
    edit("text", [](QDialog *dialog) { clickIn(dialog, "styleBold"); });
    // Two steps: the defaults that went in when the editor opened, and the saved bold.
    EXPECT_EQ(stack.count(), 2);
    stack.undo();
    // Undoing the bold leaves the created defaults, not the bare widget.
    EXPECT_EQ(widget("text").text, FormTextProps{});

    // The image widget has no image properties: opening, picking nothing and saving an
    // opacity is one step, and undoing it leaves the widget as it was.
    const FormWidgetModel image = widget("image");
    const int steps = stack.index();
    edit("image", [](QDialog *dialog) { child<QSlider>(dialog, "opacitySlider")->setValue(40); });
    ASSERT_TRUE(widget("image").image.has_value());
    // The slider counts in percent: 40 is stored as an opacity of 0.4.
    EXPECT_EQ(widget("image").image->opacity, 0.4);
    // Creating the image properties and setting the opacity make a single step, so one undo
    // removes both.
    EXPECT_EQ(stack.index(), steps + 1);
    stack.undo();
    EXPECT_EQ(widget("image"), image);
}

TEST_F(ContentEditorsTest, PickImageCopiesTheFileAndSaveStoresItsName)
{
    useTemplate();
    const QString chosen = documents.write("pictures/Logo.PNG", "picture bytes");
    // The queued path is what the platform file dialog answers when the pick button is clicked.
    platform.fileAnswers.enqueue(chosen);
    QString name;
    edit("image", [&name](QDialog *dialog) {
        auto *pick = child<QPushButton>(dialog, "pickImageButton");
        EXPECT_EQ(pick->text(), "Add Image");
        // Before any pick, the tooltip reads "(none)" in italics.
        EXPECT_EQ(child<QLabel>(dialog, "currentImageLabel")->toolTip(), "(none)");
        EXPECT_TRUE(child<QLabel>(dialog, "currentImageLabel")->font().italic());
        QTest::mouseClick(pick, Qt::LeftButton);
        // The stored asset name is read from the label's tooltip after the pick.
        name = child<QLabel>(dialog, "currentImageLabel")->toolTip();
        EXPECT_EQ(pick->text(), "Change Image");
        child<QSlider>(dialog, "opacitySlider")->setValue(50);
        EXPECT_EQ(child<QLabel>(dialog, "opacityValue")->text(), "50%");
    });
    // The copy is named img_ plus 16 digits and keeps the original extension in its original case,
    // ".PNG".
    EXPECT_TRUE(QRegularExpression("^img_\\d{16}\\.PNG$").match(name).hasMatch())
        << name.toStdString();
    // The copy goes into the folder named after the template, "Invoice A".
    EXPECT_EQ(documents.read("quillbox/templates/Invoice A/" + name), "picture bytes");
    EXPECT_EQ(widget("image").image->assetPath, name);
    EXPECT_EQ(widget("image").image->opacity, 0.5);
    EXPECT_EQ(stack.count(), 1);

    // A pick that is then cancelled leaves its copy but not the model changed.
    platform.fileAnswers.enqueue(chosen);
    edit(
        "image", [](QDialog *dialog) { clickIn(dialog, "pickImageButton"); }, "cancelButton");
    EXPECT_EQ(widget("image").image->assetPath, name);
    EXPECT_EQ(QDir(storage.formTemplatesDir + "/Invoice A").entryList(QDir::Files).size(), 2);
    // The file dialog's title follows the button, which now reads "Change Image".
    EXPECT_EQ(platform.dialogTitles.last(), "Change Image");
}

TEST_F(ContentEditorsTest, PickImageWithoutANameUsesTheTemplatesFolderAndReportsFailures)
{
    // With no template name, the copy goes straight into formTemplatesDir, not into a subfolder.
    useTemplate(std::nullopt);
    platform.fileAnswers.enqueue(documents.write("a.webp", "webp"));
    edit("image", [](QDialog *dialog) { clickIn(dialog, "pickImageButton"); });
    const QString name = widget("image").image->assetPath;
    EXPECT_TRUE(name.endsWith(".webp"));
    EXPECT_TRUE(QFileInfo::exists(storage.formTemplatesDir + "/" + name));

    // A file that cannot be read: the snack bar says why and the working copy is unchanged.
    platform.fileAnswers.enqueue(documents.filePath("gone.png"));
    QString current;
    edit("image", [&current](QDialog *dialog) {
        clickIn(dialog, "pickImageButton");
        current = child<QLabel>(dialog, "currentImageLabel")->toolTip();
    });
    // The label still shows the earlier asset after the failed pick.
    EXPECT_EQ(current, name);
    EXPECT_TRUE(snack().startsWith("Error picking image: ")) << snack().toStdString();
    EXPECT_EQ(widget("image").image->assetPath, name);

    // A picture too large for an archive would make the template impossible to export.
    const QString huge = documents.write("big.png", {});
    // One byte over 25 MiB is enough for the pick to be refused.
    ASSERT_TRUE(QFile::resize(huge, 25 * 1024 * 1024 + 1)); // sparse: nothing that large written
    platform.fileAnswers.enqueue(huge);
    edit("image", [](QDialog *dialog) { clickIn(dialog, "pickImageButton"); });
    EXPECT_EQ(snack(), "Error picking image: \"big.png\" is 25.1 MiB; a template's pictures may "
                       "be at most 25 MiB, or it could not be exported.");
    EXPECT_EQ(widget("image").image->assetPath, name);

    // Choosing nothing changes nothing and says nothing.
    const int steps = stack.count();
    // nullopt is a dialog closed without a choice; saving afterwards adds no step.
    platform.fileAnswers.enqueue(std::nullopt);
    edit("image", [](QDialog *dialog) { clickIn(dialog, "pickImageButton"); });
    EXPECT_EQ(stack.count(), steps);
}

TEST_F(ContentEditorsTest, InputEditorStoresTheTrimmedCaptionTwiceAndInputForABlankOne)
{
    useTemplate();
    const FormWidgetModel before = widget("input");
    const struct
    {
        const char *typed;
        const char *label;
        const char *shown;
    } cases[] = {{"  Amount due  ", "Amount due", "Amount due"}, {"   ", "", "Input"}};
    for (const auto &c : cases) {
        edit("input", [&c](QDialog *dialog) {
            EXPECT_EQ(dialog->objectName(), "inputEditorDialog");
            auto *caption = child<QLineEdit>(dialog, "captionField");
            // Selecting all first makes the typed text replace the caption "Total" rather than
            // extend it.
            caption->selectAll();
            QTest::keyClicks(caption, QString::fromUtf8(c.typed));
        });
        EXPECT_EQ(widget("input").input->label, c.label);
        EXPECT_EQ(widget("input").text->content, c.shown);
    }
    EXPECT_EQ(widget("input").input->inputName, "total") << "the name is never edited";
    EXPECT_EQ(widget("input").input->order, 0);

    // Styles, keyboard and a custom default, then Cancel: nothing changes.
    const FormWidgetModel saved = widget("input");
    const auto restyle = [](QDialog *dialog) {
        // The numeric chip sets the keyboard to number, which is checked after saving.
        clickIn(dialog, "numericChip");
        choose(dialog, "defaultModeCombo", "Custom");
        QTest::keyClicks(child<QLineEdit>(dialog, "customDefaultField"), "n/a");
        choose(dialog, "labelAlignmentCombo", "Center");
        clickIn(dialog, "labelStyleItalic");
        clickIn(dialog, "labelColour_fff44336");
        choose(dialog, "inputAlignmentCombo", "Right");
        clickIn(dialog, "inputStyleBold");
        child<QSlider>(dialog, "inputFontSizeSlider")->setValue(20);
        clickIn(dialog, "inputColour_ff4caf50");
    };
    // Every one of these changes is discarded by Cancel.
    edit("input", restyle, "cancelButton");
    EXPECT_EQ(widget("input"), saved);

    const int steps = stack.count();
    // Ten separate changes are saved as one step.
    edit("input", restyle);
    EXPECT_EQ(stack.count(), steps + 1);
    const FormWidgetModel &input = widget("input");
    EXPECT_EQ(input.input->keyboard, InputKeyboardType::number);
    EXPECT_EQ(input.input->defaultMode, DefaultTextMode::custom);
    EXPECT_EQ(input.input->defaultCustomText, "n/a");
    EXPECT_EQ(input.text->align, TextAlignment::center);
    EXPECT_TRUE(input.text->italic);
    EXPECT_EQ(input.text->color, 0xFFF44336u);
    EXPECT_EQ(input.input->inputTextStyle.align, TextAlignment::right);
    EXPECT_TRUE(input.input->inputTextStyle.bold);
    EXPECT_EQ(input.input->inputTextStyle.fontSize, 20);
    EXPECT_EQ(input.input->inputTextStyle.color, 0xFF4CAF50u);
    // Undoing everything covers both caption edits and the restyle, and returns the widget to its
    // state before the test.
    while (stack.canUndo())
        stack.undo();
    EXPECT_EQ(widget("input"), before);
}

TEST_F(ContentEditorsTest, CustomDefaultFieldShowsOnlyForCustomAndKeepsItsText)
{
    useTemplate();
    edit("input", [](QDialog *dialog) {
        auto *box = child<QWidget>(dialog, "customDefaultBox");
        // The default mode starts as none, so the custom text box is hidden.
        EXPECT_FALSE(box->isVisible());
        choose(dialog, "defaultModeCombo", "Custom");
        EXPECT_TRUE(box->isVisible());
        QTest::keyClicks(child<QLineEdit>(dialog, "customDefaultField"), "TBC");
        // Leaving Custom hides the box but keeps its text; "TBC" is saved along with mode none.
        choose(dialog, "defaultModeCombo", "None");
        EXPECT_FALSE(box->isVisible());
    });
    EXPECT_EQ(widget("input").input->defaultMode, DefaultTextMode::none);
    EXPECT_EQ(widget("input").input->defaultCustomText, "TBC");
}

TEST_F(ContentEditorsTest, CurrencyDropDownRules)
{
    useTemplate();
    // The locale item's text is built from the currency symbol of the current locale, so it
    // changes with the settings.
    const QString localeItem =
        env.texts().localeCurrencyOption(currencySymbolForLocale(settings->locale()));

    // The items, and a date or time default that clears and disables the choice.
    edit("input", [&](QDialog *dialog) {
        auto *currency = child<QComboBox>(dialog, "currencyCombo");
        // None, the locale item, then six symbols: 8 items in all.
        EXPECT_EQ(items(currency), (QStringList{"None", localeItem, "$", "€", "£", "¥", "₹", "₱"}));
        EXPECT_TRUE(currency->isEnabled());
        choose(dialog, "currencyCombo", "€");
        // A time default disables the currency choice and sets it back to None, which is saved as
        // mode none with an empty code.
        choose(dialog, "defaultModeCombo", "Time");
        EXPECT_FALSE(currency->isEnabled());
        EXPECT_EQ(currency->currentText(), "None");
    });
    EXPECT_EQ(widget("input").input->currencyMode, InputCurrencyMode::none);
    EXPECT_EQ(widget("input").input->currencyCode, "");
    EXPECT_EQ(widget("input").input->defaultMode, DefaultTextMode::time);

    // Stored values are shown by their symbol; one that no item stands for gets an item of its
    // own. Opening and saving never changes any of them.
    const struct
    {
        InputCurrencyMode mode;
        const char *code;
        QString shown;
        int itemCount;
    } stored[] = {
        {InputCurrencyMode::specific, "EUR", "€", 8},
        {InputCurrencyMode::specific, "£", "£", 8},
        {InputCurrencyMode::specific, "CHF", currencySymbolForCode("CHF", settings->locale()), 9},
        {InputCurrencyMode::specific, "R$", "R$", 9},
        {InputCurrencyMode::locale, "", localeItem, 8},
        {InputCurrencyMode::none, "USD", "None", 8},
    };
    for (const auto &s : stored) {
        SCOPED_TRACE(s.code);
        FormWidgetModel model = widget("input");
        // Mode none keeps the currency combo enabled, which the enabled check below relies on.
        model.input->defaultMode = DefaultTextMode::none;
        model.input->currencyMode = s.mode;
        model.input->currencyCode = QString::fromUtf8(s.code);
        ASSERT_TRUE(document->replaceWidget(model).ok());
        const int steps = stack.count();
        edit("input", [&s](QDialog *dialog) {
            auto *currency = child<QComboBox>(dialog, "currencyCombo");
            EXPECT_EQ(currency->currentText(), s.shown);
            EXPECT_EQ(currency->count(), s.itemCount);
            EXPECT_TRUE(currency->isEnabled());
        });
        // Opening and saving leaves the model equal and adds no step, even when an extra item had
        // to be added.
        EXPECT_EQ(widget("input"), model);
        EXPECT_EQ(stack.count(), steps);
    }

    // Choosing away from an unknown stored value and back to its item restores it exactly.
    FormWidgetModel real = widget("input");
    real.input->currencyMode = InputCurrencyMode::specific;
    real.input->currencyCode = "R$";
    ASSERT_TRUE(document->replaceWidget(real).ok());
    edit("input", [](QDialog *dialog) {
        // The added R$ item stays after choosing $, so choosing it again restores "R$".
        choose(dialog, "currencyCombo", "$");
        choose(dialog, "currencyCombo", "R$");
    });
    EXPECT_EQ(widget("input").input->currencyCode, "R$");
    // The locale item stores mode locale with an empty code.
    edit("input", [&](QDialog *dialog) { choose(dialog, "currencyCombo", localeItem); });
    EXPECT_EQ(widget("input").input->currencyMode, InputCurrencyMode::locale);
    EXPECT_EQ(widget("input").input->currencyCode, "");
    // ₹ is stored as the symbol itself, with mode specific.
    edit("input", [](QDialog *dialog) { choose(dialog, "currencyCombo", "₹"); });
    EXPECT_EQ(widget("input").input->currencyMode, InputCurrencyMode::specific);
    EXPECT_EQ(widget("input").input->currencyCode, "₹");
}

TEST_F(ContentEditorsTest, SignatureEditorTrimsTheLabelAndSetsThePen)
{
    useTemplate();
    const FormWidgetModel before = widget("signature");
    // Label text and pen colour are both discarded by Cancel.
    edit(
        "signature",
        [](QDialog *dialog) {
            QTest::keyClicks(child<QLineEdit>(dialog, "signatureLabelField"), "x");
            clickIn(dialog, "penColour_ff9c27b0");
        },
        "cancelButton");
    EXPECT_EQ(widget("signature"), before);

    const struct
    {
        const char *typed;
        const char *stored;
    } cases[] = {{"  Received by  ", "Received by"}, {"  ", "Signature"}};
    for (const auto &c : cases) {
        edit("signature", [&c](QDialog *dialog) {
            EXPECT_EQ(dialog->objectName(), "signatureEditorDialog");
            auto *label = child<QLineEdit>(dialog, "signatureLabelField");
            label->selectAll();
            QTest::keyClicks(label, QString::fromUtf8(c.typed));
            clickIn(dialog, "penColour_ff9c27b0");
        });
        EXPECT_EQ(widget("signature").signature->label, c.stored);
        EXPECT_EQ(widget("signature").signature->penColor, 0xFF9C27B0u);
    }
    // The signature's name and order are never edited.
    EXPECT_EQ(widget("signature").signature->name, "signature");
    EXPECT_EQ(widget("signature").signature->order, 1);
}

TEST_F(ContentEditorsTest, WidgetMenuEditContentOpensTheEditorOfTheType)
{
    useTemplate();
    // The widget menu's Edit Content item calls env.editContent, which is pointed here at the real
    // editors.
    env.editContent = [this](QWidget *parent, const QString &id) {
        showContentEditor(parent, env, id);
    };
    const struct
    {
        const char *id;
        const char *dialog;
    } cases[] = {{"text", "textEditorDialog"},
                 {"image", "imageEditorDialog"},
                 {"input", "inputEditorDialog"},
                 {"signature", "signatureEditorDialog"}};
    for (const auto &c : cases) {
        QString shown;
        // The first dialog shown is the widget menu. Its item opens the editor, so the inner
        // callback is registered before that press.
        whenDialogShows([&shown](QDialog *menu) {
            pressButton(menu, "editContentItem");
            whenDialogShows([&shown](QDialog *dialog) {
                shown = dialog->objectName();
                pressButton(dialog, "cancelButton");
            });
        });
        showWidgetMenu(current(), env, QString::fromLatin1(c.id));
        EXPECT_EQ(shown, c.dialog) << c.id;
    }
}

TEST_F(ContentEditorsTest, Screenshots)
{
    // Runs only when a screenshot folder is given in the environment.
    if (qEnvironmentVariableIsEmpty("QUILLBOX_SCREENSHOT_DIR"))
        GTEST_SKIP() << "only when screenshots are asked for";
    useTemplate();
    FormWidgetModel image = widget("image");
    image.image = FormImageProps{};
    // A long asset name shows how the image editor lays out an overlong file name.
    image.image->assetPath = "img_1718841661067160_a_rather_long_file_name_of_a_logo.png";
    ASSERT_TRUE(document->replaceWidget(image).ok());
    const AppLocale locales[] = {{"en", "", "US"}, {"ur", "", "PK"}, {"ja", "", "JP"}};
    for (const AppLocale &locale : locales) {
        ASSERT_TRUE(settings->setLocale(locale).ok());
        for (const char *id : {"text", "image", "input", "signature"}) {
            const QString name = QStringLiteral("%1_editor_%2").arg(id, locale.language);
            edit(
                id,
                [&name](QDialog *dialog) {
                    // Only the input editor has this combo. It is set to its fourth mode and
                    // activated as choose() does, so the screenshot shows that state.
                    if (auto *mode = dialog->findChild<QComboBox *>("defaultModeCombo")) {
                        mode->setCurrentIndex(3);
                        emit mode->activated(3);
                    }
                    saveScreenshot(dialog, name);
                    saveScreenshot(dialog->findChild<QWidget *>("editorContent"),
                                   name + "_content");
                },
                "cancelButton");
        }
    }
    // Goes back to English so the tests after this one do not run in Japanese.
    ASSERT_TRUE(settings->setLocale({"en", "", "US"}).ok());
}

namespace {

class FormulaEditorTest : public ContentEditorsTest
{
protected:
    // The template of ContentEditorsTest with a second input whose name needs brackets.
    void useTwoInputs()
    {
        useTemplate();
        FormModel2 model = document->model();
        // widgets[2] is the input from useTemplate, copied so the new input keeps the same shape
        // under a new id and name.
        FormWidgetModel price = model.widgets[2];
        price.id = "price";
        price.input->inputName = "Unit Price";
        price.input->label = "Unit Price";
        price.input->order = 2;
        model.widgets.push_back(price);
        // A fresh document holds the four widgets plus "Unit Price", and env is repointed to it so
        // the editors see it.
        document = std::make_unique<TemplateDocument>(model);
        env.document = document.get();
    }

    static void typeFormula(QDialog *dialog, const QString &text)
    {
        auto *field = child<QLineEdit>(dialog, "formulaField");
        // Clearing first makes each case start from an empty field.
        field->clear();
        QTest::keyClicks(field, text);
    }
};

TEST_F(FormulaEditorTest, TheLiveCheckSaysWhyAndSaveWaitsForAUsableFormula)
{
    useTwoInputs();
    const struct
    {
        const char *formula;
        const char *check;
    } cases[] = {
        {"[Unit Price] * 2 +", "⚠ The formula cannot be read at character 19."},
        {"quantity * 2", "⚠ No input is named “quantity”."},
        {"total + 1", "⚠ The formula uses its own result."},
        {"sum(1, 2", "⚠ The formula cannot be read at character 9."},
        {"round(1, 2, 3)", "⚠ “round” has the wrong number of values."},
        {"", "⚠ The formula is empty."},
    };
    const int steps = stack.count();
    edit(
        "input",
        [&](QDialog *dialog) {
            auto *section = child<QWidget>(dialog, "formulaSection");
            auto *save = child<QPushButton>(dialog, "saveButton");
            // The formula field stays hidden until "Calculated" is ticked.
            EXPECT_FALSE(child<QLineEdit>(section, "formulaField")->isVisibleTo(dialog));
            clickIn(dialog, "calculatedCheck");
            for (const auto &c : cases) {
                typeFormula(dialog, QString::fromUtf8(c.formula));
                EXPECT_EQ(child<QLabel>(dialog, "formulaCheck")->text().toStdString(), c.check)
                    << c.formula;
                // Save stays disabled for every one of these cases.
                EXPECT_FALSE(save->isEnabled()) << c.formula;
            }
            typeFormula(dialog, "[Unit Price] * 2 +");
            saveScreenshot(dialog, "input_editor_formula_error");
            // Ctrl+Enter does not save while the formula is broken, so the dialog stays open and
            // Cancel closes it.
            QTest::keyClick(dialog, Qt::Key_Return, Qt::ControlModifier);
            EXPECT_TRUE(dialog->isVisible()) << "Ctrl+Enter does not save a broken formula";
        },
        "cancelButton");
    EXPECT_EQ(stack.count(), steps);
    // The formula is still empty afterwards and no step was added.
    EXPECT_EQ(widget("input").input->formula, "");
}

TEST_F(FormulaEditorTest, CalculatedNumberingAndRequiredAreSavedAsOneUndoStep)
{
    useTwoInputs();
    const int steps = stack.count();
    edit("input", [](QDialog *dialog) {
        clickIn(dialog, "calculatedCheck");
        auto *menu = child<QMenu>(dialog, "insertInputMenu");
        QStringList names;
        for (QAction *action : menu->actions())
            names.append(action->text());
        // Only the other inputs are offered, each in brackets; "total" is this input itself.
        EXPECT_EQ(names, QStringList{"[Unit Price]"}) << "the other inputs, not this one";
        // Triggering the action inserts "[Unit Price]" into the empty formula field.
        menu->actions().value(0)->trigger();
        QTest::keyClicks(child<QLineEdit>(dialog, "formulaField"), " * 2");
        EXPECT_EQ(child<QLabel>(dialog, "formulaCheck")->text(), "✓ The formula is valid.");
        EXPECT_TRUE(child<QPushButton>(dialog, "saveButton")->isEnabled());
        QTest::keyClicks(child<QLineEdit>(dialog, "numberingField"), "INV-{0000}");
        clickIn(dialog, "requiredCheck");
    });
    // The formula, the numbering pattern and the required flag are saved as one step.
    EXPECT_EQ(stack.count(), steps + 1);
    EXPECT_EQ(widget("input").input->formula, "[Unit Price] * 2");
    EXPECT_EQ(widget("input").input->numbering, "INV-{0000}");
    EXPECT_TRUE(widget("input").input->required);

    // A single undo reverts both the formula and the required flag.
    stack.undo();
    EXPECT_EQ(widget("input").input->formula, "");
    EXPECT_FALSE(widget("input").input->required);
    stack.redo();

    // Unticking "Calculated" makes the input typed again, whatever the field holds.
    edit("input", [](QDialog *dialog) {
        EXPECT_EQ(child<QLineEdit>(dialog, "formulaField")->text(), "[Unit Price] * 2");
        // Unticking "Calculated" saves an empty formula even though the field still holds the
        // text. Required is ticked off too, and the numbering pattern stays.
        clickIn(dialog, "calculatedCheck");
        clickIn(dialog, "requiredCheck");
    });
    EXPECT_EQ(widget("input").input->formula, "");
    EXPECT_FALSE(widget("input").input->required);
    EXPECT_EQ(widget("input").input->numbering, "INV-{0000}");
}

TEST_F(FormulaEditorTest, NumberingChecksItsPatternAndSetsTheNextNumber)
{
    useTwoInputs();
    // The counter is keyed by template name and input name, here "Invoice A" and "total".
    const CounterKey key{"Invoice A", widget("input").input->inputName};
    edit("input", [](QDialog *dialog) {
        auto *pattern = child<QLineEdit>(dialog, "numberingField");
        auto *check = child<QLabel>(dialog, "numberingCheck");
        auto *save = child<QPushButton>(dialog, "saveButton");
        // The next-number field is hidden while there is no valid pattern.
        EXPECT_FALSE(child<QSpinBox>(dialog, "nextNumberField")->isVisibleTo(dialog));
        QTest::keyClicks(pattern, "INV-{0a}");
        EXPECT_FALSE(save->isEnabled());
        // An invalid pattern disables Save, and the check suggests the valid form INV-{0000}.
        EXPECT_TRUE(check->text().contains("INV-{0000}")) << check->text().toStdString();
        pattern->clear();
        QTest::keyClicks(pattern, "INV-{0000}");
        EXPECT_TRUE(save->isEnabled());
        // A fresh counter gives 1 as the next number, filled into four digits as INV-0001.
        EXPECT_EQ(check->text(), "INV-0001 (next)");
        auto *next = child<QSpinBox>(dialog, "nextNumberField");
        next->selectAll();
        QTest::keyClicks(next, "42");
        // Typing 42 updates the preview straight away.
        EXPECT_EQ(check->text(), "INV-0042 (next)");
    });
    EXPECT_EQ(widget("input").input->numbering, "INV-{0000}");
    // Saving writes 42 to the counter, so peekNext returns it as the next number.
    EXPECT_EQ(*DocketCounters(storage.quillboxDir).peekNext(key), 42);
}

} // namespace
