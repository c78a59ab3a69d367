/*
 * Tests editing operations of FormModel2 on in-memory models. It covers the default form, adding
 * and removing widgets, saveSignature button upkeep, assigning and sorting field orders, making
 * repeated ids unique on read and in bulk, and the string conversions of the enumerations. The
 * field helper builds an input or signature widget with a given order through setFieldOrder. idsOf
 * reduces a widget list to its ids for compact comparison.
 */
#include "core/model/form_model.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

FormWidgetModel field(FormWidgetType type, const QString &id, std::int64_t order)
{
    FormWidgetModel widget;
    widget.id = id;
    widget.type = type;
    // The tests dereference input or signature right after this call, so setFieldOrder must create
    // the props that match the widget's type.
    setFieldOrder(widget, order);
    return widget;
}

std::vector<QString> idsOf(const std::vector<FormWidgetModel> &widgets)
{
    std::vector<QString> ids;
    for (const auto &widget : widgets)
        ids.push_back(widget.id);
    return ids;
}

} // namespace

TEST(FormModelTest, DefaultFormIsAPortraitPageWithDefaultButtons)
{
    const FormModel2 model = FormModel2::defaultForm(QStringLiteral("Invoice"));
    EXPECT_EQ(model.formWidth, 640);
    EXPECT_EQ(model.formHeight, 1180);
    EXPECT_EQ(model.name, QStringLiteral("Invoice"));
    EXPECT_TRUE(model.widgets.empty());
    ASSERT_EQ(model.buttons.size(), 4u);
    // saveSignature sits first and starts disabled, while saveForm sits last and starts enabled,
    // each with order equal to position.
    EXPECT_EQ(model.buttons[3], (FormButtonModel{FormButtonType::saveForm, true, 3}));
    EXPECT_EQ(model.buttons[0], (FormButtonModel{FormButtonType::saveSignature, false, 0}));
    EXPECT_FALSE(FormModel2::defaultForm().name.has_value());
}

TEST(FormModelTest, AddWidgetGivesEachKindItsDefaults)
{
    FormModel2 model = FormModel2::defaultForm();
    // addWidget returns a copy of the appended widget; the final check compares it with the stored
    // element.
    const FormWidgetModel text = model.addWidget(FormWidgetType::text, 10, 20);
    const FormWidgetModel image = model.addWidget(FormWidgetType::image, 1, 2);
    const FormWidgetModel input = model.addWidget(FormWidgetType::input, 3, 4);
    ASSERT_EQ(model.widgets.size(), 3u);
    EXPECT_TRUE(text.id.startsWith("w_"));
    EXPECT_NE(text.id, image.id);
    EXPECT_EQ(text.text, FormTextProps{});
    EXPECT_EQ(text.style, FormWidgetStyle{});
    EXPECT_EQ(text.priority, 4);
    EXPECT_EQ(text.centerX, 10);
    EXPECT_FALSE(image.image.has_value()) << "the image editor creates the props";
    EXPECT_EQ(image.style, FormWidgetStyle{});
    EXPECT_EQ(input.input, (FormInputProps{.order = 0}));
    EXPECT_EQ(model.widgets[2], input);
}

TEST(FormModelTest, AddWidgetContinuesTheFillOrder)
{
    FormModel2 model = FormModel2::defaultForm();
    // Orders 0 to 3 alternate between input and signature. New fields continue after them whatever
    // their kind: 4, then 5.
    for (int i = 0; i < 4; ++i)
        model.widgets.push_back(field(i % 2 ? FormWidgetType::signature : FormWidgetType::input,
                                      QString::number(i), i));
    EXPECT_EQ(model.addWidget(FormWidgetType::input, 0, 0).input->order, 4);
    EXPECT_EQ(model.addWidget(FormWidgetType::signature, 0, 0).signature->order, 5);
}

