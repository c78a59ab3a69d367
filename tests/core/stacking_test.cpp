// Restacking by priorities alone: the paint order comes out as asked, with few priorities
// changed and within 0-9.

#include "core/layout/stacking.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quillbox;
using layout::StackMove;

namespace {

// Widgets named by letter, each a 100-wide box at `x` (so neighbours 50 apart overlap), with
// the priorities given.
FormModel2 page(const std::vector<std::pair<QString, std::int64_t>> &widgets)
{
    // Each widget sits 50 further right than the one before, starting at x=100. With a width of
    // 100, a (100) and b (150) overlap by 50, while a and c (200) meet only at an edge.
    FormModel2 model = FormModel2::defaultForm(QStringLiteral("Stack"));
    double x = 100;
    for (const auto &[id, priority] : widgets) {
        FormWidgetModel widget = FormWidgetModel::textWidget(id, x, 100);
        // style is optional, so it is given a value before `->` writes the size into it.
        widget.style = FormWidgetStyle{};
        widget.style->width = 100;
        widget.style->height = 80;
        widget.priority = priority;
        model.widgets.push_back(widget);
        x += 50;
    }
    return model;
}

// A stable sort by priority lists ids from back to front, with ties kept in list order. With every
// priority at 4 the result is "abc"; "bca" means a is painted last, in front.
QString paintOrder(const FormModel2 &model)
{
    std::vector<const FormWidgetModel *> order;
    for (const FormWidgetModel &widget : model.widgets)
        order.push_back(&widget);
    // Stability is what gives tied widgets their list order, and most cases below start with every
    // priority equal.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto *a, const auto *b) { return a->priority < b->priority; });
    QString names;
    for (const FormWidgetModel *widget : order)
        names += widget->id;
    return names;
}

// Takes the model by value and writes each change's priority into the copy; every change must name
// a widget that exists, because findWidget's result is dereferenced unchecked.
FormModel2 applied(FormModel2 model, const std::vector<layout::PriorityChange> &changes)
{
    for (const layout::PriorityChange &change : changes)
        model.findWidget(change.widgetId)->priority = change.priority;
    return model;
}

} // namespace

// changed counts returned PriorityChange entries, so a move that needs no reordering must return
// none. In "no room above 9" (a=9, b=9, c=0, a to the front), a cannot rise, so the single change
// has to lower b into 1–8. If b reached 0 it would tie with c and sort first, giving "bca".
TEST(StackingTest, EachMoveGivesTheOrderAskedWithFewChangesWithinZeroToNine)
{
    const struct
    {
        const char *name;
        std::vector<std::pair<QString, std::int64_t>> widgets;
        QString selected;
        StackMove move;
        QString order;
        std::size_t changed;
    } cases[] = {
        {"front from the bottom",
         {{"a", 4}, {"b", 4}, {"c", 4}},
         "a",
         StackMove::bringToFront,
         "bca",
         1},
        {"back from the top", {{"a", 4}, {"b", 4}, {"c", 4}}, "c", StackMove::sendToBack, "cab", 1},
        {"two to the front keep their order",
         {{"a", 4}, {"b", 4}, {"c", 4}, {"d", 4}},
         "ac",
         StackMove::bringToFront,
         "bdac",
         2},
        {"forward passes one",
         {{"a", 4}, {"b", 4}, {"c", 4}},
         "a",
         StackMove::bringForward,
         "bac",
         1},
        {"backward passes one",
         {{"a", 4}, {"b", 4}, {"c", 4}},
         "c",
         StackMove::sendBackward,
         "acb",
         1},
        {"already on top", {{"a", 4}, {"b", 4}, {"c", 4}}, "c", StackMove::bringToFront, "abc", 0},
        {"already at the back", {{"a", 2}, {"b", 4}}, "a", StackMove::sendBackward, "ab", 0},
        {"no room above 9", {{"a", 9}, {"b", 9}, {"c", 0}}, "a", StackMove::bringToFront, "cba", 1},
        {"no room below 0", {{"a", 0}, {"b", 0}, {"c", 9}}, "b", StackMove::sendToBack, "bac", 1},
        {"no room at all",
         {{"a", 9}, {"b", 9}, {"c", 0}, {"d", 0}},
         "ab",
         StackMove::sendToBack,
         "abcd",
         2},
    };
    // SCOPED_TRACE attaches the case name to any failure inside this iteration.
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        const FormModel2 model = page(test.widgets);
        QSet<QString> selected;
        // Ids are single letters, so each character of the selection string is one widget id.
        for (const QChar id : test.selected)
            selected.insert(QString(id));
        const std::vector<layout::PriorityChange> changes =
            layout::restackPriorities(model, selected, test.move);
        const FormModel2 after = applied(model, changes);
        EXPECT_EQ(paintOrder(after).toStdString(), test.order.toStdString());
        EXPECT_EQ(changes.size(), test.changed);
        // Every widget is checked, not just the changed ones, so a move that shifts neighbours
        // must keep them within 0–9 too.
        for (const FormWidgetModel &widget : after.widgets) {
            EXPECT_GE(widget.priority, 0);
            EXPECT_LE(widget.priority, 9);
        }
    }
}

TEST(StackingTest, OneStepPassesOnlyAWidgetThatOverlaps)
{
    // a and c are 100 apart: they only touch b, not each other.
    FormModel2 model = page({{"a", 4}, {"b", 4}, {"c", 4}});
    // c no longer touches anything, while a and b still overlap by 50.
    model.findWidget("c")->centerX = 400; // away from everything
    // Every call restacks the same unmodified model, so each expectation starts from "abc".
    const auto order = [&](const QString &id, StackMove move) {
        return paintOrder(applied(model, layout::restackPriorities(model, {id}, move)));
    };
    EXPECT_EQ(order("a", StackMove::bringForward), "bac");
    // The only widget above b in paint order is c, which no longer overlaps it, so a one-step move
    // has nothing to pass.
    EXPECT_EQ(order("b", StackMove::bringForward), "abc") << "nothing above overlaps b";
    EXPECT_EQ(order("b", StackMove::sendBackward), "bac");
    // bringToFront ignores overlap and puts b above c as well.
    EXPECT_EQ(order("b", StackMove::bringToFront), "acb") << "to the front regardless";
}
