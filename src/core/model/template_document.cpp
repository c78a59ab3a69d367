/*
 * Implements TemplateDocument, the one owner of the designer's FormModel2. Each edit goes through
 * a method that resolves the widget id, checks any floating-point values it brings, changes the
 * model, emits changed with the kind of edit and the widget id, and returns the value it replaced.
 * An undo command passes that value back to the matching setter or revert method: addWidget with
 * revertAdd, removeWidget with restoreWidget, applyFieldOrder with setFieldOrders, and each setX
 * with itself. Ids are made unique at construction and on reset, and insertions refuse a taken id,
 * so find and indexOf each reach one widget.
 */
#include "template_document.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace quillbox {
namespace {

bool finite(double value)
{
    return std::isfinite(value);
}

// fontSize is the only double in FormTextProps (the colour is an integer), so it is the only value
// that can be NaN or infinite.
bool finiteText(const FormTextProps &props)
{
    return finite(props.fontSize);
}

// The colours are integers, so only the three doubles need checking.
bool finiteStyle(const FormWidgetStyle &style)
{
    return finite(style.width) && finite(style.height) && finite(style.borderWidth);
}

bool finiteImage(const FormImageProps &props)
{
    return finite(props.opacity) && finite(props.cropLeft) && finite(props.cropTop) &&
           finite(props.cropRight) && finite(props.cropBottom);
}

// The one error every operation returns when it refuses a NaN or infinite value, before anything
// in the model changes.
Error notFinite()
{
    return fail(QStringLiteral("a number is not finite"));
}

// An absent optional passes, so clearing a property is never refused for its numbers.
template<typename T, typename Check>
bool finiteOptional(const std::optional<T> &value, Check check)
{
    return !value || check(*value);
}

} // namespace

// Covers every double a widget can carry: signature props have none, and input props have them
// only in their text style. addWidget, restoreWidget and replaceWidget use it because a whole
// widget arrives from outside there.
bool hasOnlyFiniteNumbers(const FormWidgetModel &widget)
{
    return finite(widget.centerX) && finite(widget.centerY) &&
           (!widget.width || finite(*widget.width)) && (!widget.height || finite(*widget.height)) &&
           finiteOptional(widget.text, finiteText) && finiteOptional(widget.image, finiteImage) &&
           (!widget.input || finiteText(widget.input->inputTextStyle)) &&
           finiteOptional(widget.style, finiteStyle);
}

TemplateDocument::TemplateDocument(FormModel2 model, QObject *parent)
    : QObject(parent)
    , m_model(std::move(model))
{
    // Repeated ids in the incoming model are renamed, so find, indexOf and every id-keyed
    // operation reach exactly one widget.
    makeWidgetIdsUnique(m_model.widgets);
}

JsonObject TemplateDocument::toJson() const
{
    return m_model.toJson();
}

// A linear scan that matches findWidget's first-match rule; the int it returns is the position
// that AddedWidget and RemovedWidget store.
int TemplateDocument::indexOf(const QString &id) const
{
    for (std::size_t i = 0; i < m_model.widgets.size(); ++i) {
        if (m_model.widgets[i].id == id)
            return int(i);
    }
    return -1;
}

FormWidgetModel *TemplateDocument::find(const QString &id)
{
    return m_model.findWidget(id);
}

// The setters start here: an unknown id becomes an error before any change, so a refused edit
// emits nothing.
Result<FormWidgetModel *> TemplateDocument::require(const QString &id)
{
    if (FormWidgetModel *widget = find(id))
        return widget;
    return fail(QStringLiteral("no widget with the id \"%1\"").arg(id));
}

// Unlike the constructor, this announces reset, so views rebuild from the new model.
void TemplateDocument::reset(FormModel2 model)
{
    m_model = std::move(model);
    makeWidgetIdsUnique(m_model.widgets);
    emit changed(DocumentChange::reset, QString());
}

