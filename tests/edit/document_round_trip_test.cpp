// The round trip of the template document through the designer's real undo steps: every edit
// changes the canonical text, and undoing gives the text back to the character.

#include "edit/content_command.h"
#include "edit/geometry_command.h"
#include "edit/priority_command.h"
#include "edit/property_command.h"
#include "edit/style_command.h"
#include "edit/widget_commands.h"
#include "support/canonical_fixture.h"

#include <QFile>
#include <QUndoStack>

#include <gtest/gtest.h>

#include <functional>

using namespace quillbox;

namespace {

using namespace canonical_fixture;

// One edit: the command that makes it, built against the document as it is at that moment.
using Edit = std::function<QUndoCommand *(TemplateDocument &)>;

// Builds a drag that keeps the widget's size and style and only sets its centre; the current
// geometry is read when the edit is built, not when move() is called.
Edit move(const QString &id, double x, double y)
{
    // The lambda captures by value because it runs after move() has returned, once the document
    // reaches this point of a sequence.
    return [=](TemplateDocument &doc) {
        // In a sequence this sees every earlier edit, so a second move of the same widget starts
        // from where the first left it.
        WidgetGeometry next = doc.geometryOf(id);
        next.centerX = x;
        next.centerY = y;
        return new GeometryCommand(&doc, id, next);
    };
}

// Builds a resize that sets centre, width and height at once, keeping the widget's other style
// fields.
Edit resize(const QString &id, double x, double y, double w, double h)
{
    return [=](TemplateDocument &doc) {
        // A widget with no style gets a default-constructed one, so the width and height can be
        // set through style-> below; the bare-widget cases depend on this.
        WidgetGeometry next{x, y, doc.geometryOf(id).style.value_or(FormWidgetStyle{})};
        next.style->width = w;
        next.style->height = h;
        return new GeometryCommand(&doc, id, next);
    };
}

// A group drag: every widget moves by the same amount in one step.
Edit moveAll(std::vector<QString> ids, double dx)
{
    // Gathers one change per id into a single GeometryCommand, so the whole group is one undo
    // step.
    return [=](TemplateDocument &doc) {
        std::vector<GeometryCommand::Change> changes;
        for (const QString &id : ids) {
            WidgetGeometry next = doc.geometryOf(id);
            // Only the horizontal centre shifts by dx; the vertical centre and the style stay as
            // read from the document.
            next.centerX += dx;
            changes.push_back({id, next});
        }
        return new GeometryCommand(&doc, std::move(changes));
    };
}

// The widget must still exist when this edit is built, or the remove has nothing to take.
Edit remove(const QString &id)
{
    return [=](TemplateDocument &doc) { return new RemoveWidgetCommand(&doc, id); };
}

Edit addAt(FormWidgetType type, int index)
{
    return [=](TemplateDocument &doc) {
        // Each build takes a fresh id from makeWidgetId, so two adds never share an id; the widget
        // starts as a text widget at (320, 590) and only its type is changed.
        FormWidgetModel widget = FormWidgetModel::textWidget(makeWidgetId(), 320, 590);
        widget.type = type;
        return new AddWidgetCommand(&doc, widget, index);
    };
}

Edit duplicate(const QString &id)
{
    return
        [=](TemplateDocument &doc) { return new DuplicateWidgetCommand(&doc, id, std::nullopt); };
}

// Sets border width and colour on top of the widget's current style, or on a default one when it
// has none.
Edit style(const QString &id, double borderWidth, std::uint32_t colour)
{
    return [=](TemplateDocument &doc) {
        // The widget must exist here, since widget(id) is dereferenced without a check.
        FormWidgetStyle next = doc.widget(id)->style.value_or(FormWidgetStyle{});
        next.borderWidth = borderWidth;
        next.borderColor = colour;
        return new StyleCommand(&doc, id, next);
    };
}

Edit priority(const QString &id, std::int64_t value)
{
    // A one-entry list of id and new priority.
    return [=](TemplateDocument &doc) { return new PriorityCommand(&doc, {{id, value}}); };
}

// A content editor's Save: a session of its own, so it never merges with the step before.
QUndoCommand *content(TemplateDocument &doc, const QString &id, WidgetContent after)
{
    // Shared by every content edit of the run and counted down, so the first call passes -1 and
    // the second -2; no two content edits carry the same session.
    static int session = 0;
    return new WidgetContentCommand(&doc, id, std::move(after), --session, false);
}

Edit text(const QString &id, const QString &value)
{
    return [=](TemplateDocument &doc) {
        // A widget with no text props gets defaults, which the image case relies on.
        FormTextProps next = doc.widget(id)->text.value_or(FormTextProps{});
        next.content = value;
        // Only the text member is set; the other content members stay empty in this command.
        return content(doc, id, {.text = next});
    };
}

Edit inputLabel(const QString &id, const QString &label)
{
    return [=](TemplateDocument &doc) {
        // Dereferenced without a check: the widget must already have input props.
        FormInputProps next = *doc.widget(id)->input;
        next.label = label;
        return content(doc, id, {.input = next});
    };
}

Edit imagePath(const QString &id, const QString &path)
{
    return [=](TemplateDocument &doc) {
        FormImageProps next = doc.widget(id)->image.value_or(FormImageProps{});
        next.assetPath = path;
        return content(doc, id, {.image = next});
    };
}

Edit signatureName(const QString &id, const QString &name)
{
    return [=](TemplateDocument &doc) {
        // Dereferenced without a check: the widget must already have signature props.
        FormSignatureProps next = *doc.widget(id)->signature;
        next.name = name;
        return content(doc, id, {.signature = next});
    };
}

Edit replace(const QString &id, double centerX, std::int64_t newPriority)
{
    return [=](TemplateDocument &doc) {
        // Copies the whole widget, so the replace changes centre, priority and style together in
        // one step.
        FormWidgetModel next = *doc.widget(id);
        next.centerX = centerX;
        next.priority = newPriority;
        // Drops the style entirely, so undo must bring back a style that the replaced widget no
        // longer has.
        next.style.reset();
        return new ReplaceWidgetCommand(&doc, next);
    };
}

// The property panel's border change to several widgets at once.
Edit borderOfAll(std::vector<QString> ids, double borderWidth)
{
    // Widgets without a style get a default one with the new border, as in the single-widget style
    // edit.
    return [=](TemplateDocument &doc) {
        std::vector<StyleCommand::Change> after;
        for (const QString &id : ids) {
            FormWidgetStyle style = doc.widget(id)->style.value_or(FormWidgetStyle{});
            style.borderWidth = borderWidth;
            after.push_back({id, style});
        }
        return new StyleCommand(&doc, after);
    };
}

// Any other property panel change to several widgets: each replaced by an edited copy.
Edit priorityOfAll(std::vector<QString> ids, std::int64_t priority)
{
    // Each widget is replaced by a full copy that differs only in priority, all in one command.
    return [=](TemplateDocument &doc) {
        std::vector<FormWidgetModel> after;
        for (const QString &id : ids) {
            FormWidgetModel next = *doc.widget(id);
            next.priority = priority;
            after.push_back(next);
        }
        return new PropertyCommand(&doc, after, 0);
    };
}

Edit fieldOrder(std::vector<QString> ids)
{
    return [=](TemplateDocument &doc) { return new FieldOrderCommand(&doc, ids); };
}

// A named sequence of edits applied one after another to the same document.
struct RoundTrip
{
    const char *name;
    std::vector<Edit> edits;
};

} // namespace

