/*
 * Shows and edits the properties of the selected widgets. build makes every section inside a
 * scroll area; refresh shows only the sections that accept the whole selection and fills them from
 * the primary widget. Sections send edits through change or changeStyle, which apply the edit to a
 * copy of each selected widget and push one undo command. Continuing edits carry a shared edit
 * number, which is dropped on focus-out, a selection change, retranslation or an undo index move
 * the panel did not cause. A hidden panel defers its refresh until it shows.
 */
#include "property_panel.h"

#include "edit/property_command.h"
#include "edit/style_command.h"
#include "ui/designer/canvas/designer_selection.h"
#include "ui/designer/panels/property_sections.h"
#include "ui/shell/palette.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QUndoStack>
#include <QVBoxLayout>

namespace quillbox {

namespace {

constexpr int panelMargin = metrics::spacingLarge;

// Counts up from 1 for the whole process, leaving 0 free to mean "no continuing edit".
int nextEdit()
{
    static int edits = 0;
    return ++edits;
}

} // namespace

PropertySection::PropertySection(PropertyPanel &panel)
    : m_panel(panel)
{}

// An empty selection gives false, so no section shows when nothing is selected.
bool allOfType(const std::vector<const FormWidgetModel *> &widgets, FormWidgetType type)
{
    for (const FormWidgetModel *widget : widgets) {
        if (widget->type != type)
            return false;
    }
    return !widgets.empty();
}

// The order here is the order the sections stand in the column.
std::vector<PropertySection *> makePropertySections(PropertyPanel &panel)
{
    return {makeTextSection(panel), makeInputSection(panel), makeSignatureSection(panel),
            makeImageSection(panel), makeBoxSection(panel)};
}

PropertyPanel::PropertyPanel(DesignerEnv &env, DesignerSelection &selection, ImageCachePtr images,
                             QWidget *parent)
    : QWidget(parent)
    , m_env(env)
    , m_selection(selection)
    , m_images(std::move(images))
    , m_title(new QLabel(this))
    , m_hint(new QLabel(this))
    , m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("propertyPanel"));
    setAutoFillBackground(true);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(panelMargin, panelMargin, 0, 0);
    outer->setSpacing(metrics::spacingSmall);
    m_title->setObjectName(QStringLiteral("propertyPanelTitle"));
    m_title->setWordWrap(true);
    QFont font = m_title->font();
    font.setBold(true);
    m_title->setFont(font);
    outer->addWidget(m_title);
    m_hint->setObjectName(QStringLiteral("propertyPanelHint"));
    m_hint->setWordWrap(true);
    // Alone below the title, the hint takes the room the sections would have.
    outer->addWidget(m_hint, 1, Qt::AlignTop);
    m_scroll->setObjectName(QStringLiteral("propertyScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(m_scroll, 1);

    // Typing after a new selection starts a step of its own.
    connect(&m_selection, &DesignerSelection::changed, this, [this] {
        endEdit();
        refresh();
    });
    connect(env.document, &TemplateDocument::changed, this, &PropertyPanel::documentChanged);
    // Undo, redo or another command in between: the next change starts a step of its own.
    connect(env.undoStack, &QUndoStack::indexChanged, this, [this](int index) {
        if (!m_applying && index != m_editIndex)
            endEdit();
    });
    build();
}

void PropertyPanel::retranslate()
{
    endEdit();
    build();
}

void PropertyPanel::build()
{
    // A new content widget is made each time; the old one and all its sections are deleted with it
    // below.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("propertyContent"));
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(0, 0, panelMargin, panelMargin);
    m_column->setSpacing(metrics::spacingSection);
    m_sections = makePropertySections(*this);
    for (PropertySection *section : m_sections)
        m_column->addWidget(section);
    m_column->addStretch(1);
    // This must come after the sections are added, because watch only reaches children that
    // already exist.
    watch(content);
    // On the first build the scroll area holds nothing and the delete does nothing.
    delete m_scroll->takeWidget();
    m_scroll->setWidget(content);
    refresh();
}

// The primary widget comes first, because sections show the values of the front one; ids no longer
// in the document are skipped.
std::vector<const FormWidgetModel *> PropertyPanel::widgets() const
{
    std::vector<const FormWidgetModel *> widgets;
    const std::optional<QString> primary = m_selection.primary();
    if (primary) {
        if (const FormWidgetModel *widget = m_env.document->widget(*primary))
            widgets.push_back(widget);
    }
    for (const QString &id : m_selection.ids()) {
        if (id == primary)
            continue;
        if (const FormWidgetModel *widget = m_env.document->widget(id))
            widgets.push_back(widget);
    }
    return widgets;
}

void PropertyPanel::refresh()
{
    // A hidden panel catches up when it shows.
    m_stale = !isVisible();
    if (m_stale)
        return;
    const std::vector<const FormWidgetModel *> selected = widgets();
    const AppLocalizations texts = m_env.texts();
    m_title->setText(selected.size() > 1
                         ? texts.selectedWidgetsCount(QString::number(selected.size()))
                         : texts.propertyPanel());
    m_hint->setText(texts.propertyPanelHint());
    m_hint->setVisible(selected.empty());
    m_scroll->setVisible(!selected.empty());
    for (PropertySection *section : m_sections) {
        // A section must accept the whole selection. For example, an input with a signature
        // selected shows neither of their sections.
        const bool shown = !selected.empty() && section->accepts(selected);
        if (shown)
            section->showValues(*selected.front());
        section->setVisible(shown);
    }
}

void PropertyPanel::documentChanged(DocumentChange change, const QString &widgetId)
{
    // A drag moves the selection on every step: nothing the panel shows changes then.
    if (m_applying || change == DocumentChange::widgetGeometry ||
        change == DocumentChange::widgetPriority)
        return;
    // An empty id stands for a change to the whole document and always refreshes; changes to
    // unselected widgets are ignored.
    if (!widgetId.isEmpty() && !m_selection.contains(widgetId))
        return;
    refresh();
}

void PropertyPanel::change(const QString &property,
                           const std::function<void(FormWidgetModel &)> &edit, bool continuing)
{
    std::vector<FormWidgetModel> after;
    QStringList ids;
    bool changes = false;
    for (const FormWidgetModel *widget : widgets()) {
        FormWidgetModel copy = *widget;
        edit(copy);
        // One widget that differs is enough to push; the others go into the command unchanged.
        changes = changes || copy != *widget;
        ids.append(copy.id);
        after.push_back(std::move(copy));
    }
    if (!changes)
        return;
    // The factory runs inside push, while `after` is still alive, so capturing by reference holds.
    push(property, ids, continuing, [&](int editNumber) {
        return new PropertyCommand(m_env.document, std::move(after), editNumber,
                                   m_env.texts().propertyPanel());
    });
}

void PropertyPanel::changeStyle(const QString &property,
                                const std::function<void(FormWidgetStyle &)> &edit, bool continuing)
{
    std::vector<StyleCommand::Change> after;
    QStringList ids;
    bool changes = false;
    for (const FormWidgetModel *widget : widgets()) {
        FormWidgetStyle style = widget->style.value_or(FormWidgetStyle{});
        edit(style);
        changes = changes || widget->style != style;
        ids.append(widget->id);
        after.push_back({widget->id, std::move(style)});
    }
    if (!changes)
        return;
    push(property, ids, continuing, [&](int editNumber) {
        return new StyleCommand(m_env.document, std::move(after), editNumber,
                                m_env.texts().propertyPanel());
    });
}

void PropertyPanel::push(const QString &property, const QStringList &ids, bool continuing,
                         const std::function<QUndoCommand *(int edit)> &command)
{
    if (!m_env.pageShown())
        return;
    // A continuing edit reuses the running number only if it touches the same property on the same
    // widgets and nothing else moved the undo index. For example, two keystrokes in the caption
    // share a number, and a keystroke after an undo starts a new one.
    const bool merges = continuing && m_edit != 0 && property == m_editProperty &&
                        ids == m_editIds && m_env.undoStack->index() == m_editIndex;
    if (!merges)
        m_edit = continuing ? nextEdit() : 0;
    m_editProperty = property;
    m_editIds = ids;
    // m_applying makes documentChanged and the indexChanged handler ignore the panel's own push.
    m_applying = true;
    m_env.undoStack->push(command(m_edit));
    m_editIndex = m_env.undoStack->index();
    m_applying = false;
    // A single step ends the edit and refreshes now, since documentChanged skipped it while
    // m_applying was set.
    if (!continuing) {
        endEdit();
        refresh();
    }
}

void PropertyPanel::watch(QWidget *root)
{
    // Only focusable children get the filter; labels and layouts have nothing to lose focus or
    // take keys.
    for (QWidget *child : root->findChildren<QWidget *>()) {
        if (child->focusPolicy() != Qt::NoFocus)
            child->installEventFilter(this);
    }
}

void PropertyPanel::endEdit()
{
    m_edit = 0;
    m_editIndex = -1;
}

void PropertyPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_stale)
        refresh();
}

bool PropertyPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving a field ends its edit: typing there again becomes a new undo step.
    if (event->type() == QEvent::FocusOut) {
        endEdit();
    } else if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Undo and redo are the page's, also in a text field: the typing is a step there.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::Key_Y))
            return true;
        // Arrows, Delete, Enter and plain typing belong to the field, not to the page's
        // shortcuts for the canvas; Ctrl or Alt with a key (save, zoom, align) still reaches
        // the page.
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            event->accept();
    }
    // Other events, and the accepted ShortcutOverride, carry on to the watched widget.
    return QWidget::eventFilter(watched, event);
}

} // namespace quillbox