TEST(FormModelTest, AddingASignatureEnablesSaveSignature)
{
    FormModel2 model = FormModel2::defaultForm();
    // Without saveSignature, adding a signature appends it enabled, with order equal to its
    // position 2. When it already exists, ensureSaveSignatureButtonEnabled only enables it,
    // keeping its order 9 and the count of four.
    model.buttons = {{FormButtonType::clearForm, true, 0}, {FormButtonType::saveForm, true, 1}};
    model.addWidget(FormWidgetType::signature, 0, 0);
    ASSERT_EQ(model.buttons.size(), 3u);
    EXPECT_EQ(model.buttons[2], (FormButtonModel{FormButtonType::saveSignature, true, 2}));

    FormModel2 seeded = FormModel2::defaultForm();
    seeded.buttons[0].order = 9;
    seeded.ensureSaveSignatureButtonEnabled();
    EXPECT_EQ(seeded.buttons[0], (FormButtonModel{FormButtonType::saveSignature, true, 9}));
    EXPECT_EQ(seeded.buttons.size(), 4u);
}

TEST(FormModelTest, OperationsReplaceListsSoHeldCopiesStayIntact)
{
    FormModel2 model = FormModel2::defaultForm();
    model.addWidget(FormWidgetType::text, 0, 0);
    const std::vector<FormWidgetModel> held = model.widgets;
    // heldData keeps the old buffer address; after the second add the buffer is expected to
    // differ, while the copy still holds one widget.
    const auto *heldData = model.widgets.data();
    model.addWidget(FormWidgetType::text, 0, 0);
    EXPECT_NE(model.widgets.data(), heldData);
    EXPECT_EQ(held.size(), 1u);
}

TEST(FormModelTest, RemoveWidgetRemovesEveryWidgetWithTheId)
{
    FormModel2 model = FormModel2::defaultForm();
    // Every widget with the id goes, not just the first, and an unknown id leaves the list
    // untouched.
    model.widgets = {field(FormWidgetType::input, "a", 0), field(FormWidgetType::input, "b", 1),
                     field(FormWidgetType::input, "a", 2)};
    model.removeWidget("a");
    EXPECT_EQ(idsOf(model.widgets), std::vector<QString>{"b"});
    model.removeWidget("missing");
    EXPECT_EQ(model.widgets.size(), 1u);
}

TEST(FormModelTest, ApplyFieldOrderAdvancesOverEveryIdAndLeavesGaps)
{
    FormModel2 model = FormModel2::defaultForm();
    FormWidgetModel text = FormWidgetModel::textWidget("t", 0, 0);
    FormWidgetModel bare;
    bare.id = "s";
    bare.type = FormWidgetType::signature;
    model.widgets = {text, field(FormWidgetType::input, "a", 0), bare,
                     field(FormWidgetType::input, "c", 5)};
    // Positions in the list count every id, including text widget t, which has no field props. So
    // a gets 1, and s gets 2 along with new signature props. c is not listed and keeps 5. In the
    // second call the unknown id still takes position 0, so c gets 1.
    model.applyFieldOrder({"t", "a", "s"});
    EXPECT_EQ(model.widgets[1].input->order, 1);
    ASSERT_TRUE(model.widgets[2].signature.has_value()) << "missing props are created";
    EXPECT_EQ(model.widgets[2].signature->order, 2);
    EXPECT_EQ(model.widgets[3].input->order, 5) << "unnamed widgets keep their order";

    model.applyFieldOrder({"nothing", "c"});
    EXPECT_EQ(model.widgets[3].input->order, 1);
}

TEST(FormModelTest, ApplyFieldOrderAndFindWidgetAgreeOnARepeatedId)
{
    FormModel2 model = FormModel2::defaultForm();
    // Only the first widget with the repeated id takes the position; the second keeps 8. This
    // matches findWidget, which returns the first.
    model.widgets = {field(FormWidgetType::input, "x", 7), field(FormWidgetType::input, "x", 8)};
    model.applyFieldOrder({"x"});
    EXPECT_EQ(model.widgets[0].input->order, 0);
    EXPECT_EQ(model.widgets[1].input->order, 8);
    EXPECT_EQ(model.findWidget("x"), &model.widgets[0]);
}

