#pragma once

#include "core/model/form_model.h"
#include "core/result.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace quillbox {

// What an edit of a template document touched, so a view repaints only that.
enum class DocumentChange {
    widgetAdded,    // the widget is in the list now
    widgetRemoved,  // the widget is gone
    widgetGeometry, // centre or box size (or the style that holds the size)
    widgetStyle,    // border, background (the box size may come with it)
    widgetPriority, // the stacking order
    widgetContent,  // text, image, input or signature properties, or the whole widget
    fieldOrder,     // the fill order of the inputs and signatures
    buttons,        // the fill page's buttons
    reset,          // the whole model was replaced
};

// Where a widget is and how big its box is. A widget without a style has none (it is drawn
// 120 by 80); resizing gives it one.
struct WidgetGeometry
{
    double centerX = 0;
    double centerY = 0;
    std::optional<FormWidgetStyle> style;

    bool operator==(const WidgetGeometry &) const = default;
};

// What undoing an insertion (an add or a duplicate) needs.
struct AddedWidget
{
    FormWidgetModel widget;
    int index = 0;
    std::vector<FormButtonModel> previousButtons;
};

// What undoing a removal needs: the widget and the list position it had.
struct RemovedWidget
{
    int index = 0;
    FormWidgetModel widget;
};

// The fill order of one input or signature; none when the widget has no props to hold it.
struct FieldOrder
{
    QString id;
    std::optional<std::int64_t> order;

    bool operator==(const FieldOrder &) const = default;
};
using FieldOrders = std::vector<FieldOrder>;

// The template being edited in the designer. It owns the one model, changes it only through
// the operations below and announces every change. Each operation returns what reverting it
// takes, so undo commands stay thin; an operation that is refused (unknown id, a number that
// is not finite) changes nothing and returns an error.
class TemplateDocument : public QObject
{
    Q_OBJECT

public:
    explicit TemplateDocument(FormModel2 model = FormModel2::defaultForm(),
                              QObject *parent = nullptr);

    const FormModel2 &model() const { return m_model; }
    const FormWidgetModel *widget(const QString &id) const { return m_model.findWidget(id); }
    // List position of the widget, or -1.
    int indexOf(const QString &id) const;

    // Serialises a normalised copy; the document is unchanged.
    JsonObject toJson() const;
    QString toJsonString() const { return m_model.toJsonString(); }

    // Replaces the whole model (a template read back after saving). Repeated ids are renamed.
    void reset(FormModel2 model);
    // Page size (the size prompt of a new template); returns the previous size.
    Result<std::pair<std::int64_t, std::int64_t>> setPageSize(std::int64_t width,
                                                              std::int64_t height);

    // Inserts at `index` (-1: at the end). A signature enables the save-signature button.
    // The id must be new.
    Result<AddedWidget> addWidget(FormWidgetModel widget, int index = -1);
    // Undoes addWidget and duplicateWidget.
    Result<void> revertAdd(const AddedWidget &added);
    Result<RemovedWidget> removeWidget(const QString &id);
    // Undoes removeWidget: the widget goes back to its list position (and so its stacking
    // among widgets of equal priority). The buttons are not touched.
    Result<void> restoreWidget(const RemovedWidget &removed);

    // Returns the geometry before the change.
    Result<WidgetGeometry> setGeometry(const QString &id, const WidgetGeometry &geometry);
    WidgetGeometry geometryOf(const QString &id) const;

    Result<std::optional<FormWidgetStyle>> setStyle(const QString &id,
                                                    const std::optional<FormWidgetStyle> &style);
    Result<std::int64_t> setPriority(const QString &id, std::int64_t priority);
    Result<std::optional<FormTextProps>> setTextProps(const QString &id,
                                                      const std::optional<FormTextProps> &props);
    Result<std::optional<FormImageProps>> setImageProps(const QString &id,
                                                        const std::optional<FormImageProps> &props);
    Result<std::optional<FormInputProps>> setInputProps(const QString &id,
                                                        const std::optional<FormInputProps> &props);
    Result<std::optional<FormSignatureProps>>
    setSignatureProps(const QString &id, const std::optional<FormSignatureProps> &props);
    // Replaces the widget of the same id as a whole (a dialog's Save); returns the old one.
    Result<FormWidgetModel> replaceWidget(const FormWidgetModel &widget);

    // The copy the designer's Duplicate makes: a new id, the centre 20 further right and down
    // (kept on the page), the next fill order for an input or signature, and `assetPath` for
    // an image when given (a copied file). Appended; undo with revertAdd.
    Result<AddedWidget> duplicateWidget(const QString &id,
                                        const std::optional<QString> &assetPath = std::nullopt);

    // Numbers the listed ids 0, 1, 2... (unknown ids still take a number); returns the
    // orders before. setFieldOrders reverts it.
    FieldOrders applyFieldOrder(const std::vector<QString> &ids);
    FieldOrders setFieldOrders(const FieldOrders &orders);

signals:
    // `widgetId` is empty for changes of the whole page (buttons, order, reset, page size).
    void changed(quillbox::DocumentChange change, const QString &widgetId);

private:
    FieldOrders fieldOrders() const;
    std::vector<FormButtonModel> setButtons(std::vector<FormButtonModel> buttons);
    FormWidgetModel *find(const QString &id);
    Result<FormWidgetModel *> require(const QString &id);

    FormModel2 m_model;
};

// True when every number of the widget is finite (a value edited from outside may not be).
bool hasOnlyFiniteNumbers(const FormWidgetModel &widget);

} // namespace quillbox

Q_DECLARE_METATYPE(quillbox::DocumentChange)