// Zero or negative sizes are refused. The size is announced as reset with an empty id, and the
// returned previous size is what an undo passes back here.
Result<std::pair<std::int64_t, std::int64_t>> TemplateDocument::setPageSize(std::int64_t width,
                                                                            std::int64_t height)
{
    if (width <= 0 || height <= 0)
        return fail(QStringLiteral("the page size must be positive"));
    const std::pair<std::int64_t, std::int64_t> previous{m_model.formWidth, m_model.formHeight};
    m_model.formWidth = width;
    m_model.formHeight = height;
    emit changed(DocumentChange::reset, QString());
    return previous;
}

Result<AddedWidget> TemplateDocument::addWidget(FormWidgetModel widget, int index)
{
    // Both checks run before the widget is inserted, so a refused add leaves the list and the
    // buttons untouched.
    if (!hasOnlyFiniteNumbers(widget))
        return notFinite();
    if (find(widget.id))
        return fail(QStringLiteral("the id \"%1\" is taken").arg(widget.id));
    const int size = int(m_model.widgets.size());
    // Any index outside 0..size, -1 included, appends. For example, with 3 widgets an index of 7
    // becomes 3.
    if (index < 0 || index > size)
        index = size;
    // Taken before the insert and before the save-signature button is enabled, so previousButtons
    // is the list revertAdd restores. added.widget is a separate copy because `widget` is moved
    // into the list on the next line.
    AddedWidget added{widget, index, m_model.buttons};
    m_model.widgets.insert(m_model.widgets.begin() + index, std::move(widget));
    // Adding a signature may enable the save-signature button. The buttons change is announced
    // only when the list really differs, and it comes before widgetAdded.
    if (added.widget.type == FormWidgetType::signature) {
        m_model.ensureSaveSignatureButtonEnabled();
        if (m_model.buttons != added.previousButtons)
            emit changed(DocumentChange::buttons, QString());
    }
    emit changed(DocumentChange::widgetAdded, added.widget.id);
    return added;
}

Result<void> TemplateDocument::revertAdd(const AddedWidget &added)
{
    // The widget is removed first. If its id is gone, the error is returned and the buttons are
    // left as they are.
    Result<RemovedWidget> removed = removeWidget(added.widget.id);
    if (!removed)
        return fail(removed.error());
    // setButtons emits only when the restored list differs from the current one.
    setButtons(added.previousButtons);
    return {};
}

Result<RemovedWidget> TemplateDocument::removeWidget(const QString &id)
{
    const int index = indexOf(id);
    if (index < 0)
        return fail(QStringLiteral("no widget with the id \"%1\"").arg(id));
    // The index is recorded before the erase so restoreWidget can put the widget back at the same
    // stacking position among equal priorities.
    RemovedWidget removed{index, std::move(m_model.widgets[std::size_t(index)])};
    m_model.widgets.erase(m_model.widgets.begin() + index);
    emit changed(DocumentChange::widgetRemoved, id);
    return removed;
}

Result<void> TemplateDocument::restoreWidget(const RemovedWidget &removed)
{
    if (!hasOnlyFiniteNumbers(removed.widget))
        return notFinite();
    if (find(removed.widget.id))
        return fail(QStringLiteral("the id \"%1\" is taken").arg(removed.widget.id));
    // Clamping copes with a list that shrank since the removal. For example, index 5 with 2
    // widgets left inserts at 2.
    const int index = std::clamp(removed.index, 0, int(m_model.widgets.size()));
    // Copied rather than moved, because `removed` is const and stays usable if the removal is
    // redone and undone again.
    m_model.widgets.insert(m_model.widgets.begin() + index, removed.widget);
    emit changed(DocumentChange::widgetAdded, removed.widget.id);
    return {};
}

// An unknown id gives the default geometry (centre 0,0, no style) rather than an error.
WidgetGeometry TemplateDocument::geometryOf(const QString &id) const
{
    const FormWidgetModel *found = widget(id);
    if (!found)
        return {};
    return {found->centerX, found->centerY, found->style};
}

