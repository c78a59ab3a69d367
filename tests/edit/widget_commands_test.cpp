// The undo steps over the template document: merging, and what undo puts back.

#include "edit/geometry_command.h"
#include "edit/style_command.h"
#include "edit/widget_commands.h"

#include <QUndoStack>

#include <gtest/gtest.h>

using namespace quillbox;

namespace {

// A text widget at (x, 100) with priority 4 unless given.
FormWidgetModel textAt(const QString &id, double x, std::int64_t priority = 4)
{
    FormWidgetModel widget = FormWidgetModel::textWidget(id, x, 100);
    widget.priority = priority;
    return widget;
}

FormModel2 threeWidgets()
{
    FormModel2 model = FormModel2::defaultForm();
    // Widget b's priority 7 differs from its neighbours, so the delete test can tell that undo
    // restored the right value.
    model.widgets = {textAt("a", 100), textAt("b", 200, 7), textAt("c", 300)};
    return model;
}

// Takes the widget's current geometry, style included, and replaces only the centre.
WidgetGeometry at(const TemplateDocument &doc, const QString &id, double x, double y)
{
    WidgetGeometry geometry = doc.geometryOf(id);
    geometry.centerX = x;
    geometry.centerY = y;
    return geometry;
}

} // namespace

TEST(DesignerCommandsTest, AGestureIsOneStepAndAnotherGestureIsTheNext)
{
    TemplateDocument doc(threeWidgets());
    QUndoStack stack;
    const QString original = doc.toJsonString();

    // Every command pushed with this gesture id merges into the first, so a drag is one undo step.
    const int drag = GeometryCommand::newGesture();
    for (int step = 1; step <= 5; ++step)
        stack.push(new GeometryCommand(&doc, "a", at(doc, "a", 100 + step, 100 + step), drag));
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(doc.widget("a")->centerX, 105);
    const QString dragged = doc.toJsonString();

    // A new gesture id starts a new step even for the same widget.
    const int resize = GeometryCommand::newGesture();
    WidgetGeometry bigger = doc.geometryOf("a");
    // Assumes textWidget gives the widget a style, since width is set through it.
    bigger.style->width = 200;
    stack.push(new GeometryCommand(&doc, "a", bigger, resize));
    bigger.style->width = 210;
    stack.push(new GeometryCommand(&doc, "a", bigger, resize));
    // Both widths merge into the resize step, so the stack holds the drag and the resize.
    EXPECT_EQ(stack.count(), 2);

    stack.undo();
    EXPECT_EQ(doc.toJsonString(), dragged);
    // One undo reverts all five drag moves together.
    stack.undo();
    EXPECT_EQ(doc.toJsonString(), original);
    stack.redo();
    stack.redo();
    // Redo brings back the last merged width, 210, not the first.
    EXPECT_EQ(doc.widget("a")->style->width, 210);
}

TEST(DesignerCommandsTest, AGestureThatEndsWhereItBeganLeavesNoStep)
{
    TemplateDocument doc(threeWidgets());
    QUndoStack stack;
    const int drag = GeometryCommand::newGesture();
    stack.push(new GeometryCommand(&doc, "b", at(doc, "b", 250, 100), drag));
    // 200 is b's starting x, so the merged gesture changes nothing and the stack drops it.
    stack.push(new GeometryCommand(&doc, "b", at(doc, "b", 200, 100), drag));
    EXPECT_EQ(stack.count(), 0);
    stack.push(new GeometryCommand(&doc, "b", doc.geometryOf("b"), GeometryCommand::newGesture()));
    EXPECT_EQ(stack.count(), 0) << "a press without movement";
    // An unknown id leaves no step either.
    stack.push(new GeometryCommand(&doc, "gone", WidgetGeometry{}, GeometryCommand::newGesture()));
    EXPECT_EQ(stack.count(), 0);
}

