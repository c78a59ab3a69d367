/*
 * Builds and edits a form template held as plain vectors of widgets and buttons. Input and
 * signature widgets are the fields; each keeps an order in its props, and the fill order sorts
 * fields by that order with unplaced ones last. addWidget gives each new widget a fresh id and,
 * for fields, the next free order. applyFieldOrder rewrites orders from a list of ids.
 * makeWidgetIdsUnique renames repeated ids so that each id leads to one widget.
 */
#include "form_model.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>

#include <QHash>
#include <QSet>

namespace quillbox {
namespace {

// Orders below zero mean "not placed yet"; those sort after every placed field.
constexpr std::int64_t unsetFieldOrderKey = 1073741824;

// Maps any negative order to the large key, so unplaced fields sort after placed ones.
std::int64_t fieldOrderOrMax(const FormWidgetModel &widget)
{
    const std::int64_t order = fieldOrderOf(widget);
    return order >= 0 ? order : unsetFieldOrderKey;
}

FormWidgetModel widgetWithDefaultStyle(FormWidgetType type, const QString &id, double centerX,
                                       double centerY)
{
    FormWidgetModel widget;
    widget.id = id;
    widget.type = type;
    widget.centerX = centerX;
    widget.centerY = centerY;
    // Every new widget starts with priority 4 and a default-constructed style. Only text widgets
    // also get props here; addWidget adds field props.
    widget.priority = 4;
    widget.style = FormWidgetStyle{};
    return widget;
}

} // namespace

QString makeWidgetId()
{
    // Two widgets made within one microsecond (a quick duplicate) must still differ.
    static std::atomic<std::int64_t> last{0};
    // Microseconds since the epoch; if the clock steps back, the max below still moves past the
    // last id.
    const auto now = std::chrono::duration_cast<std::chrono::microseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    std::int64_t previous = last.load();
    std::int64_t next = 0;
    // On a failed exchange previous is reloaded and next recomputed, so concurrent callers each
    // get a distinct value. Example: now 1000 and last 1000 give 1001, "w_1001"; a second call in
    // the same microsecond gives 1002. Within one process, ids only grow.
    do {
        next = std::max<std::int64_t>(now, previous + 1);
    } while (!last.compare_exchange_weak(previous, next));
    return QStringLiteral("w_") + QString::number(next);
}

bool isFieldWidget(const FormWidgetModel &widget)
{
    return widget.type == FormWidgetType::input || widget.type == FormWidgetType::signature;
}

std::int64_t fieldOrderOf(const FormWidgetModel &widget)
{
    if (widget.type == FormWidgetType::input)
        return widget.input ? widget.input->order : -1;
    if (widget.type == FormWidgetType::signature)
        return widget.signature ? widget.signature->order : -1;
    return -1;
}

void setFieldOrder(FormWidgetModel &widget, std::int64_t order)
{
    // Creates default props when missing so the order has somewhere to live; text and image
    // widgets are left untouched.
    if (widget.type == FormWidgetType::input) {
        if (!widget.input)
            widget.input = FormInputProps{};
        widget.input->order = order;
    } else if (widget.type == FormWidgetType::signature) {
        if (!widget.signature)
            widget.signature = FormSignatureProps{};
        widget.signature->order = order;
    }
}

std::vector<std::size_t> fieldWidgetIndicesInFillOrder(const std::vector<FormWidgetModel> &widgets)
{
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (isFieldWidget(widgets[i]))
            indices.push_back(i);
    }
    // The sort is stable, so fields with equal orders, and all unplaced fields, keep their order
    // in the widget list.
    std::stable_sort(indices.begin(), indices.end(), [&](std::size_t a, std::size_t b) {
        return fieldOrderOrMax(widgets[a]) < fieldOrderOrMax(widgets[b]);
    });
    return indices;
}

void makeWidgetIdsUnique(std::vector<FormWidgetModel> &widgets)
{
    QSet<QString> used;
    used.reserve(qsizetype(widgets.size()));
    for (const FormWidgetModel &widget : widgets)
        used.insert(widget.id);
    QSet<QString> seen;
    seen.reserve(qsizetype(widgets.size()));
    // The next suffix to try for each repeated id. `used` only grows, so the smallest free
    // suffix never goes down: resuming where the last search stopped keeps a file with
    // thousands of copies of one id linear instead of quadratic.
    QHash<QString, int> nextSuffix;
    // The first widget with an id keeps it and each later one is renamed. Example: ids a, a, a_2,
    // a become a, a_3, a_2, a_4. a_2 is skipped because it is already in use, and the last copy
    // resumes from suffix 4.
    for (FormWidgetModel &widget : widgets) {
        if (!seen.contains(widget.id)) {
            seen.insert(widget.id);
            continue;
        }
        auto next = nextSuffix.find(widget.id);
        if (next == nextSuffix.end())
            next = nextSuffix.insert(widget.id, 2);
        int &suffix = next.value();
        QString candidate;
        for (;; ++suffix) {
            candidate = widget.id + QLatin1Char('_') + QString::number(suffix);
            if (!used.contains(candidate))
                break;
        }
        // Moves past the suffix just taken, so the next copy of this id starts beyond it.
        ++suffix;
        widget.id = candidate;
        // Recording the new id keeps any later search from producing it again.
        used.insert(candidate);
        seen.insert(candidate);
    }
}

