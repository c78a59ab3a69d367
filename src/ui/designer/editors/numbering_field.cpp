/*
 * Builds the input editor's numbering section: a pattern field checked as it is typed, and a spin
 * box for the next docket number, which is kept in the docket counters under the storage
 * directory. The constructor derives the counter key for this widget and the computer's series,
 * and reads the stored next number once into m_storedNext. Each edit of the pattern or the number
 * reruns check(), which previews the next docket number or reports an invalid pattern. Nothing is
 * written to the counters until saveNextNumber() is called.
 */
#include "numbering_field.h"

#include "core/docket/computer_series.h"

#include "ui/designer/editors/editor_controls.h"
#include "ui/shell/palette.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace quillbox {

NumberingField::NumberingField(const FormModel2 &model, const QString &widgetId,
                               const StorageLayout &storage, const AppLocalizations &texts,
                               const QString &series, QWidget *parent)
    : QWidget(parent)
    , m_counters(storage.quillboxDir)
    , m_series(thisComputer(series).series)
    , m_texts(texts)
    , m_pattern(new QLineEdit)
    , m_next(new QSpinBox)
    , m_check(new QLabel)
{
    setObjectName(QStringLiteral("numberingSection"));
    const FormWidgetModel *widget = model.findWidget(widgetId);
    // When the widget is not in the model, m_key stays default-constructed.
    if (widget)
        m_key = counterKeyOf(model, *widget, m_series);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(metrics::spacingTight);
    QLabel *caption = editorSectionLabel(texts.numbering());
    caption->setBuddy(m_pattern);
    column->addWidget(caption);
    m_pattern->setObjectName(QStringLiteral("numberingField"));
    m_pattern->setPlaceholderText(texts.numberingPattern());
    m_pattern->setText(widget && widget->input ? widget->input->numbering : QString());
    column->addWidget(m_pattern);
    m_nextRow = new QWidget;
    auto *row = new QHBoxLayout(m_nextRow);
    row->setContentsMargins(0, 0, 0, 0);
    auto *nextLabel = new QLabel(texts.nextNumberField());
    nextLabel->setBuddy(m_next);
    row->addWidget(nextLabel);
    m_next->setObjectName(QStringLiteral("nextNumberField"));
    // A spin box counts in int: numbers past it are set from the counter file only.
    m_next->setRange(int(firstDocketNumber), std::numeric_limits<int>::max());
    // A template without a name has no counter yet: its first docket is number 1.
    if (!m_key.templateName.isEmpty()) {
        // A failed read leaves m_storedNext at firstDocketNumber.
        if (const Result<qint64> next = m_counters.peekNext(m_key); next)
            m_storedNext = *next;
    }
    // For example, a stored next of 3,000,000,000 shows as 2,147,483,647 and disables the box, so
    // saveNextNumber never writes the clamped value back.
    m_next->setValue(int(std::min<qint64>(m_storedNext, m_next->maximum())));
    m_next->setEnabled(!m_key.templateName.isEmpty() && m_storedNext <= m_next->maximum());
    row->addWidget(m_next, 1);
    column->addWidget(m_nextRow);
    m_check->setObjectName(QStringLiteral("numberingCheck"));
    m_check->setWordWrap(true);
    column->addWidget(m_check);
    connect(m_pattern, &QLineEdit::textChanged, this, &NumberingField::check);
    connect(m_next, &QSpinBox::valueChanged, this, &NumberingField::check);
    check();
}

QString NumberingField::pattern() const
{
    return m_pattern->text().trimmed();
}

void NumberingField::check()
{
    const QString typed = pattern();
    // An empty pattern is usable; there is then no preview, and the next-number row and check
    // label are hidden.
    const bool usable = typed.isEmpty() || parseNumberingPattern(typed).ok();
    m_nextRow->setVisible(!typed.isEmpty());
    // The preview formats the spin box's current value with the parsed pattern and this computer's
    // series.
    m_check->setText(usable ? (typed.isEmpty()
                                   ? QString()
                                   : m_texts.nextNumber(formatDocketNumber(
                                         *parseNumberingPattern(typed), m_next->value(), m_series)))
                            : m_texts.numberingPatternInvalid());
    m_check->setStyleSheet(
        QStringLiteral("color: %1;")
            .arg(palette::css(usable ? palette::secondaryText : palette::errorText)));
    m_check->setVisible(!typed.isEmpty());
    if (usable != m_usable) {
        m_usable = usable;
        emit usableChanged(usable);
    }
}

// Writes nothing and reports success when there is no pattern, the box is disabled, or the number
// is still the one read at construction.
Result<void> NumberingField::saveNextNumber() const
{
    if (pattern().isEmpty() || !m_next->isEnabled() || m_next->value() == m_storedNext)
        return {};
    // The counter of the pattern as typed: with "{series}" this computer's series counts.
    CounterKey key = m_key;
    key.series = pattern().contains(QLatin1String(seriesPlaceholder)) ? m_series : QString();
    return m_counters.setNext(key, m_next->value());
}

} // namespace quillbox
