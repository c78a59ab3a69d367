/*
 * Builds the input editor's calculated-value section and checks the typed formula live against a
 * private copy of the template model. The constructor reads the stored formula from that copy,
 * turns the switch on when one exists, and fills an insert menu with references to the other
 * inputs. Toggling the switch or editing the text runs check(), which shows or hides the formula
 * box, writes the typed formula into the copy, runs checkFormulas over the whole copy and shows
 * either a valid mark or the error text. formula() returns empty whenever the switch is off, so
 * callers take the value to store from it rather than from the field.
 */
#include "formula_field.h"

#include "core/formula/formula_sheet.h"
#include "ui/designer/editors/editor_controls.h"
#include "ui/shell/formula_texts.h"
#include "ui/shell/palette.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace quillbox {
namespace {

// A plain name is non-empty, does not start with a digit, and holds only letters, digits and
// underscores. "qty_2" is plain; "2qty" and "unit price" are not.
bool isPlainName(const QString &name)
{
    if (name.isEmpty() || name.front().isDigit())
        return false;
    for (const QChar c : name) {
        if (!c.isLetterOrNumber() && c != u'_')
            return false;
    }
    return true;
}

} // namespace

// For example, "qty" stays "qty" and "unit price" becomes "[unit price]".
QString formulaReferenceFor(const QString &inputName)
{
    return isPlainName(inputName) ? inputName : QLatin1Char('[') + inputName + QLatin1Char(']');
}

FormulaField::FormulaField(const FormModel2 &model, const QString &widgetId,
                           const AppLocalizations &texts, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_widgetId(widgetId)
    , m_texts(texts)
    , m_calculated(new QCheckBox(texts.calculated()))
    , m_formulaBox(new QWidget)
    , m_field(new QLineEdit)
    , m_insert(new QPushButton)
    , m_check(new QLabel)
{
    setObjectName(QStringLiteral("formulaSection"));
    const FormWidgetModel *widget = m_model.findWidget(widgetId);
    const QString formula = widget && widget->input ? widget->input->formula : QString();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(metrics::spacing);
    m_calculated->setObjectName(QStringLiteral("calculatedCheck"));
    // Set before the toggled connection below exists, so this does not emit formulaChanged during
    // construction.
    m_calculated->setChecked(!formula.isEmpty());
    column->addWidget(m_calculated, 0, Qt::AlignLeading);

    auto *box = new QVBoxLayout(m_formulaBox);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(metrics::spacingTight);
    QLabel *caption = editorSectionLabel(texts.formula());
    caption->setBuddy(m_field);
    box->addWidget(caption);
    auto *row = new QHBoxLayout;
    m_field->setObjectName(QStringLiteral("formulaField"));
    m_field->setText(formula);
    m_field->setMaxLength(maxFormulaLength);
    m_field->setPlaceholderText(QStringLiteral("quantity * price"));
    row->addWidget(m_field, 1);
    m_insert->setObjectName(QStringLiteral("insertInputButton"));
    m_insert->setText(texts.insertInputName());
    m_insert->setToolTip(texts.insertInputName());
    m_insert->setAutoDefault(false);
    auto *menu = new QMenu(m_insert);
    menu->setObjectName(QStringLiteral("insertInputMenu"));
    // Lists the other widgets' input names in the model's order, skipping this widget and any
    // widget without input props or with an empty name. Each action inserts its reference at the
    // cursor.
    for (const FormWidgetModel &other : m_model.orderedInputAndSignatureWidgets()) {
        if (other.id == widgetId || !other.input || other.input->inputName.isEmpty())
            continue;
        const QString reference = formulaReferenceFor(other.input->inputName);
        QAction *action = menu->addAction(reference);
        connect(action, &QAction::triggered, this, [this, reference] {
            m_field->insert(reference);
            m_field->setFocus();
        });
    }
    m_insert->setMenu(menu);
    // With no other named input the menu is empty, and the button is disabled.
    m_insert->setEnabled(!menu->isEmpty());
    row->addWidget(m_insert);
    box->addLayout(row);
    m_check->setObjectName(QStringLiteral("formulaCheck"));
    m_check->setWordWrap(true);
    box->addWidget(m_check);
    column->addWidget(m_formulaBox);

    connect(m_calculated, &QCheckBox::toggled, this, [this](bool on) {
        check();
        emit formulaChanged();
        if (!on)
            return;
        m_field->setFocus();
        // The field and its check may open below the editor's visible part: once laid out,
        // they are scrolled into view.
        QTimer::singleShot(0, this, [this] {
            // Walks up to the nearest enclosing scroll area; when there is none, nothing scrolls.
            for (QWidget *above = parentWidget(); above; above = above->parentWidget()) {
                if (auto *area = qobject_cast<QScrollArea *>(above)) {
                    area->ensureWidgetVisible(m_check);
                    return;
                }
            }
        });
    });
    connect(m_field, &QLineEdit::textChanged, this, [this] {
        check();
        emit formulaChanged();
    });
    // The first check emits usableChanged before anyone can be connected, so callers read usable()
    // after construction.
    check();
}

QString FormulaField::formula() const
{
    return m_calculated->isChecked() ? m_field->text().trimmed() : QString();
}

void FormulaField::check()
{
    const bool calculated = m_calculated->isChecked();
    m_formulaBox->setVisible(calculated);
    bool usable = true;
    if (calculated) {
        QString reason;
        FormWidgetModel *widget = m_model.findWidget(m_widgetId);
        const QString formula = m_field->text().trimmed();
        // An empty formula fails without running the checker. Otherwise the typed formula is
        // written into the private copy, the whole copy is checked, and only an issue reported for
        // this widget counts. With no matching input widget, no reason is found and the formula
        // counts as usable.
        if (formula.isEmpty()) {
            reason = m_texts.formulaEmpty();
        } else if (widget && widget->input) {
            widget->input->formula = formula;
            const FormulaCheck check = checkFormulas(m_model);
            if (const FormulaIssue *issue = check.find(m_widgetId))
                reason = formulaErrorText(issue->error, m_texts, formula);
        }
        usable = reason.isEmpty();
        m_check->setText(usable ? QStringLiteral("✓ ") + m_texts.formulaIsValid()
                                : QStringLiteral("⚠ ") + reason);
        m_check->setStyleSheet(
            QStringLiteral("color: %1;")
                .arg(palette::css(usable ? palette::successText : palette::errorText)));
    }
    // usableChanged fires only when the state flips, for example from usable to unusable on the
    // first bad keystroke, not on every edit.
    if (usable != m_usable) {
        m_usable = usable;
        emit usableChanged(usable);
    }
}

} // namespace quillbox
