// A template made from nothing and used: designed, edited, saved, reopened from the template
// list, started as a docket, filled, signed and submitted; the stored image is checked.

#include "core/format/definition_file.h"
#include "edit/widget_commands.h"
#include "support/app_test.h"
#include "ui/designer/canvas/designer_canvas.h"
#include "ui/designer/canvas/placed_widget_item.h"
#include "ui/designer/designer_page.h"
#include "ui/docket/docket_list_pages.h"
#include "ui/docket/fill_docket_page.h"
#include "ui/docket/input_editors.h"
#include "ui/docket/signature_pad.h"
#include "ui/home/edit_existing_form_page.h"

#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSlider>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// Fixture for one long user path through designer, list and docket; it answers dialogs through
// queued handlers and measures the stored image.
class TemplatePathTest : public AppTest
{
protected:
    // Stores the designer's controlsDismissedKey as true before any page opens, so the designer
    // starts in the state that flag describes; a failed store write fails SetUp.
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(platform.store.setBoolean(DesignerPage::controlsDismissedKey, true).ok());
    }

    // The dialog answers of a step are all used before the next step starts.
    void settle()
    {
        // Pending answers are looked up as QTimer children of the application named dialogAnswer;
        // the step is over when none remain and no modal widget is active.
        ASSERT_TRUE(QTest::qWaitFor([] {
            return qApp->findChildren<QTimer *>(QStringLiteral("dialogAnswer")).isEmpty() &&
                   QApplication::activeModalWidget() == nullptr;
        }));
    }

    void addThroughPicker(const char *typeButton)
    {
        // The answer is queued before the click because the picker dialog opens from inside that
        // click.
        whenDialogShows([typeButton](QDialog *dialog) { pressButton(dialog, typeButton); });
        click(current(), "addWidgetButton");
        settle();
    }

    // Counts pixels darker than `level` inside `box` (page units, drawn at twice the size).
    static int darkPixels(const QImage &image, QRectF box, int level = 100)
    {
        int dark = 0;
        // Page units are doubled to pixels: inside(320, 100) is (268, 68, 104, 64), which becomes
        // pixels (536, 136) sized 208 by 128. QRect's bottom and right are inclusive, so the loops
        // visit exactly width times height pixels.
        const QRect pixels = QRectF(box.topLeft() * 2, box.size() * 2).toRect();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
            for (int x = pixels.left(); x <= pixels.right(); ++x) {
                // qGray below the level counts as ink; a level of 250 also catches light grey.
                if (qGray(image.pixel(x, y)) < level)
                    ++dark;
            }
        }
        return dark;
    }

    // The inside of a 120 by 80 box centred on (x, y), clear of its frame.
    static QRectF inside(double x, double y) { return {x - 52, y - 32, 104, 64}; }
};

} // namespace