FormWidgetModel FormWidgetModel::textWidget(const QString &id, double centerX, double centerY)
{
    FormWidgetModel widget = widgetWithDefaultStyle(FormWidgetType::text, id, centerX, centerY);
    widget.text = FormTextProps{};
    return widget;
}

std::vector<FormButtonModel> FormModel2::defaultButtons()
{
    std::vector<FormButtonModel> buttons;
    std::int64_t order = 0;
    for (FormButtonType type : allFormButtonTypes) {
        // Orders follow allFormButtonTypes, 0 to 3, and only saveForm gets true in the second
        // field.
        buttons.push_back({type, type == FormButtonType::saveForm, order++});
    }
    return buttons;
}

FormModel2 FormModel2::defaultForm(const std::optional<QString> &name)
{
    FormModel2 model;
    // A new form is 640 by 1180, with no widgets and the default buttons.
    model.formWidth = 640;
    model.formHeight = 1180;
    model.name = name;
    model.buttons = defaultButtons();
    return model;
}

std::int64_t FormModel2::nextFieldOrder() const
{
    // Fields without props count as -1, so an empty template starts at 0.
    std::int64_t largest = -1;
    // Gives one more than the largest field order and keeps any gaps: orders 0 and 5 give 6.
    for (const FormWidgetModel &widget : widgets) {
        if (isFieldWidget(widget))
            largest = std::max(largest, fieldOrderOf(widget));
    }
    return largest + 1;
}

FormWidgetModel FormModel2::addWidget(FormWidgetType type, double centerX, double centerY)
{
    const QString id = makeWidgetId();
    FormWidgetModel widget = type == FormWidgetType::text
                                 ? FormWidgetModel::textWidget(id, centerX, centerY)
                                 : widgetWithDefaultStyle(type, id, centerX, centerY);
    if (type == FormWidgetType::input) {
        widget.input = FormInputProps{};
        // The order is computed before the widget joins the list, so it counts only the existing
        // fields.
        widget.input->order = nextFieldOrder();
    } else if (type == FormWidgetType::signature) {
        widget.signature = FormSignatureProps{};
        widget.signature->order = nextFieldOrder();
        // Adding a signature also sets the save-signature button to true, and appends that button
        // when the list lacks one.
        ensureSaveSignatureButtonEnabled();
    }
    // The new list is built on the side and moved in, so if copying or appending throws, widgets
    // stay as they were.
    std::vector<FormWidgetModel> next = widgets;
    next.push_back(widget);
    widgets = std::move(next);
    return widget;
}

void FormModel2::removeWidget(const QString &id)
{
    // Drops every widget with this id, not only the first; an unknown id leaves the list as it
    // was.
    std::vector<FormWidgetModel> next;
    next.reserve(widgets.size());
    for (const FormWidgetModel &widget : widgets) {
        if (widget.id != id)
            next.push_back(widget);
    }
    widgets = std::move(next);
}

void FormModel2::ensureSaveSignatureButtonEnabled()
{
    std::vector<FormButtonModel> next = buttons;
    auto found = std::find_if(next.begin(), next.end(), [](const FormButtonModel &button) {
        return button.type == FormButtonType::saveSignature;
    });
    if (found == next.end()) {
        // An appended button takes the current button count as its order, e.g. 3 when three
        // buttons exist.
        next.push_back({FormButtonType::saveSignature, true, std::int64_t(buttons.size())});
    } else {
        *found = {FormButtonType::saveSignature, true, found->order};
    }
    buttons = std::move(next);
}

void FormModel2::applyFieldOrder(const std::vector<QString> &ids)
{
    // A repeated id resolves to the first widget, as findWidget does.
    std::map<QString, std::size_t> byId;
    for (std::size_t i = 0; i < widgets.size(); ++i)
        byId.try_emplace(widgets[i].id, i);
    // The position advances for every id, found or not, so an unknown id leaves a gap. A field not
    // listed keeps its old order, an id listed twice ends with its later position, and
    // setFieldOrder ignores widgets that are not fields.
    std::int64_t position = 0;
    for (const QString &id : ids) {
        const auto found = byId.find(id);
        if (found != byId.end())
            setFieldOrder(widgets[found->second], position);
        ++position;
    }
}

std::vector<FormWidgetModel> FormModel2::orderedInputAndSignatureWidgets() const
{
    std::vector<FormWidgetModel> ordered;
    // Returns copies in fill order; edits to them do not reach the model.
    for (std::size_t index : fieldWidgetIndicesInFillOrder(widgets))
        ordered.push_back(widgets[index]);
    return ordered;
}

const FormWidgetModel *FormModel2::findWidget(const QString &id) const
{
    // The first widget with the id wins. When an id repeats, only its first holder can be reached
    // until makeWidgetIdsUnique runs.
    for (const FormWidgetModel &widget : widgets) {
        if (widget.id == id)
            return &widget;
    }
    return nullptr;
}

FormWidgetModel *FormModel2::findWidget(const QString &id)
{
    // Reuses the const search; the cast only removes the const that std::as_const added to this
    // non-const object.
    return const_cast<FormWidgetModel *>(std::as_const(*this).findWidget(id));
}

} // namespace quillbox