Result<WidgetGeometry> TemplateDocument::setGeometry(const QString &id,
                                                     const WidgetGeometry &geometry)
{
    // The id is resolved before the numbers are checked.
    FormWidgetModel *target = nullptr;
    QB_TRY_ASSIGN(target, require(id));
    if (!finite(geometry.centerX) || !finite(geometry.centerY) ||
        !finiteOptional(geometry.style, finiteStyle))
        return notFinite();
    // Captured before the overwrite. A geometry whose style is nullopt removes the widget's style,
    // and with it the box size.
    WidgetGeometry previous{target->centerX, target->centerY, target->style};
    target->centerX = geometry.centerX;
    target->centerY = geometry.centerY;
    target->style = geometry.style;
    emit changed(DocumentChange::widgetGeometry, id);
    return previous;
}

Result<std::optional<FormWidgetStyle>>
TemplateDocument::setStyle(const QString &id, const std::optional<FormWidgetStyle> &style)
{
    FormWidgetModel *target = nullptr;
    QB_TRY_ASSIGN(target, require(id));
    if (!finiteOptional(style, finiteStyle))
        return notFinite();
    // std::exchange stores the new style and hands back the old one, which is the value an undo
    // passes back.
    std::optional<FormWidgetStyle> previous = std::exchange(target->style, style);
    emit changed(DocumentChange::widgetStyle, id);
    return previous;
}

Result<std::int64_t> TemplateDocument::setPriority(const QString &id, std::int64_t priority)
{
    FormWidgetModel *target = nullptr;
    QB_TRY_ASSIGN(target, require(id));
    // Any priority is accepted: it is an integer, so there is nothing to check for finiteness.
    const std::int64_t previous = std::exchange(target->priority, priority);
    emit changed(DocumentChange::widgetPriority, id);
    return previous;
}

Result<std::optional<FormTextProps>>
TemplateDocument::setTextProps(const QString &id, const std::optional<FormTextProps> &props)
{
    FormWidgetModel *target = nullptr;
    QB_TRY_ASSIGN(target, require(id));
    if (!finiteOptional(props, finiteText))
        return notFinite();
    std::optional<FormTextProps> previous = std::exchange(target->text, props);
    emit changed(DocumentChange::widgetContent, id);
    return previous;
}

Result<std::optional<FormImageProps>>
TemplateDocument::setImageProps(const QString &id, const std::optional<FormImageProps> &props)
{
    FormWidgetModel *target = nullptr;
    QB_TRY_ASSIGN(target, require(id));
    if (!finiteOptional(props, finiteImage))
        return notFinite();
    std::optional<FormImageProps> previous = std::exchange(target->image, props);
    emit changed(DocumentChange::widgetContent, id);
    return previous;
}

Result<std::optional<FormInputProps>>
TemplateDocument::setInputProps(const QString &id, const std::optional<FormInputProps> &props)
{
    FormWidgetModel *target = nullptr;
    QB_TRY_ASSIGN(target, require(id));
    // Only the input's text style holds a double, so only that is checked.
    if (props && !finiteText(props->inputTextStyle))
        return notFinite();
    std::optional<FormInputProps> previous = std::exchange(target->input, props);
    emit changed(DocumentChange::widgetContent, id);
    return previous;
}

Result<std::optional<FormSignatureProps>>
TemplateDocument::setSignatureProps(const QString &id,
                                    const std::optional<FormSignatureProps> &props)
{
    FormWidgetModel *target = nullptr;
    QB_TRY_ASSIGN(target, require(id));
    // Nothing is checked here because signature props hold no floating-point values.
    std::optional<FormSignatureProps> previous = std::exchange(target->signature, props);
    emit changed(DocumentChange::widgetContent, id);
    return previous;
}

