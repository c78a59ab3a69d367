// The picture files of a template being designed: a save keeps what undo can bring back, and
// leaving or closing the designer removes the copies no stored template refers to.

#include "designer_save_fixture.h"
#include "ui/designer/canvas/designer_selection.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>

using namespace quillbox;
using namespace designer_save;

namespace {

class DesignerPicturesTest : public DesignerSaveTest
{
protected:
    // A real picture, so the canvas draws it (a missing one shows "Missing image").
    void writePicture(const QString &relative)
    {
        QImage picture(40, 40, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QDir().mkpath(QFileInfo(templateFile(relative)).path());
        ASSERT_TRUE(picture.save(templateFile(relative), "PNG"));
    }

    QStringList filesOf(const QString &folder) const
    {
        return QDir(templateFile(folder)).entryList(QDir::Files, QDir::Name);
    }

    // True when the widget's picture is on the canvas: red at the middle of its box.
    bool drawsPicture(const QString &widgetId) const
    {
        DesignerCanvas *canvas = designer()->canvas();
        const FormWidgetModel *widget = designer()->document().widget(widgetId);
        if (!widget)
            return false;
        const QPoint at =
            canvas->viewportPoint(QPointF(widget->centerX, widget->centerY)).toPoint();
        return canvas->viewport()->grab().toImage().pixelColor(at) == QColor(Qt::red);
    }

    void select(const QStringList &ids) { designer()->canvas()->selection().set(ids); }

    // Ctrl+S as `name`, confirming the overwrite question that an existing template brings.
    void saveAs(const QString &name, bool exists)
    {
        saveWith([name, exists](QDialog *dialog) {
            if (exists)
                whenDialogShows(
                    [](QDialog *overwrite) { pressButton(overwrite, "confirmButton"); });
            answerName(dialog, name);
        });
        EXPECT_EQ(snack(), "Form saved.");
    }

    void leave()
    {
        whenDialogShows([](QDialog *dialog) { pressButton(dialog, "confirmButton"); });
        EXPECT_TRUE(app->pages()->requestPop());
    }

    static FormModel2 shop()
    {
        FormModel2 model = FormModel2::defaultForm(QStringLiteral("Shop"));
        model.widgets = {picture("logo", "logo.png", 300),
                         FormWidgetModel::textWidget("title", 320, 100)};
        return model;
    }

    void writeShop()
    {
        documents.write("quillbox/templates/Shop/Shop.json", shop().toJsonString().toUtf8());
        writePicture("Shop/logo.png");
    }
};

} // namespace

TEST_F(DesignerPicturesTest, UndoAfterASaveBringsThePictureBackDrawn)
{
    const struct
    {
        const char *label;
        bool existing;     // the Shop template, or a new one with a loose picture
        const char *saved; // the name it is saved under
    } cases[] = {{"the template's own folder", true, "Shop"},
                 {"a first save gathering loose pictures", false, "Fresh"}};
    for (const auto &start : cases) {
        SCOPED_TRACE(start.label);
        QString pictureName = QStringLiteral("logo.png");
        if (start.existing) {
            writeShop();
            open(shop());
        } else {
            pictureName = QStringLiteral("img_1.png");
            writePicture(pictureName);
            open(std::nullopt);
            undo().push(
                new AddWidgetCommand(&designer()->document(), picture("logo", pictureName, 300)));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return drawsPicture("logo"); }));
        select({"logo"});
        key(designer()->canvas(), Qt::Key_Delete);
        ASSERT_EQ(designer()->document().widget("logo"), nullptr);
        saveAs(start.saved, start.existing);
        const QString folder = QString::fromLatin1(start.saved);
        EXPECT_TRUE(filesOf(folder).contains(pictureName)) << "an undo step can bring it back";

        key(designer()->canvas(), Qt::Key_Z, Qt::ControlModifier);
        ASSERT_NE(designer()->document().widget("logo"), nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return drawsPicture("logo"); }));
        saveAs(start.saved, true);
        const FormModel2 written =
            readFormModelFile(templateFile(folder + "/" + folder + ".json")).value();
        ASSERT_NE(written.findWidget("logo"), nullptr);
        EXPECT_EQ(written.findWidget("logo")->image->assetPath, pictureName);
        EXPECT_TRUE(filesOf(folder).contains(pictureName));

        // Deleted and saved once more: no step is left once the designer is closed.
        select({"logo"});
        key(designer()->canvas(), Qt::Key_Delete);
        saveAs(start.saved, true);
        EXPECT_TRUE(filesOf(folder).contains(pictureName));
        leave();
        EXPECT_EQ(filesOf(folder), QStringList{folder + ".json"});
    }
}

TEST_F(DesignerPicturesTest, SavingKeepsTheSelection)
{
    writeShop();
    open(shop());
    key(designer()->canvas(), Qt::Key_A, Qt::ControlModifier);
    ASSERT_EQ(designer()->canvas()->selection().size(), 2);
    saveAs("Shop", true);
    EXPECT_EQ(designer()->canvas()->selection().size(), 2);
}

TEST_F(DesignerPicturesTest, CopiesNeverSavedGoWhenTheDesignerIsLeft)
{
    writeShop();
    open(shop());
    select({"logo"});
    key(designer()->canvas(), Qt::Key_C, Qt::ControlModifier);
    key(designer()->canvas(), Qt::Key_V, Qt::ControlModifier);
    select({"logo"});
    key(designer()->canvas(), Qt::Key_D, Qt::ControlModifier);
    ASSERT_EQ(filesOf("Shop").size(), 4) << filesOf("Shop").join(", ").toStdString();
    leave();
    EXPECT_EQ(filesOf("Shop"), (QStringList{"Shop.json", "logo.png"}));

    // A built-in template keeps no stray, left or saved under a name of its own; the
    // clipboard still holds the Shop's logo.
    const QStringList builtIn = filesOf("zInvoice");
    const FormModel2 invoice = readFormModelFile(templateFile("zInvoice/zInvoice.json")).value();
    for (bool saveFirst : {false, true}) {
        SCOPED_TRACE(saveFirst ? "saved as My Invoice" : "left");
        open(invoice);
        key(designer()->canvas(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(filesOf("zInvoice").size(), builtIn.size() + 1);
        if (saveFirst) {
            saveAs("My Invoice", false);
            EXPECT_EQ(filesOf("zInvoice"), builtIn);
            EXPECT_EQ(filesOf("My Invoice").size(), builtIn.size() + 1);
        }
        leave();
        EXPECT_EQ(filesOf("zInvoice"), builtIn);
    }
}
