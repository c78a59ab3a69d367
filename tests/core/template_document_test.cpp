/*
 * Covers TemplateDocument, which owns an editable FormModel2. It checks that removed widgets
 * return at their list index, and that duplicates get the designer's offset and the next order
 * numbers. Calls with non-finite numbers or unknown or taken ids must be refused without altering
 * the document or emitting `changed`. Every successful edit must report its kind and widget id
 * through `changed`, and duplicate ids become unique when a model is loaded or reset. The last
 * test covers the file-name helpers for giving a duplicated image its own file. Widget ids and the
 * starting model come from canonical_fixture.
 */
#include "core/model/template_document.h"
#include "core/storage/template_images.h"
#include "support/canonical_fixture.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace quillbox;

namespace {

using namespace canonical_fixture;

} // namespace

TEST(TemplateDocumentTest, RemovedWidgetsComeBackAtTheirListPosition)
{
    TemplateDocument doc(fixtureModel());
    const RemovedWidget removed = doc.removeWidget(inputId).value();
    // In the fixture the input widget is third in the list, at index 2, and restoring puts it back
    // there.
    EXPECT_EQ(removed.index, 2);
    EXPECT_EQ(removed.widget.id, inputId);
    EXPECT_EQ(doc.indexOf(inputId), -1);
    EXPECT_FALSE(doc.removeWidget(inputId).ok()) << "already gone";
    ASSERT_TRUE(doc.restoreWidget(removed).ok());
    EXPECT_EQ(doc.indexOf(inputId), 2);
    // Restoring checks the id, so the same RemovedWidget cannot be restored twice.
    EXPECT_FALSE(doc.restoreWidget(removed).ok()) << "the id is taken now";
}

TEST(TemplateDocumentTest, DuplicatesFollowTheDesignerRules)
{
    FormModel2 model = fixtureModel();
    // The copy starts from 630,100 and lands at 640,120: y grows by 20, while x is held at 640,
    // the limit the message ties to the page.
    model.widgets[0].centerX = 630;
    model.widgets[0].centerY = 100;
    model.buttons[0].enabled = false; // saveSignature
    TemplateDocument doc(std::move(model));

    const AddedWidget text = doc.duplicateWidget(textId).value();
    EXPECT_EQ(text.widget.centerX, 640) << "the centre stays on the page";
    EXPECT_EQ(text.widget.centerY, 120);
    EXPECT_NE(text.widget.id, textId);
    // A duplicate is appended, so its index is the last one after the insert.
    EXPECT_EQ(text.index, int(doc.model().widgets.size()) - 1) << "appended";

    const AddedWidget input = doc.duplicateWidget(inputId).value();
    EXPECT_EQ(input.widget.input->inputName, doc.widget(inputId)->input->inputName);
    // The copy keeps inputName but takes the next free order number: the input holds 0 and the
    // signature 1, so the copy gets 2, and the signature copy below gets 3.
    EXPECT_EQ(input.widget.input->order, 2) << "after the input (0) and the signature (1)";

    const AddedWidget signature = doc.duplicateWidget(signatureId).value();
    EXPECT_EQ(signature.widget.signature->order, 3);
    // saveSignature, disabled above, is turned on by duplicating a signature. previousButtons
    // holds the buttons from before the duplicate, with that button still off.
    EXPECT_TRUE(doc.model().buttons[0].enabled) << "a signature needs its save button";
    EXPECT_FALSE(signature.previousButtons[0].enabled);

    // The asset name for the image copy is passed in, and the duplicate uses that name.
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
    // The JSON snapshot and the spy together require every refused call below to leave the text
    // unchanged and to emit nothing.
    const QString original = doc.toJsonString();
    QSignalSpy spy(&doc, &TemplateDocument::changed);

    EXPECT_FALSE(doc.setGeometry(textId, {nan, 1, std::nullopt}).ok());
    EXPECT_FALSE(doc.setGeometry(textId, {1, -inf, std::nullopt}).ok());
    FormWidgetStyle wide;
    wide.width = inf;
    EXPECT_FALSE(doc.setGeometry(textId, {1, 1, wide}).ok());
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
    // replaceWidget and addWidget check the numbers of a whole widget too, not only the
    // per-property setters.
    badWidget.width = nan;
    EXPECT_FALSE(doc.replaceWidget(badWidget).ok());
    badWidget.id = QStringLiteral("new");
    EXPECT_FALSE(doc.addWidget(badWidget).ok());
    // An unchanged copy of a present widget is refused for its id alone.
    EXPECT_FALSE(doc.addWidget(*doc.widget(textId)).ok()) << "the id is taken";
    EXPECT_FALSE(doc.setGeometry(QStringLiteral("missing"), {1, 1, std::nullopt}).ok());
    EXPECT_FALSE(doc.setPriority(QStringLiteral("missing"), 1).ok());

    EXPECT_EQ(doc.toJsonString(), original);
    EXPECT_EQ(spy.count(), 0);
}

TEST(TemplateDocumentTest, ChangesNameWhatChanged)
{
    TemplateDocument doc(fixtureModel());
    QSignalSpy spy(&doc, &TemplateDocument::changed);
    // Takes the newest `changed` emission and pairs its change kind with its widget id.
    const auto last = [&] {
        const QList<QVariant> args = spy.takeLast();
        return std::pair(args[0].value<DocumentChange>(), args[1].toString());
    };
    ASSERT_TRUE(doc.setGeometry(textId, {1, 2, std::nullopt}).ok());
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
    // A field-order change concerns no single widget, so its id argument is an empty string.
    EXPECT_EQ(last(), std::pair(DocumentChange::fieldOrder, QString()));
}

TEST(TemplateDocumentTest, ReadingAndResettingMakeIdsUnique)
{
    FormModel2 model = fixtureModel();
    // The copy of widgets[0] shares textId. Both the constructor and reset rename the later one to
    // textId + "_2" and leave the first at index 0.
    model.widgets.push_back(model.widgets[0]);
    TemplateDocument doc(model);
    EXPECT_EQ(doc.model().widgets.back().id, textId + "_2");
    doc.reset(model);
    EXPECT_EQ(doc.model().widgets.back().id, textId + "_2");
    EXPECT_EQ(doc.indexOf(textId), 0);
}

TEST(TemplateImagesTest, ACopyKeepsTheExtensionAsWrittenAndStaysInItsFolder)
{
    // The suffix "_copy_N" goes before the last dot, and the extension keeps its case. A name
    // whose only dot comes first, like ".hidden", counts as having no extension.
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
    // The first copy creates logo_copy_7.png. Asking again for number 7 fails because that target
    // already exists, not because the source changed.
    EXPECT_EQ(copyImageForDuplicate(folder, "logo.png", 7), "logo_copy_7.png");
    EXPECT_EQ(copyImageForDuplicate(folder, "logo.png", 7), std::nullopt) << "target exists";
    // Only the source's base name is used, so "elsewhere/../x/logo.png" copies the logo.png in
    // this folder.
    EXPECT_EQ(copyImageForDuplicate(folder, "elsewhere/../x/logo.png", 8), "logo_copy_8.png")
        << "only the base name counts";
    EXPECT_EQ(copyImageForDuplicate(folder, "missing.png", 9), std::nullopt);
    EXPECT_EQ(copyImageForDuplicate(folder, "..", 9), std::nullopt);
    // The folder holds logo.png, logo_copy_7.png and logo_copy_8.png; none of the refused calls
    // left a file behind.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
}