TEST_F(TemplatePathTest, NewTemplateSavedReopenedFilledAndSubmitted)
{
    // The logo the user will pick, somewhere outside the program's folders.
    QImage logo(40, 40, QImage::Format_ARGB32);
    // A solid colour, so the docket's pixel at the image widget's centre can be compared to it
    // exactly.
    logo.fill(QColor(220, 20, 20));
    const QString logoFile = documents.filePath("Pictures/logo.png");
    QDir().mkpath(documents.filePath("Pictures"));
    ASSERT_TRUE(logo.save(logoFile));

    // The create dialog is answered with selectButton before the menu click that opens it.
    whenDialogShows([](QDialog *dialog) { pressButton(dialog, "selectButton"); });
    click(current(), "templateMenuButton");
    click(current(), "createTemplateButton");
    settle();
    auto *designer = page<DesignerPage>();
    ASSERT_NE(designer, nullptr);
    // The order matters: later code indexes widgets 0 text, 1 input, 2 image, 3 signature.
    for (const char *type : {"addWidgetTypeText", "addWidgetTypeInput", "addWidgetTypeImage",
                             "addWidgetTypeSignature"})
        addThroughPicker(type);
    ASSERT_EQ(designer->document().model().widgets.size(), 4u);

    // Each widget placed on its own row (as a drag does it), then its content edited in its
    // own editor, opened from the widget menu that a double click shows.
    const double rows[] = {100, 300, 500, 700};
    // Only centerY changes, to rows 100, 300, 500 and 700; each move is one ReplaceWidgetCommand
    // pushed on the designer's undo stack.
    std::vector<FormWidgetModel> edited = designer->document().model().widgets;
    for (size_t i = 0; i < edited.size(); ++i) {
        edited[i].centerY = rows[i];
        designer->undoStack().push(new ReplaceWidgetCommand(&designer->document(), edited[i]));
    }
    // The image editor's file pick takes its answer from this queue; one entry suffices because
    // only the image editor picks a file.
    platform.fileAnswers.enqueue(logoFile);
    for (const FormWidgetModel &widget : edited) {
        // The editors are told apart by which field they contain; the image editor has none of the
        // three, so it falls to the last branch.
        const auto edit = [](QDialog *dialog) {
            if (auto *content = dialog->findChild<QPlainTextEdit *>("contentField")) {
                content->setPlainText("ACME");
                pressButton(dialog, "styleBold");
                dialog->findChild<QSlider *>("fontSizeSlider")->setValue(30);
            } else if (auto *caption = dialog->findChild<QLineEdit *>("captionField")) {
                caption->setText("Customer");
            } else if (auto *label = dialog->findChild<QLineEdit *>("signatureLabelField")) {
                label->setText("Approved by");
            } else {
                pressButton(dialog, "pickImageButton");
            }
            pressButton(dialog, "saveButton");
        };
        // The editor's handler is registered inside the menu's handler because the editor opens
        // from inside the menu's button press.
        whenDialogShows([edit](QDialog *menu) {
            whenDialogShows(edit);
            pressButton(menu, "editContentItem");
        });
        DesignerCanvas *canvas = designer->canvas();
        // Centring first keeps the widget's point inside the viewport before it is mapped.
        canvas->centerOn(canvas->itemFor(widget.id));
        const QPointF at = canvas->viewportPoint({widget.centerX, widget.centerY});
        // Press, release, double-click, release is the sequence a real double click sends; buttons
        // stay held on press and double-click and are released otherwise.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                  QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
            const bool down = type != QEvent::MouseButtonRelease;
            QMouseEvent event(type, at, canvas->viewport()->mapToGlobal(at), Qt::LeftButton,
                              down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(canvas->viewport(), &event);
        }
        settle();
    }
    edited = designer->document().model().widgets;
    EXPECT_EQ(edited[0].text->content, "ACME");
    EXPECT_EQ(edited[1].input->label, "Customer");
    EXPECT_EQ(edited[3].signature->label, "Approved by");
    ASSERT_TRUE(edited[2].image.has_value());
    const QString logoName = edited[2].image->assetPath;
    EXPECT_TRUE(QFileInfo::exists(storage.formTemplatesDir + "/" + logoName))
        << "a picked logo lies in the templates folder until the first save";
    // The ids are kept because the docket page names its cards "inputCard_" and "signatureCard_"
    // plus the widget id.
    const QString inputId = edited[1].id;
    const QString signatureId = edited[3].id;

    // The name typed here decides the folder and file, Path Test/Path Test.json; the logo must be
    // copied there on save.
    whenDialogShows([](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("textField")->setText("Path Test");
        pressButton(dialog, "okButton");
    });
    designer->findChild<QAction *>("saveTemplateAction")->trigger();
    settle();
    EXPECT_EQ(snack(), "Form saved.");
    const QString file = storage.formTemplatesDir + "/Path Test/Path Test.json";
    const FormModel2 saved = readFormModelFile(file).value();
    EXPECT_EQ(saved.widgets.size(), 4u);
    EXPECT_TRUE(QFileInfo::exists(storage.formTemplatesDir + "/Path Test/" + logoName));
    whenDialogShows([](QDialog *dialog) { pressButton(dialog, "confirmButton"); });
    // Leaving asks even after a save; confirming returns to the template menu.
    ASSERT_TRUE(app->pages()->requestPop()) << "Leave, asked even after a save";

    // Reopened from the list, the designer shows exactly the saved template.
    click(current(), "editTemplateButton");
    auto *list = page<EditExistingFormPage>();
    ASSERT_NE(list, nullptr);
    // The list loads on a worker, so the card is looked for only after loading ends.
    ASSERT_TRUE(QTest::qWaitFor([list] { return !list->isLoading(); }));
    QWidget *card = list->findChild<QWidget *>("card_Path Test");
    ASSERT_NE(card, nullptr);
    click(card, "openButton");
    ASSERT_NE(page<DesignerPage>(), nullptr);
    // The reopened model must equal the one read from disk, so the save round-trips every field.
    EXPECT_EQ(page<DesignerPage>()->document().model(), saved);
    whenDialogShows([](QDialog *dialog) { pressButton(dialog, "confirmButton"); });
    ASSERT_TRUE(app->pages()->requestPop());
    settle();
    // Back to the home menu, where the dockets menu is reached from.
    app->pages()->popToFirst();

    // A docket from it: the customer typed, the signature drawn and locked, submitted.
    click(current(), "docketsMenuButton");
    click(current(), "createNewDocketButton");
    QWidget *useCard = current()->findChild<QWidget *>("card_Path Test");
    ASSERT_NE(useCard, nullptr);
    // The new docket is started from the template just saved, found by its card name.
    click(useCard, "useButton");
    auto *fill = page<FillDocketPage>();
    ASSERT_NE(fill, nullptr);
    auto *customer =
        current()->findChild<QWidget *>("inputCard_" + inputId)->findChild<InputTextField *>();
    ASSERT_NE(customer, nullptr);
    QTest::keyClicks(customer, "Jane");
    drawSignature(current()->findChild<SignaturePad *>());
    click(current()->findChild<QWidget *>("signatureCard_" + signatureId), "saveLockButton");
    EXPECT_EQ(snack(), "Signature saved/locked.");
    // The docket is named "path", so its image is stored as path.png in the complete-forms folder.
    whenDialogShows([](QDialog *dialog) {
        dialog->findChild<QLineEdit *>("textField")->setText("path");
        pressButton(dialog, "okButton");
    });
    click(fill, "saveFormButton");
    // Submitting returns to the home menu asynchronously, so the check polls for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return page<HomePageMenu>() != nullptr; }));

    QImage docket(storage.completeFormsDir + "/path.png");
    ASSERT_FALSE(docket.isNull());
    // The stored image is twice the 640 by 1180 page.
    EXPECT_EQ(docket.size(), QSize(2 * 640, 2 * 1180));
    // Pixel (640, 1000) is the image widget's centre (320, 500) doubled; it must hold the logo
    // colour unchanged.
    EXPECT_EQ(QColor(docket.pixel(2 * 320, 2 * 500)), QColor(220, 20, 20)) << "the logo";
    EXPECT_GT(darkPixels(docket, inside(320, 100)), 100) << "ACME in bold";
    // A 100 by 18 strip around the input's row at y 300, where the typed value is drawn under its
    // caption.
    EXPECT_GT(darkPixels(docket, {265, 292, 100, 18}), 20) << "the typed value under its caption";
    EXPECT_GT(darkPixels(docket, inside(320, 700)), 30) << "the signature";
    // Nothing but white between the boxes.
    EXPECT_EQ(darkPixels(docket, {200, 145, 240, 110}, 250), 0);
}
