// Saving a template from the designer and ordering its inputs, through the real dialogs and
// pages: what lands on disk, what the designer edits afterwards, and what undo offers.

#include "core/storage/stored_pictures.h"
#include "designer_save_fixture.h"

using namespace quillbox;
using namespace designer_save;

TEST_F(DesignerSaveTest, FirstSaveGathersImagesAndLeavingStillAsks)
{
    // Loose files in the templates root: two pictures the template uses, one it does not, and a
    // text file.
    documents.write("quillbox/templates/img_1.png", "one");
    documents.write("quillbox/templates/img_2.png", "two");
    documents.write("quillbox/templates/img_loose.jpg", "left over");
    documents.write("quillbox/templates/notes.txt", "not an image");
    // Stored here by an earlier designer: the first save may sweep it.
    ASSERT_TRUE(noteStoredPicture(documents.filePath("quillbox/templates"), "img_loose.jpg").ok());
    // A new template; the size prompt is cancelled, so the default size is kept.
    DesignerPage *page = open(std::nullopt);
    // Pushed straight onto the undo stack, as an edit on the canvas would be.
    for (const FormWidgetModel &widget :
         {picture("p1", "img_1.png", 200), picture("p2", "img_2.png", 400)})
        undo().push(new AddWidgetCommand(&page->document(), widget));
    // The task bar tells windows apart: the title names the template and marks unsaved changes.
    EXPECT_TRUE(app->windowTitle().endsWith("[*] \u2014 Quillbox"))
        << app->windowTitle().toStdString();
    EXPECT_TRUE(app->isWindowModified());

    // The name offered and the title are read before the name is typed; the spaces around the
    // typed name are trimmed, as the window title shows.
    QString offered;
    QString title;
    saveWith([&](QDialog *dialog) {
        offered = dialog->findChild<QLineEdit *>("textField")->text();
        title = dialog->findChild<QLabel *>("textDialogTitle")->text();
        answerName(dialog, "  Invoice 2  ");
    });
    // A new template is offered "form_" followed by 13 digits.
    EXPECT_TRUE(QRegularExpression("^form_\\d{13}$").match(offered).hasMatch())
        << offered.toStdString();
    EXPECT_EQ(title, "Save Form");
    EXPECT_EQ(snack(), "Form saved.");
    EXPECT_EQ(app->windowTitle(), "Invoice 2[*] \u2014 Quillbox");
    EXPECT_FALSE(app->isWindowModified());

    const FormModel2 written = readFormModelFile(templateFile("Invoice 2/Invoice 2.json")).value();
    EXPECT_EQ(written.name, "Invoice 2");
    EXPECT_EQ(model(), written) << "the designer edits what was read back";
    // The pictures are copied into the template's folder; the originals in the root remain.
    for (const char *copy : {"Invoice 2/img_1.png", "Invoice 2/img_2.png", "img_1.png"})
        EXPECT_TRUE(QFileInfo::exists(templateFile(copy))) << copy;
    // img_loose.jpg was noted as stored and no widget uses it, so the first save removes it;
    // notes.txt is not an image and stays.
    EXPECT_FALSE(QFileInfo::exists(templateFile("img_loose.jpg")));
    EXPECT_TRUE(QFileInfo::exists(templateFile("notes.txt"))) << "only images are swept";

    // The undo stack is clean after a save, yet leaving still asks; Leave then deletes nothing
    // the saved template uses.
    EXPECT_TRUE(undo().isClean());
    bool asked = false;
    whenDialogShows([&asked](QDialog *dialog) {
        asked = true;
        pressButton(dialog, "cancelButton");
    });
    // Cancel keeps the page: requestPop() returns false.
    EXPECT_FALSE(app->pages()->requestPop());
    EXPECT_TRUE(asked);
    whenDialogShows([](QDialog *dialog) { pressButton(dialog, "confirmButton"); });
    EXPECT_TRUE(app->pages()->requestPop());
    EXPECT_TRUE(QFileInfo::exists(templateFile("Invoice 2/img_1.png")));
}