// Every edit, alone: it changes the canonical text, and its undo gives the text back.
TEST(DocumentRoundTripTest, EveryEditRevertsToTheSameText)
{
    const std::vector<std::pair<const char *, Edit>> edits = {
        {"move", move(textId, 10.5, 20.25)},
        {"resize a styled widget", resize(imageId, 200, 300, 40, 41.5)},
        {"resize a widget without a style", resize(bareId, 100, 100, 120, 80)},
        {"move several", moveAll({textId, bareId, inputId}, 7.5)},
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
        {"property panel border", borderOfAll({textId, bareId}, 6)},
        {"property panel", priorityOfAll({textId, imageId}, 8)},
        {"field order", fieldOrder({signatureId, inputId})},
    };
    // Each edit gets a fresh document and stack, so no case sees another's changes.
    for (const auto &[name, edit] : edits) {
        SCOPED_TRACE(name);
        TemplateDocument doc(fixtureModel());
        QUndoStack stack;
        const QString original = doc.toJsonString();
        // push runs the command at once, so the edit is built against the untouched fixture and
        // applied here.
        stack.push(edit(doc));
        // A command that changes nothing leaves the stack empty, as the gesture tests show, so a
        // count of one means a step was really recorded.
        ASSERT_EQ(stack.count(), 1);
        const QString edited = doc.toJsonString();
        // Each edit must change the canonical text, or the undo check below would prove nothing.
        EXPECT_NE(edited, original);
        stack.undo();
        // The undone text must equal the original to the character, not only in meaning.
        EXPECT_EQ(doc.toJsonString(), original);
        stack.redo();
        // Redo must reproduce the same text as the first run, so the command keeps what it
        // computed instead of recomputing from a changed document.
        EXPECT_EQ(doc.toJsonString(), edited);
    }
}

TEST(DocumentRoundTripTest, UndoAllAndRedoAllGiveTheCanonicalTexts)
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
        {"group moves and panel edits around a deletion",
         {moveAll({textId, imageId}, 12), borderOfAll({textId, imageId}, 2),
          priorityOfAll({imageId, bareId}, 1), remove(imageId), moveAll({textId, bareId}, -4)}},
    };
    for (const RoundTrip &trip : trips) {
        SCOPED_TRACE(trip.name);
        TemplateDocument doc(fixtureModel());
        QUndoStack stack;
        const QString original = doc.toJsonString();
        // Each edit is built just before its push, so it sees the positions and widgets left by
        // the ones before; remove after duplicate, for example, acts on the shifted list.
        for (const Edit &edit : trip.edits)
            stack.push(edit(doc));
        // One step per edit: none of these merge, including the two moves of the same widget in a
        // row.
        ASSERT_EQ(stack.count(), int(trip.edits.size()));
        const QString edited = doc.toJsonString();
        // ASSERT rather than EXPECT, since an unchanged document would make the undo and redo
        // checks below meaningless.
        ASSERT_NE(edited, original);
        // Undoes in reverse order back to the start, each step relying on the state the later ones
        // restored.
        while (stack.canUndo())
            stack.undo();
        EXPECT_EQ(doc.toJsonString(), original);
        while (stack.canRedo())
            stack.redo();
        EXPECT_EQ(doc.toJsonString(), edited);
    }
}