TEST(FormModelTest, ReadingMakesRepeatedIdsUnique)
{
    // The first a stays. The second a skips a_2 because a later widget holds it and becomes a_3.
    // a_2 stays, and the last a becomes a_4.
    const Result<FormModel2> read = FormModel2::fromJsonString(
        QStringLiteral(R"({"formWidth":640,"formHeight":640,"widgets":[)"
                       R"({"id":"a","type":"text","centerX":1,"centerY":1},)"
                       R"({"id":"a","type":"text","centerX":2,"centerY":2},)"
                       R"({"id":"a_2","type":"text","centerX":3,"centerY":3},)"
                       R"({"id":"a","type":"text","centerX":4,"centerY":4}]})"));
    ASSERT_TRUE(read.ok()) << read.error().toStdString();
    EXPECT_EQ(idsOf(read->widgets), (std::vector<QString>{"a", "a_3", "a_2", "a_4"}));
}

TEST(FormModelTest, TensOfThousandsOfCopiesOfOneIdAreRenamedInOnePass)
{
    // Each copy used to search all the suffixes before it: this took many minutes.
    std::vector<FormWidgetModel> widgets(85'593, FormWidgetModel::textWidget("a", 1, 1));
    // With a_3 taken by widgets[1], widgets[2] gets a_2 and each later copy at index k gets
    // a_(k+1). The last index, 85592, gives a_85593. The set then confirms all ids are distinct.
    widgets[1].id = "a_3";
    makeWidgetIdsUnique(widgets);
    EXPECT_EQ(widgets[0].id, "a");
    EXPECT_EQ(widgets[1].id, "a_3");
    EXPECT_EQ(widgets[2].id, "a_2");
    EXPECT_EQ(widgets[3].id, "a_4");
    EXPECT_EQ(widgets.back().id, "a_85593");
    QSet<QString> distinct;
    for (const FormWidgetModel &widget : widgets)
        distinct.insert(widget.id);
    EXPECT_EQ(std::size_t(distinct.size()), widgets.size());
}

TEST(FormModelTest, OrderedFieldsSortUnsetLastWithoutChangingOrders)
{
    FormModel2 model = FormModel2::defaultForm();
    // Sorted by order with ties in list order and -1 treated as unset and placed last. The text
    // widget is left out, and the stored orders are not rewritten.
    model.widgets = {
        field(FormWidgetType::input, "unset", -1), FormWidgetModel::textWidget("text", 0, 0),
        field(FormWidgetType::signature, "two", 2), field(FormWidgetType::input, "zero", 0),
        field(FormWidgetType::input, "alsoTwo", 2)};
    EXPECT_EQ(idsOf(model.orderedInputAndSignatureWidgets()),
              (std::vector<QString>{"zero", "two", "alsoTwo", "unset"}));
    EXPECT_EQ(model.widgets[0].input->order, -1);
}

TEST(FormModelTest, EnumerationNamesFallBackAsTheFileFormatNeeds)
{
    // Widget types need the exact spelling and give no value otherwise. Unknown button types
    // become saveForm, unknown currency modes none, and unknown or empty alignments left.
    EXPECT_EQ(formWidgetTypeFromString("signature"), FormWidgetType::signature);
    EXPECT_FALSE(formWidgetTypeFromString("Signature").has_value());
    EXPECT_EQ(formButtonTypeFromString("clearSignature"), FormButtonType::clearSignature);
    EXPECT_EQ(formButtonTypeFromString("submit"), FormButtonType::saveForm);
    EXPECT_EQ(inputKeyboardTypeFromString("number"), InputKeyboardType::number);
    EXPECT_EQ(defaultTextModeFromString("custom"), DefaultTextMode::custom);
    EXPECT_EQ(inputCurrencyModeFromString("Locale"), InputCurrencyMode::none);
    EXPECT_EQ(textAlignFromString("end"), TextAlignment::end);
    EXPECT_EQ(textAlignFromString(""), TextAlignment::left);
    EXPECT_EQ(toString(TextAlignment::justify), "justify");
}