TEST_F(DesignerSaveTest, UnsafeNamesKeepTheDialogOpenAndPrecedentsAreRefusedInAnyCase)
{
    // Kept to prove afterwards that the precedent file was not rewritten.
    const QByteArray invoice = documents.read("quillbox/templates/zInvoice/zInvoice.json");
    open(std::nullopt);
    undo().push(
        new AddWidgetCommand(&designer()->document(), field("a", FormWidgetType::input, 300)));

    // Each typed name comes with a word its error message must contain, compared without regard to
    // case.
    const struct
    {
        const char *typed;
        const char *reason;
    } refused[] = {
        {"../x", "characters"}, {"a\\b", "characters"}, {"..", "."},
        {".json", "empty"},     {"CON", "CON"},         {"name.", "end"},
    };
    QStringList reasons;
    QString precedentTitle;
    QString precedentMessage;
    // Every refused name is tried in the same dialog: each press leaves the dialog and its error
    // visible.
    saveWith([&](QDialog *dialog) {
        auto *error = dialog->findChild<QLabel *>("textDialogError");
        for (const auto &name : refused) {
            dialog->findChild<QLineEdit *>("textField")->setText(name.typed);
            pressButton(dialog, "okButton");
            EXPECT_TRUE(dialog->isVisible()) << name.typed;
            EXPECT_TRUE(error->isVisible()) << name.typed;
            reasons.append(error->text());
        }
        // The precedent's own dialog comes once the name dialog closed.
        whenDialogShows([&](QDialog *refusal) {
            EXPECT_EQ(refusal->objectName(), "precedentRefusalDialog");
            precedentTitle = refusal->findChild<QLabel *>("dialogTitle")->text();
            precedentMessage = refusal->findChild<QLabel *>("dialogMessage")->text();
            pressButton(refusal, "okButton");
        });
        // Differs from zInvoice only in case and the .json ending, yet it is refused as that
        // precedent; the message names it without the ending.
        answerName(dialog, "zINVOICE.Json");
    });
    ASSERT_EQ(reasons.size(), int(std::size(refused)));
    for (int i = 0; i < reasons.size(); ++i)
        EXPECT_TRUE(reasons[i].contains(refused[i].reason, Qt::CaseInsensitive))
            << refused[i].typed << ": " << reasons[i].toStdString();
    EXPECT_EQ(precedentTitle, "Cannot overwrite a precedent template");
    EXPECT_EQ(precedentMessage, "\"zINVOICE\" is a built-in precedent template. Please save "
                                "your changes under a different name.");
    EXPECT_EQ(documents.read("quillbox/templates/zInvoice/zInvoice.json"), invoice);
    // "../x" was refused, so nothing appeared outside the templates folder.
    EXPECT_FALSE(QFileInfo::exists(storage.quillboxDir + "/x"));
    // No save happened: no name is set, undo is not clean, and no snack was shown.
    EXPECT_FALSE(model().name.has_value());
    EXPECT_FALSE(undo().isClean());
    EXPECT_EQ(snack(), "");
}