// The property panel's border and background: one step for the selection, a slide merged into
// it, a widget without a style of its own given none back by undo.
TEST(DesignerCommandsTest, AStyleEditOfSeveralWidgetsIsOneStepThatUndoesExactly)
{
    FormModel2 model = threeWidgets();
    // Widget a starts without a style, so undo must remove the style the edit gives it rather than
    // leave a default one.
    model.widgets[0].style.reset();
    TemplateDocument doc(model);
    QUndoStack stack;
    const QString original = doc.toJsonString();
    // Builds a change from the widget's style at the moment of the call, so each slide step starts
    // from the last one.
    const auto styled = [&doc](const QString &id, double borderWidth, std::uint32_t background) {
        FormWidgetStyle style = doc.widget(id)->style.value_or(FormWidgetStyle{});
        style.borderWidth = borderWidth;
        style.backgroundColor = background;
        return StyleCommand::Change{id, style};
    };

    const int slide = 41;
    // Four pushes under one merge id: border widths 1 to 4 collapse into one step that ends at 4.
    for (int step = 1; step <= 4; ++step)
        stack.push(new StyleCommand(
            &doc, {styled("a", step, 0xFF112233), styled("b", step, 0xFF112233)}, slide));
    EXPECT_EQ(stack.count(), 1);
    const QString slid = doc.toJsonString();
    EXPECT_EQ(doc.widget("b")->style->borderWidth, 4);
    // c is not in the change list, so its style stays as built.
    EXPECT_EQ(doc.widget("c")->style, model.widgets[2].style) << "not in the edit";

    stack.push(new StyleCommand(&doc, {styled("a", 4, 0xFFFFFFFF), styled("b", 4, 0xFFFFFFFF)}));
    EXPECT_EQ(stack.count(), 2) << "edit 0 never merges";
    stack.undo();
    EXPECT_EQ(doc.toJsonString(), slid);
    stack.undo();
    EXPECT_EQ(doc.toJsonString(), original);
    EXPECT_FALSE(doc.widget("a")->style);
    stack.redo();
    EXPECT_EQ(doc.toJsonString(), slid);

    // A slide that ends where it began leaves no step; so do widgets that are gone.
    const int back = 42;
    stack.push(new StyleCommand(&doc, {styled("b", 9, 0xFF112233)}, back));
    // Back to width 4 with the same background, the merged slide nets nothing and is dropped.
    stack.push(new StyleCommand(&doc, {styled("b", 4, 0xFF112233)}, back));
    stack.push(new StyleCommand(&doc, {{QStringLiteral("gone"), FormWidgetStyle{}}}));
    // Pushing after the undo discarded the undone white-background step, so the single step left
    // is the first slide.
    EXPECT_EQ(stack.count(), 1);
    EXPECT_EQ(doc.toJsonString(), slid);
}

TEST(DesignerCommandsTest, DeleteUndoRestoresListPositionAndPriority)
{
    TemplateDocument doc(threeWidgets());
    QUndoStack stack;
    const QString original = doc.toJsonString();
    stack.push(new RemoveWidgetCommand(&doc, "b"));
    EXPECT_EQ(doc.widget("b"), nullptr);
    stack.undo();
    // Undo puts b back at index 1, between a and c, not at the end.
    EXPECT_EQ(doc.indexOf("b"), 1);
    EXPECT_EQ(doc.widget("b")->priority, 7);
    EXPECT_EQ(doc.toJsonString(), original);
    stack.redo();
    EXPECT_EQ(doc.indexOf("b"), -1);
}

TEST(DesignerCommandsTest, AddAndDuplicateRedoTheSameWidget)
{
    FormModel2 model = threeWidgets();
    // The first button starts disabled so the test can see adding a signature enable it.
    model.buttons[0].enabled = false; // saveSignature
    TemplateDocument doc(model);
    QUndoStack stack;
    const QString original = doc.toJsonString();

    FormWidgetModel signature = textAt("sig", 50);
    signature.type = FormWidgetType::signature;
    stack.push(new AddWidgetCommand(&doc, signature, 0));
    EXPECT_EQ(doc.indexOf("sig"), 0);
    // Adding a signature widget enables that button as part of the same step.
    EXPECT_TRUE(doc.model().buttons[0].enabled);

    // The pointer is kept only to read the copy's id; the stack owns the command after push.
    auto *duplicate = new DuplicateWidgetCommand(&doc, "c", std::nullopt);
    stack.push(duplicate);
    // Read after push, since push runs the command that creates the copy.
    const QString copyId = duplicate->copyId();
    ASSERT_FALSE(copyId.isEmpty());
    const QString edited = doc.toJsonString();

    stack.undo();
    stack.undo();
    // Undoing the add also disables the button again, since the whole text is compared.
    EXPECT_EQ(doc.toJsonString(), original) << "the button is disabled again too";
    stack.redo();
    stack.redo();
    EXPECT_EQ(doc.toJsonString(), edited);
    // With sig at 0 and a, b, c at 1 to 3, the copy sits at 4 again after redo.
    EXPECT_EQ(doc.indexOf(copyId), 4);
}

TEST(DesignerCommandsTest, ReplaceAndFieldOrderUndo)
{
    FormModel2 model = threeWidgets();
    FormWidgetModel first = textAt("in1", 10);
    first.type = FormWidgetType::input;
    // in1 and in2 start with field orders 0 and 1, which the order command swaps.
    setFieldOrder(first, 0);
    FormWidgetModel second = textAt("in2", 20);
    second.type = FormWidgetType::input;
    setFieldOrder(second, 1);
    model.widgets.push_back(first);
    model.widgets.push_back(second);
    TemplateDocument doc(model);
    QUndoStack stack;
    const QString original = doc.toJsonString();

    FormWidgetModel edited = *doc.widget("a");
    edited.text->content = "edited";
    edited.priority = 9;
    stack.push(new ReplaceWidgetCommand(&doc, edited));
    stack.push(new FieldOrderCommand(&doc, {"in2", "in1"}));
    // Listing in2 first gives it order 0.
    EXPECT_EQ(doc.widget("in2")->input->order, 0);
    EXPECT_EQ(doc.widget("a")->text->content, "edited");
    stack.undo();
    // The first undo reverts only the field order; the replaced text stays until the next undo.
    EXPECT_EQ(doc.widget("in2")->input->order, 1);
    stack.undo();
    EXPECT_EQ(doc.toJsonString(), original);
}
