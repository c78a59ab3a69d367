#include "geometry_panel.h"

#include "edit/widget_commands.h"
#include "ui/designer/canvas/designer_selection.h"
#include "ui/designer/menus/selection_actions.h"
#include "ui/shell/palette.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace quillbox {

namespace {

constexpr int panelMargin = metrics::spacingLarge;
constexpr int rowSpacing = metrics::spacingSmall;
// Typed values may go far past the page: they are kept on it when applied.
constexpr double typedLimit = 100000;
constexpr int decimals = 1;
constexpr std::int64_t lowestPriority = 0;
constexpr std::int64_t highestPriority = 9;

QDoubleSpinBox *numberField(QWidget *parent, const char *objectName)
{
    auto *field = new QDoubleSpinBox(parent);
    field->setObjectName(QLatin1String(objectName));
    field->setRange(-typedLimit, typedLimit);
    field->setDecimals(decimals);
    // Enter applies; every keystroke would be a step of its own.
    field->setKeyboardTracking(false);
    // The lowest value stands for "nothing selected" and shows as an empty field.
    field->setSpecialValueText(QStringLiteral(" "));
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return field;
}

} // namespace

GeometryPanel::GeometryPanel(DesignerEnv &env, DesignerSelection &selection, QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_selection(selection)
    , m_title(new QLabel(this))
    , m_x(numberField(this, "geometryX"))
    , m_y(numberField(this, "geometryY"))
    , m_width(numberField(this, "geometryW"))
    , m_height(numberField(this, "geometryH"))
    , m_priority(new QSpinBox(this))
{
    setObjectName(QStringLiteral("geometryPanel"));
    // As wide as the column it stands in (wider above the property panel).
    setMinimumWidth(panelWidth);
    setAutoFillBackground(true);
    m_title->setObjectName(QStringLiteral("geometryPanelTitle"));
    m_title->setWordWrap(true);
    m_priority->setObjectName(QStringLiteral("geometryPriority"));
    m_priority->setRange(int(lowestPriority), int(highestPriority));
    m_priority->setKeyboardTracking(false);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(panelMargin, panelMargin, panelMargin, panelMargin);
    column->setSpacing(rowSpacing);
    column->addWidget(m_title);
    auto *form = new QFormLayout;
    form->setSpacing(rowSpacing);
    QWidget *fields[] = {m_x, m_y, m_width, m_height};
    for (int i = 0; i < 5; ++i)
        m_labels[i] = new QLabel(this);
    for (int i = 0; i < 4; ++i)
        form->addRow(m_labels[i], fields[i]);
    column->addLayout(form);
    // The priority's label is a sentence: it takes a line of its own above the field.
    m_labels[4]->setWordWrap(true);
    column->addWidget(m_labels[4]);
    column->addWidget(m_priority);
    column->addStretch(1);

    for (QDoubleSpinBox *field : {m_x, m_y, m_width, m_height})
        connect(field, &QDoubleSpinBox::editingFinished, this, &GeometryPanel::applyBox);
    connect(m_priority, &QSpinBox::editingFinished, this, &GeometryPanel::applyPriority);
    connect(&m_selection, &DesignerSelection::changed, this, &GeometryPanel::refresh);
    connect(env.document, &TemplateDocument::changed, this, &GeometryPanel::refresh);
    retranslate();
    refresh();
}

void GeometryPanel::retranslate()
{
    const AppLocalizations texts = m_env.texts();
    const QString labels[] = {texts.positionX(), texts.positionY(), texts.widthLabel(),
                              texts.heightLabel(), texts.priorityLabel()};
    for (int i = 0; i < 5; ++i)
        m_labels[i]->setText(labels[i]);
    refresh();
}

void GeometryPanel::refresh()
{
    const QRectF box = selectionBox(m_env, m_selection);
    const bool any = !box.isNull();
    const AppLocalizations texts = m_env.texts();
    m_title->setText(m_selection.size() > 1
                         ? texts.selectedWidgetsCount(QString::number(m_selection.size()))
                         : texts.geometryPanel());
    const std::pair<QDoubleSpinBox *, double> values[] = {
        {m_x, box.left()}, {m_y, box.top()}, {m_width, box.width()}, {m_height, box.height()}};
    // With nothing selected the fields stay as they look when something is: empty and
    // read-only, yet they take the focus and the keys typed into them (which then never reach
    // the canvas as shortcuts).
    for (const auto &[field, value] : values) {
        const QSignalBlocker blocker(field);
        field->setReadOnly(!any);
        field->setValue(any ? value : field->minimum());
    }
    // Several widgets move together; their sizes are not typed as one.
    m_width->setEnabled(!any || m_selection.size() == 1);
    m_height->setEnabled(!any || m_selection.size() == 1);

    const std::optional<QString> primary = m_selection.primary();
    const FormWidgetModel *widget = primary ? m_env.document->widget(*primary) : nullptr;
    const QSignalBlocker blocker(m_priority);
    m_priority->setReadOnly(widget == nullptr);
    m_priority->setMinimum(widget ? int(lowestPriority) : int(lowestPriority) - 1);
    m_priority->setSpecialValueText(widget ? QString() : QStringLiteral(" "));
    m_priority->setValue(widget ? int(std::clamp(widget->priority, lowestPriority, highestPriority))
                                : m_priority->minimum());
}

void GeometryPanel::applyBox()
{
    const QRectF box = selectionBox(m_env, m_selection);
    if (box.isNull())
        return;
    // A field left as shown keeps the exact value behind its rounded text.
    const auto typed = [](const QDoubleSpinBox *field, double exact) {
        return qFuzzyCompare(field->value() + 1,
                             field->valueFromText(field->textFromValue(exact)) + 1)
                   ? exact
                   : field->value();
    };
    const QRectF wanted(typed(m_x, box.left()), typed(m_y, box.top()), typed(m_width, box.width()),
                        typed(m_height, box.height()));
    if (wanted == box)
        return;
    applyTypedBox(m_env, m_selection, wanted);
    // The kept values show at once, also when nothing changed after all.
    refresh();
}

void GeometryPanel::applyPriority()
{
    const std::int64_t priority = m_priority->value();
    if (priority < lowestPriority)
        return;
    std::vector<FormWidgetModel> changed;
    for (const QString &id : m_selection.ids()) {
        const FormWidgetModel *widget = m_env.document->widget(id);
        if (widget && widget->priority != priority) {
            changed.push_back(*widget);
            changed.back().priority = priority;
        }
    }
    if (changed.empty())
        return;
    m_env.undoStack->beginMacro(m_env.texts().priorityLabel());
    for (FormWidgetModel &widget : changed)
        m_env.undoStack->push(new ReplaceWidgetCommand(m_env.document, std::move(widget)));
    m_env.undoStack->endMacro();
}

} // namespace quillbox