TEST_F(DesignerSaveTest, OverwriteIsAskedDeclinedWritesNothingAndANewNameCopies)
{
    FormModel2 shop = FormModel2::defaultForm(QStringLiteral("Shop"));
    // One picture widget, logo at centerY 200, whose file sits in the template folder.
    shop.widgets = {picture("logo", "logo.png", 200)};
    documents.write("quillbox/templates/Shop/Shop.json", shop.toJsonString().toUtf8());
    documents.write("quillbox/templates/Shop/logo.png", "logo");
    // A picture no widget names, and a file inside a subfolder; saving over the template treats
    // the two differently.
    documents.write("quillbox/templates/Shop/stale.png", "no widget names it");
    documents.write("quillbox/templates/Shop/keep/inner.txt", "a subfolder stays");
    const QByteArray before = documents.read("quillbox/templates/Shop/Shop.json");
    DesignerPage *page = open(shop);
    // With resize mode on logo, the Down key nudges it by 1: centerY goes from 200 to 201, as the
    // read-back after the confirmed save shows.
    ResizeModeMarker::instance().set("logo");
    key(page->canvas(), Qt::Key_Down);

    // Its own name: the folder is not empty, so the question comes; declining writes nothing.
    QString offered;
    QString question;
    saveWith([&](QDialog *dialog) {
        offered = dialog->findChild<QLineEdit *>("textField")->text();
        whenDialogShows([&question](QDialog *overwrite) {
            question = overwrite->findChild<QLabel *>("questionTitle")->text();
            pressButton(overwrite, "cancelButton");
        });
        // Keeps the offered name "Shop", so the overwrite question follows.
        pressButton(dialog, "okButton");
    });
    EXPECT_EQ(offered, "Shop");
    EXPECT_EQ(question, "Overwrite existing template?");
    EXPECT_EQ(documents.read("quillbox/templates/Shop/Shop.json"), before);
    EXPECT_TRUE(documents.exists("quillbox/templates/Shop/stale.png"));
    // Declining wrote nothing, so the edit still counts as unsaved.
    EXPECT_FALSE(undo().isClean());

    // Confirmed: written, and what the template does not name is gone (not the subfolder).
    saveWith([](QDialog *dialog) {
        whenDialogShows([](QDialog *overwrite) { pressButton(overwrite, "confirmButton"); });
        pressButton(dialog, "okButton");
    });
    EXPECT_EQ(snack(), "Form saved.");
    EXPECT_EQ(readFormModelFile(templateFile("Shop/Shop.json")).value().widgets[0].centerY, 201);
    EXPECT_FALSE(documents.exists("quillbox/templates/Shop/stale.png"));
    EXPECT_TRUE(documents.exists("quillbox/templates/Shop/keep/inner.txt"));
    EXPECT_TRUE(undo().isClean());

    // Another name: a new folder with its own copy, the old one untouched; the dialog still
    // offers the name the page was opened with.
    saveWith([](QDialog *dialog) { answerName(dialog, "Shop 2"); });
    EXPECT_EQ(documents.read("quillbox/templates/Shop 2/logo.png"), "logo");
    EXPECT_TRUE(documents.exists("quillbox/templates/Shop/Shop.json"));
    EXPECT_EQ(model().name, "Shop 2");
    saveWith([&offered](QDialog *dialog) {
        offered = dialog->findChild<QLineEdit *>("textField")->text();
        pressButton(dialog, "cancelButton");
    });
    // After saving as "Shop 2" the dialog still offers "Shop".
    EXPECT_EQ(offered, "Shop");

    // A failure is reported and leaves the page as it was.
    documents.write("quillbox/templates/Blocked", "a file where the folder would go");
    saveWith([](QDialog *dialog) {
        // An overwrite question, if one comes, is confirmed, so the failure comes from writing,
        // not from declining.
        whenDialogShows([](QDialog *overwrite) { pressButton(overwrite, "confirmButton"); });
        answerName(dialog, "Blocked");
    });
    EXPECT_TRUE(snack().startsWith("Error saving form: ")) << snack().toStdString();
    // After the failure the page keeps the name of its last good save.
    EXPECT_EQ(model().name, "Shop 2");
}

