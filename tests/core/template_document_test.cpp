#include "core/model/template_document.h"
#include "core/storage/template_images.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace quillbox;

namespace {

const QString textId = QStringLiteral("w_1700000000000001");
const QString imageId = QStringLiteral("w_1700000000000002");
const QString inputId = QStringLiteral("w_1700000000000003");
const QString signatureId = QStringLiteral("w_1700000000000004");
const QString bareId = QStringLiteral("bare"); // a text widget without a style

// The canonical template and one widget without a style or field props.
FormModel2 fixtureModel()
{
    QFile file(QStringLiteral(QUILLBOX_FIXTURES_DIR "/canonical_template.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    FormModel2 model = FormModel2::fromJsonBytes(file.readAll()).value();
    FormWidgetModel bare;
    bare.id = bareId;
    bare.type = FormWidgetType::text;
    bare.centerX = 100;
    bare.centerY = 100;
    model.widgets.push_back(bare);
    return model;
}

// One edit as the undo stack sees it: apply it once, then undo and redo it at will.
struct Step
{
    std::function<void()> undo;
    std::function<void()> redo;
};
using Edit = std::function<Step(TemplateDocument &)>;

Edit move(const QString &id, double x, double y)
{
    return [=](TemplateDocument &doc) {
        const WidgetGeometry before = doc.moveWidget(id, x, y).value();
        const WidgetGeometry after = doc.geometryOf(id);
        return Step{[&doc, id, before] { ASSERT_TRUE(doc.setGeometry(id, before).ok()); },
                    [&doc, id, after] { ASSERT_TRUE(doc.setGeometry(id, after).ok()); }};
    };
}

Edit resize(const QString &id, double x, double y, double w, double h)
{
    return [=](TemplateDocument &doc) {
        const WidgetGeometry before = doc.resizeWidget(id, x, y, w, h).value();
        const WidgetGeometry after = doc.geometryOf(id);
        return Step{[&doc, id, before] { ASSERT_TRUE(doc.setGeometry(id, before).ok()); },
                    [&doc, id, after] { ASSERT_TRUE(doc.setGeometry(id, after).ok()); }};
    };
}

Edit remove(const QString &id)
{
    return [=](TemplateDocument &doc) {
        const RemovedWidget removed = doc.removeWidget(id).value();
        return Step{[&doc, removed] { ASSERT_TRUE(doc.restoreWidget(removed).ok()); },
                    [&doc, id] { ASSERT_TRUE(doc.removeWidget(id).ok()); }};
    };
}

Edit addAt(FormWidgetType type, int index)
{
    return [=](TemplateDocument &doc) {
        FormWidgetModel widget = FormWidgetModel::textWidget(makeWidgetId(), 320, 590);
        widget.type = type;
        const AddedWidget added = doc.addWidget(widget, index).value();
        return Step{[&doc, added] { ASSERT_TRUE(doc.revertAdd(added).ok()); },
                    [&doc, added] { ASSERT_TRUE(doc.addWidget(added.widget, added.index).ok()); }};
    };
}

Edit duplicate(const QString &id)
{
    return [=](TemplateDocument &doc) {
        const AddedWidget added = doc.duplicateWidget(id).value();
        return Step{[&doc, added] { ASSERT_TRUE(doc.revertAdd(added).ok()); },
                    [&doc, added] { ASSERT_TRUE(doc.addWidget(added.widget, added.index).ok()); }};
    };
}

Edit style(const QString &id, double borderWidth, std::uint32_t colour)
{
    return [=](TemplateDocument &doc) {
        FormWidgetStyle next = doc.widget(id)->style.value_or(FormWidgetStyle{});
        next.borderWidth = borderWidth;
        next.borderColor = colour;
        const std::optional<FormWidgetStyle> before = doc.setStyle(id, next).value();
        return Step{[&doc, id, before] { ASSERT_TRUE(doc.setStyle(id, before).ok()); },
                    [&doc, id, next] { ASSERT_TRUE(doc.setStyle(id, next).ok()); }};
    };
}

Edit priority(const QString &id, std::int64_t value)
{
    return [=](TemplateDocument &doc) {
        const std::int64_t before = doc.setPriority(id, value).value();
        return Step{[&doc, id, before] { ASSERT_TRUE(doc.setPriority(id, before).ok()); },
                    [&doc, id, value] { ASSERT_TRUE(doc.setPriority(id, value).ok()); }};
    };
}

Edit text(const QString &id, const QString &content)
{
    return [=](TemplateDocument &doc) {
        FormTextProps next = doc.widget(id)->text.value_or(FormTextProps{});
        next.content = content;
        const auto before = doc.setTextProps(id, next).value();
        return Step{[&doc, id, before] { ASSERT_TRUE(doc.setTextProps(id, before).ok()); },
                    [&doc, id, next] { ASSERT_TRUE(doc.setTextProps(id, next).ok()); }};
    };
}

Edit inputLabel(const QString &id, const QString &label)
{
    return [=](TemplateDocument &doc) {
        FormInputProps next = *doc.widget(id)->input;
        next.label = label;
        const auto before = doc.setInputProps(id, next).value();
        return Step{[&doc, id, before] { ASSERT_TRUE(doc.setInputProps(id, before).ok()); },
                    [&doc, id, next] { ASSERT_TRUE(doc.setInputProps(id, next).ok()); }};
    };
}

Edit imagePath(const QString &id, const QString &path)
{
    return [=](TemplateDocument &doc) {
        FormImageProps next = doc.widget(id)->image.value_or(FormImageProps{});
        next.assetPath = path;
        const auto before = doc.setImageProps(id, next).value();
        return Step{[&doc, id, before] { ASSERT_TRUE(doc.setImageProps(id, before).ok()); },
                    [&doc, id, next] { ASSERT_TRUE(doc.setImageProps(id, next).ok()); }};
    };
}

Edit signatureName(const QString &id, const QString &name)
{
    return [=](TemplateDocument &doc) {
        FormSignatureProps next = *doc.widget(id)->signature;
        next.name = name;
        const auto before = doc.setSignatureProps(id, next).value();
        return Step{[&doc, id, before] { ASSERT_TRUE(doc.setSignatureProps(id, before).ok()); },
                    [&doc, id, next] { ASSERT_TRUE(doc.setSignatureProps(id, next).ok()); }};
    };
}

Edit replace(const QString &id, double centerX, std::int64_t newPriority)
{
    return [=](TemplateDocument &doc) {
        FormWidgetModel next = *doc.widget(id);
        next.centerX = centerX;
        next.priority = newPriority;
        next.style.reset();
        const FormWidgetModel before = doc.replaceWidget(next).value();
        return Step{[&doc, before] { ASSERT_TRUE(doc.replaceWidget(before).ok()); },
                    [&doc, next] { ASSERT_TRUE(doc.replaceWidget(next).ok()); }};
    };
}

Edit fieldOrder(std::vector<QString> ids)
{
    return [=](TemplateDocument &doc) {
        const FieldOrders before = doc.applyFieldOrder(ids);
        const FieldOrders after = doc.fieldOrders();
        return Step{[&doc, before] { doc.setFieldOrders(before); },
                    [&doc, after] { doc.setFieldOrders(after); }};
    };
}

struct RoundTrip
{
    const char *name;
    std::vector<Edit> edits;
};

} // namespace

// Every edit, alone: it changes the canonical text, and its revert gives the text back.
TEST(TemplateDocumentTest, EveryEditRevertsToTheSameText)
{
    const std::vector<std::pair<const char *, Edit>> edits = {
        {"move", move(textId, 10.5, 20.25)},
        {"resize a styled widget", resize(imageId, 200, 300, 40, 41.5)},
        {"resize a widget without a style", resize(bareId, 100, 100, 120, 80)},
        {"remove the first", remove(textId)},
        {"remove the last", remove(bareId)},
        {"add at the front", addAt(FormWidgetType::text, 0)},
        {"add a signature", addAt(FormWidgetType::signature, -1)},
        {"duplicate an input", duplicate(inputId)},
        {"duplicate a signature", duplicate(signatureId)},
        {"style", style(textId, 2.5, 0xFFF44336)},
        {"style of a widget without one", style(bareId, 1, 0xFF2196F3)},
        {"priority", priority(textId, 9)},
        {"text", text(textId, QStringLiteral("Änderung\nzwei"))},
        {"text props where there were none", text(imageId, QStringLiteral("x"))},
        {"input", inputLabel(inputId, QStringLiteral("Total"))},
        {"image", imagePath(imageId, QStringLiteral("img_2.png"))},
        {"signature", signatureName(signatureId, QStringLiteral("client"))},
        {"replace", replace(inputId, 33, 7)},
        {"field order", fieldOrder({signatureId, inputId})},
    };
    for (const auto &[name, edit] : edits) {
        SCOPED_TRACE(name);
        TemplateDocument doc(fixtureModel());
        const QString original = doc.toJsonString();
        const Step step = edit(doc);
        const QString edited = doc.toJsonString();
        EXPECT_NE(edited, original);
        step.undo();
        EXPECT_EQ(doc.toJsonString(), original);
        step.redo();
        EXPECT_EQ(doc.toJsonString(), edited);
    }
}

TEST(TemplateDocumentTest, UndoAllAndRedoAllGiveTheCanonicalTexts)
{
    const std::vector<RoundTrip> trips = {
        {"a drag, a resize and a style change of one widget",
         {move(textId, 50, 60), move(textId, 55, 61.5), resize(textId, 60, 70, 40, 40),
          style(textId, 3, 0xFF4CAF50), priority(textId, 0)}},
        {"delete, add and duplicate shift list positions",
         {remove(imageId), addAt(FormWidgetType::input, 1), duplicate(inputId), remove(textId),
          duplicate(signatureId), remove(signatureId)}},
        {"field order around a deleted and a duplicated input",
         {duplicate(inputId), fieldOrder({signatureId, inputId}), remove(inputId),
          fieldOrder({signatureId})}},
        {"content edits and a whole-widget replace of the same widget",
         {inputLabel(inputId, QStringLiteral("A")), replace(inputId, 10, 2),
          inputLabel(inputId, QStringLiteral("B")), resize(inputId, 10, 20, 300, 50)}},
        {"a widget without a style is resized, styled and deleted",
         {resize(bareId, 90, 90, 60, 60), style(bareId, 4, 0xFF9C27B0), remove(bareId)}},
    };
    for (const RoundTrip &trip : trips) {
        SCOPED_TRACE(trip.name);
        TemplateDocument doc(fixtureModel());
        const QString original = doc.toJsonString();
        std::vector<Step> steps;
        for (const Edit &edit : trip.edits)
            steps.push_back(edit(doc));
        const QString edited = doc.toJsonString();
        ASSERT_NE(edited, original);
        for (auto step = steps.rbegin(); step != steps.rend(); ++step)
            step->undo();
        EXPECT_EQ(doc.toJsonString(), original);
        for (const Step &step : steps)
            step.redo();
        EXPECT_EQ(doc.toJsonString(), edited);
    }
}

TEST(TemplateDocumentTest, RemovedWidgetsComeBackAtTheirListPosition)
{
    TemplateDocument doc(fixtureModel());
    const RemovedWidget removed = doc.removeWidget(inputId).value();
    EXPECT_EQ(removed.index, 2);
    EXPECT_EQ(removed.widget.id, inputId);
    EXPECT_EQ(doc.indexOf(inputId), -1);
    EXPECT_FALSE(doc.removeWidget(inputId).ok()) << "already gone";
    ASSERT_TRUE(doc.restoreWidget(removed).ok());
    EXPECT_EQ(doc.indexOf(inputId), 2);
    EXPECT_FALSE(doc.restoreWidget(removed).ok()) << "the id is taken now";
}

TEST(TemplateDocumentTest, DuplicatesFollowTheDesignerRules)
{
    FormModel2 model = fixtureModel();
    model.widgets[0].centerX = 630;
    model.widgets[0].centerY = 100;
    model.buttons[0].enabled = false; // saveSignature
    TemplateDocument doc(std::move(model));

    const AddedWidget text = doc.duplicateWidget(textId).value();
    EXPECT_EQ(text.widget.centerX, 640) << "the centre stays on the page";
    EXPECT_EQ(text.widget.centerY, 120);
    EXPECT_NE(text.widget.id, textId);
    EXPECT_EQ(text.index, int(doc.model().widgets.size()) - 1) << "appended";

    const AddedWidget input = doc.duplicateWidget(inputId).value();
    EXPECT_EQ(input.widget.input->inputName, doc.widget(inputId)->input->inputName);
    EXPECT_EQ(input.widget.input->order, 2) << "after the input (0) and the signature (1)";

    const AddedWidget signature = doc.duplicateWidget(signatureId).value();
    EXPECT_EQ(signature.widget.signature->order, 3);
    EXPECT_TRUE(doc.model().buttons[0].enabled) << "a signature needs its save button";
    EXPECT_FALSE(signature.previousButtons[0].enabled);

    const AddedWidget image =
        doc.duplicateWidget(imageId, QStringLiteral("img_1700000000000002_copy_5.png")).value();
    EXPECT_EQ(image.widget.image->assetPath, "img_1700000000000002_copy_5.png");
    EXPECT_FALSE(doc.duplicateWidget(QStringLiteral("missing")).ok());
}

TEST(TemplateDocumentTest, RefusesNumbersThatAreNotFiniteAndUnknownIds)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    TemplateDocument doc(fixtureModel());
    const QString original = doc.toJsonString();
    QSignalSpy spy(&doc, &TemplateDocument::changed);

    EXPECT_FALSE(doc.moveWidget(textId, nan, 1).ok());
    EXPECT_FALSE(doc.moveWidget(textId, 1, -inf).ok());
    EXPECT_FALSE(doc.resizeWidget(textId, 1, 1, inf, 10).ok());
    FormWidgetStyle badStyle;
    badStyle.borderWidth = nan;
    EXPECT_FALSE(doc.setStyle(textId, badStyle).ok());
    FormTextProps badText;
    badText.fontSize = inf;
    EXPECT_FALSE(doc.setTextProps(textId, badText).ok());
    FormImageProps badImage;
    badImage.opacity = nan;
    EXPECT_FALSE(doc.setImageProps(imageId, badImage).ok());
    FormWidgetModel badWidget = *doc.widget(textId);
    badWidget.width = nan;
    EXPECT_FALSE(doc.replaceWidget(badWidget).ok());
    badWidget.id = QStringLiteral("new");
    EXPECT_FALSE(doc.addWidget(badWidget).ok());
    EXPECT_FALSE(doc.addWidget(*doc.widget(textId)).ok()) << "the id is taken";
    EXPECT_FALSE(doc.moveWidget(QStringLiteral("missing"), 1, 1).ok());
    EXPECT_FALSE(doc.setPriority(QStringLiteral("missing"), 1).ok());

    EXPECT_EQ(doc.toJsonString(), original);
    EXPECT_EQ(spy.count(), 0);
}

TEST(TemplateDocumentTest, ChangesNameWhatChanged)
{
    TemplateDocument doc(fixtureModel());
    QSignalSpy spy(&doc, &TemplateDocument::changed);
    const auto last = [&] {
        const QList<QVariant> args = spy.takeLast();
        return std::pair(args[0].value<DocumentChange>(), args[1].toString());
    };
    ASSERT_TRUE(doc.moveWidget(textId, 1, 2).ok());
    EXPECT_EQ(last(), std::pair(DocumentChange::widgetGeometry, textId));
    ASSERT_TRUE(doc.setPriority(inputId, 3).ok());
    EXPECT_EQ(last(), std::pair(DocumentChange::widgetPriority, inputId));
    ASSERT_TRUE(doc.setStyle(inputId, std::nullopt).ok());
    EXPECT_EQ(last(), std::pair(DocumentChange::widgetStyle, inputId));
    const RemovedWidget removed = doc.removeWidget(imageId).value();
    EXPECT_EQ(last(), std::pair(DocumentChange::widgetRemoved, imageId));
    ASSERT_TRUE(doc.restoreWidget(removed).ok());
    EXPECT_EQ(last(), std::pair(DocumentChange::widgetAdded, imageId));
    doc.applyFieldOrder({inputId});
    EXPECT_EQ(last(), std::pair(DocumentChange::fieldOrder, QString()));
}

TEST(TemplateDocumentTest, ReadingAndResettingMakeIdsUnique)
{
    FormModel2 model = fixtureModel();
    model.widgets.push_back(model.widgets[0]);
    TemplateDocument doc(model);
    EXPECT_EQ(doc.model().widgets.back().id, textId + "_2");
    doc.reset(model);
    EXPECT_EQ(doc.model().widgets.back().id, textId + "_2");
    EXPECT_EQ(doc.indexOf(textId), 0);
}

TEST(TemplateImagesTest, ACopyKeepsTheExtensionAsWrittenAndStaysInItsFolder)
{
    const std::vector<std::pair<QString, QString>> names = {
        {"logo.png", "logo_copy_5.png"},
        {"Logo.PNG", "Logo_copy_5.PNG"},
        {"archive.tar.gz", "archive.tar_copy_5.gz"},
        {"noext", "noext_copy_5"},
        {".hidden", ".hidden_copy_5"},
    };
    for (const auto &[name, copy] : names)
        EXPECT_EQ(duplicateImageFileName(name, 5), copy) << name.toStdString();

    QTemporaryDir root;
    const QString folder = root.filePath("T");
    QDir().mkpath(folder);
    QFile logo(folder + "/logo.png");
    ASSERT_TRUE(logo.open(QIODevice::WriteOnly));
    logo.write("png");
    logo.close();
    EXPECT_EQ(copyImageForDuplicate(folder, "logo.png", 7), "logo_copy_7.png");
    EXPECT_EQ(copyImageForDuplicate(folder, "logo.png", 7), std::nullopt) << "target exists";
    EXPECT_EQ(copyImageForDuplicate(folder, "elsewhere/../x/logo.png", 8), "logo_copy_8.png")
        << "only the base name counts";
    EXPECT_EQ(copyImageForDuplicate(folder, "missing.png", 9), std::nullopt);
    EXPECT_EQ(copyImageForDuplicate(folder, "..", 9), std::nullopt);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
}