Result<FormWidgetModel> TemplateDocument::replaceWidget(const FormWidgetModel &widget)
{
    FormWidgetModel *target = nullptr;
    QB_TRY_ASSIGN(target, require(widget.id));
    // The replacement must carry the id of an existing widget and keeps that id, so ids stay
    // unique.
    if (!hasOnlyFiniteNumbers(widget))
        return notFinite();
    FormWidgetModel previous = std::exchange(*target, widget);
    emit changed(DocumentChange::widgetContent, widget.id);
    return previous;
}

Result<AddedWidget> TemplateDocument::duplicateWidget(const QString &id,
                                                      const std::optional<QString> &assetPath)
{
    // The copy is made before addWidget inserts into the vector, because an insert can reallocate
    // the vector and leave `source` dangling.
    const FormWidgetModel *source = widget(id);
    if (!source)
        return fail(QStringLiteral("no widget with the id \"%1\"").arg(id));
    FormWidgetModel copy = *source;
    // If the new id is already taken, addWidget refuses the duplicate rather than renaming it.
    copy.id = makeWidgetId();
    // The centre stays on the page; the box may reach past it, as it would when dragged there.
    copy.centerX = std::clamp(copy.centerX + 20, 0.0, double(m_model.formWidth));
    copy.centerY = std::clamp(copy.centerY + 20, 0.0, double(m_model.formHeight));
    // The copy takes the next free fill order, so it is filled after every existing field instead
    // of sharing the source's place.
    if (isFieldWidget(copy))
        setFieldOrder(copy, m_model.nextFieldOrder());
    if (copy.image && assetPath)
        copy.image->assetPath = *assetPath;
    // Appended through addWidget with all its checks, so duplicating a signature can also enable
    // the save-signature button.
    return addWidget(std::move(copy));
}

// One entry per input or signature, in list order. The order is nullopt when the widget has no
// input or signature props to hold it, which lets setFieldOrders clear such props again.
FieldOrders TemplateDocument::fieldOrders() const
{
    FieldOrders orders;
    for (const FormWidgetModel &widget : m_model.widgets) {
        if (!isFieldWidget(widget))
            continue;
        const bool hasProps = widget.type == FormWidgetType::input ? widget.input.has_value()
                                                                   : widget.signature.has_value();
        orders.push_back(
            {widget.id, hasProps ? std::optional(fieldOrderOf(widget)) : std::nullopt});
    }
    return orders;
}

FieldOrders TemplateDocument::applyFieldOrder(const std::vector<QString> &ids)
{
    // The snapshot is taken before renumbering, so passing it to setFieldOrders restores every
    // order and clears props for entries that had none.
    FieldOrders previous = fieldOrders();
    m_model.applyFieldOrder(ids);
    emit changed(DocumentChange::fieldOrder, QString());
    return previous;
}

FieldOrders TemplateDocument::setFieldOrders(const FieldOrders &orders)
{
    FieldOrders previous = fieldOrders();
    // Ids that no longer exist, or that no longer name a field widget, are skipped rather than
    // failing the whole restore.
    for (const FieldOrder &entry : orders) {
        FormWidgetModel *target = find(entry.id);
        if (!target || !isFieldWidget(*target))
            continue;
        // An entry without an order means the widget had no props, so resetting them returns the
        // widget to that state.
        if (entry.order) {
            setFieldOrder(*target, *entry.order);
        } else if (target->type == FormWidgetType::input) {
            target->input.reset();
        } else {
            target->signature.reset();
        }
    }
    // Emitted even when no entry applied.
    emit changed(DocumentChange::fieldOrder, QString());
    return previous;
}

// Returns the old list. The signal fires only on a real difference, so reverting an add that
// enabled nothing stays silent.
std::vector<FormButtonModel> TemplateDocument::setButtons(std::vector<FormButtonModel> buttons)
{
    std::vector<FormButtonModel> previous = std::exchange(m_model.buttons, std::move(buttons));
    if (previous != m_model.buttons)
        emit changed(DocumentChange::buttons, QString());
    return previous;
}

} // namespace quillbox