TEST_F(DesignerSaveTest, OrderPageMovesRowsByHandleOrKeysAndSavesOneUndoStep)
{
    // Four widgets with orders 0 to 3 and a picture without any order; the row text falls back
    // from label to inputName to "Signature" or "Input".
    FormModel2 form = FormModel2::defaultForm(QStringLiteral("Shop"));
    FormWidgetModel customer = field("a", FormWidgetType::input, 100);
    customer.input->label = "Customer";
    customer.input->order = 0;
    FormWidgetModel quantity = field("b", FormWidgetType::input, 300);
    quantity.input->inputName = "qty";
    quantity.input->order = 1;
    FormWidgetModel signature = field("c", FormWidgetType::signature, 500);
    signature.signature->label.clear();
    signature.signature->name.clear();
    signature.signature->order = 2;
    FormWidgetModel blank = field("d", FormWidgetType::input, 700);
    blank.input->order = 3;
    form.widgets = {customer, quantity, signature, blank, picture("p", "p.png", 900)};
    DesignerPage *page = open(form);
    // Collects the orders in widget order, skipping widgets that have none, such as the picture.
    const auto orders = [this] {
        std::vector<std::int64_t> found;
        for (const FormWidgetModel &widget : model().widgets) {
            if (const std::optional<std::int64_t> order = orderOf(widget))
                found.push_back(*order);
        }
        return found;
    };

    OrderInputsPage *order = openOrderPage();
    ASSERT_NE(order, nullptr);
    EXPECT_EQ(app->appBar()->findChild<QLabel *>("appBarTitle")->text(), "Order Inputs");
    EXPECT_EQ(rowTexts(order), QStringList({"Customer", "qty", "Signature", "Input"}));
    EXPECT_NE(rowCard(order, 2)->findChild<QLabel *>("signatureIcon"), nullptr);

    // Pressing a row outside its handle and moving does nothing; the handle drags it below
    // the last row.
    QWidget *list = rowCard(order, 0)->parentWidget();
    // Press and release on the card at x 10, outside the handle, move nothing.
    QTest::mousePress(rowCard(order, 0), Qt::LeftButton, {}, {10, 10});
    QTest::mouseRelease(rowCard(order, 0), Qt::LeftButton, {}, {10, 200});
    EXPECT_EQ(order->orderedIds(), (std::vector<QString>{"a", "b", "c", "d"}));
    // Dropped 4 pixels below the last row's bottom: a moves to the end.
    dragHandle(rowCard(order, 0), list, rowCard(order, 3)->geometry().bottom() + 4);
    EXPECT_EQ(order->orderedIds(), (std::vector<QString>{"b", "c", "d", "a"}));
    // Back up between the first two.
    dragHandle(rowCard(order, 3), list, rowCard(order, 1)->geometry().top() - 2);
    EXPECT_EQ(order->orderedIds(), (std::vector<QString>{"b", "a", "c", "d"}));
    click(order, "saveButton");
    ASSERT_EQ(current(), page);
    // The save rewrites the orders from the row positions: a becomes 1 and b becomes 0.
    EXPECT_EQ(orders(), (std::vector<std::int64_t>{1, 0, 2, 3}));
    // The whole reordering is one undo step, and undoing it restores 0 to 3.
    ASSERT_EQ(undo().count(), 1);
    undo().undo();
    EXPECT_EQ(orders(), (std::vector<std::int64_t>{0, 1, 2, 3}));

    // Keys on the focused row; Cancel keeps the orders.
    order = openOrderPage();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rowCard(order, 0)->hasFocus(); }));
    // Alt+Up on the first row has nowhere to go.
    key(rowCard(order, 0), Qt::Key_Up, Qt::AltModifier); // the first row stays first
    // Focus follows the moved row, so the focused widget receives the next keys: two Alt+Down move
    // a from index 0 to index 2.
    key(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    key(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(order->orderedIds(), (std::vector<QString>{"b", "c", "a", "d"}));
    EXPECT_TRUE(rowCard(order, 2)->hasFocus()) << "focus follows the moved row";
    // Cancel returns to the designer and writes no order.
    click(order, "cancelButton");
    ASSERT_EQ(current(), page);
    EXPECT_EQ(orders(), (std::vector<std::int64_t>{0, 1, 2, 3}));

    // Saving the order as it was adds no step.
    const int steps = undo().count();
    order = openOrderPage();
    click(order, "saveButton");
    ASSERT_EQ(current(), page);
    EXPECT_EQ(undo().count(), steps);
}

TEST_F(DesignerSaveTest, OrderPageOfATemplateWithoutFieldsSaysSo)
{
    FormModel2 form = FormModel2::defaultForm(QStringLiteral("Shop"));
    form.widgets = {picture("p", "p.png", 300)};
    DesignerPage *page = open(form);
    OrderInputsPage *order = openOrderPage();
    ASSERT_NE(order, nullptr);
    auto *empty = order->findChild<QLabel *>("noInputsText");
    ASSERT_NE(empty, nullptr);
    // No input or signature widget, so the page shows this text instead of rows.
    EXPECT_EQ(empty->text(), "No inputs or signatures in this template.");
    EXPECT_TRUE(order->findChildren<QFrame *>("orderInputRow").isEmpty());
    // Saving with no rows returns to the designer and pushes no undo step.
    click(order, "saveButton");
    EXPECT_EQ(current(), page);
    EXPECT_EQ(undo().count(), 0);
}

TEST_F(DesignerSaveTest, PreviewDrawsWhatASubmittedDocketPrints)
{
    FormModel2 form = FormModel2::defaultForm(QStringLiteral("Shop"));
    FormWidgetModel heading = FormWidgetModel::textWidget("t", 320, 100);
    heading.text->content = "Heading";
    heading.style = FormWidgetStyle{}; // border width 0: a docket prints a hairline
    FormWidgetModel customer = field("a", FormWidgetType::input, 300);
    customer.input->label = "Customer";
    form.widgets = {heading, customer, field("s", FormWidgetType::signature, 500)};
    open(form);
    // Triggering the designer's preview action opens the preview page.
    designer()->findChild<QAction *>("previewAction")->trigger();
    auto *preview = page<FormPreviewPage>();
    ASSERT_NE(preview, nullptr);
    const PageRenderer *shown = preview->findChild<PageView *>()->renderer();
    ASSERT_NE(shown, nullptr);

    // The same template as a docket in which "Sample Text" was typed.
    FormModel2 typed = form;
    typed.widgets[1].input->editableValue = "Sample Text";
    RenderOptions docketOptions;
    docketOptions.locale = settings->locale();
    // The same now as the preview, so any date or time drawn is identical.
    docketOptions.now = shown->options().now;
    const PageRenderer docket(storage, typed, docketOptions);
    const auto paint = [](const PageRenderer &renderer) {
        // Four pixels larger than the page and transparent, so marks drawn just past the page edge
        // are compared as well.
        QImage image(renderer.pageSize() + QSize(4, 4), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.paintPage(painter);
        return image;
    };
    // Pixel for pixel, the preview equals the docket with "Sample Text" typed.
    EXPECT_EQ(paint(*shown), paint(docket));
}

// Pictures for people to look at (written only when QUILLBOX_SCREENSHOT_DIR is set).
TEST_F(DesignerSaveTest, Screenshots)
{
    FormModel2 form = FormModel2::defaultForm(QStringLiteral("Shop"));
    FormWidgetModel customer = field("a", FormWidgetType::input, 100);
    customer.input->label = "Customer name";
    FormWidgetModel signature = field("b", FormWidgetType::signature, 300);
    form.widgets = {customer, signature, field("c", FormWidgetType::input, 500)};
    for (const QString language : {"en", "ur", "ja"}) {
        // "en" keeps the locale already chosen; the other two switch before the page opens.
        if (language == "ur")
            chooseLocale(QStringLiteral("اردو (پاکستان)"));
        else if (language == "ja")
            chooseLocale(QStringLiteral("日本語 (日本)"));
        open(form);
        // The controls are shown for the screenshot, then dismissed with their tip button.
        designer()->showControls();
        saveScreenshot(app.get(), "designer_controls_" + language);
        click(current()->findChild<QWidget *>("controlsOverlay"), "tipDismissButton");
        saveWith([language](QDialog *dialog) {
            // "../x" is refused, so the screenshot shows the error; Cancel then closes the dialog.
            dialog->findChild<QLineEdit *>("textField")->setText("../x");
            pressButton(dialog, "okButton");
            saveScreenshot(dialog, "save_name_dialog_" + language);
            pressButton(dialog, "cancelButton");
        });
        OrderInputsPage *order = openOrderPage();
        ASSERT_NE(order, nullptr);
        // The window is made active before a row takes focus, so the shot shows the focused row.
        app->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.get()));
        rowCard(order, 1)->setFocus();
        saveScreenshot(app.get(), "order_inputs_" + language);
        click(order, "cancelButton");
        // Popping the designer returns to the home page, so each language starts from there.
        app->pages()->pop();
        ASSERT_NE(page<HomePageMenu>(), nullptr);
    }
}
