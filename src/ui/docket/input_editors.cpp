/*
 * Provides the two editors of an input card: a multi-line text field that grows with its text and
 * can filter numeric typing, and a clickable field that opens a modal date or time picker. Both
 * take the input's text style through valueFont and valueAlignment, and report the whole new value
 * through a callback given at construction. Values are kept as strings, dates as yyyy-MM-dd and
 * times as HH:mm. When they are read back and cannot be parsed, the picker starts on the current
 * date or time. setValue on either editor shows a value from the model without calling the
 * callback.
 */
#include "input_editors.h"

#include "core/docket/docket_names.h"
#include "ui/shell/dialog_buttons.h"
#include "ui/shell/palette.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace quillbox {
namespace {

// The calendar only lets the user pick days inside this range.
const QDate firstPickableDay(2000, 1, 1);
const QDate lastPickableDay(2100, 1, 1);

QHBoxLayout *okCancelButtons(QDialog *dialog, const PickerField::Labels &labels)
{
    const DialogButtons buttons =
        makeDialogButtons(dialog, labels.cancel, labels.ok, "primary", QStringLiteral("okButton"));
    QObject::connect(buttons.confirm, &QPushButton::clicked, dialog, &QDialog::accept);
    return buttons.row;
}

// Runs a modal calendar and returns the chosen day as yyyy-MM-dd, or nothing if the dialog was not
// accepted. Activating a day, for example by double-click, accepts at once.
std::optional<QString> pickDate(QWidget *parent, const QString &value,
                                const PickerField::Labels &labels)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("datePickerDialog"));
    auto *calendar = new QCalendarWidget(&dialog);
    calendar->setObjectName(QStringLiteral("datePicker"));
    calendar->setDateRange(firstPickableDay, lastPickableDay);
    // An empty or unreadable value opens the calendar on today.
    calendar->setSelectedDate(parseDateValue(value, QDate::currentDate()));
    calendar->setGridVisible(false);
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(calendar);
    layout->addLayout(okCancelButtons(&dialog, labels));
    calendar->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return calendar->selectedDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// Same flow for a time. For example, a stored "7:5" opens at 07:05 and is returned as "07:05".
std::optional<QString> pickTime(QWidget *parent, const QString &value,
                                const PickerField::Labels &labels)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("timePickerDialog"));
    auto *edit = new QTimeEdit(parseTimeValue(value, QTime::currentTime()), &dialog);
    edit->setObjectName(QStringLiteral("timePicker"));
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    QFont big = edit->font();
    big.setPixelSize(metrics::timePickerFontPx);
    edit->setFont(big);
    edit->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(metrics::dialogMargins);
    layout->addWidget(edit);
    layout->addLayout(okCancelButtons(&dialog, labels));
    edit->setFocus();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return edit->time().toString(QStringLiteral("HH:mm"));
}

} // namespace

// The point size is rounded to whole pixels and is never below 1, so 10.6 gives 11 and 0.3 gives
// 1.
QFont valueFont(const FormTextProps &style, const QFont &base)
{
    QFont font = base;
    font.setPixelSize(std::max(1, qRound(style.fontSize)));
    font.setWeight(style.bold ? QFont::Bold : QFont::Normal);
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    return font;
}

Qt::Alignment valueAlignment(TextAlignment align)
{
    // Left and right are absolute, so they ignore right-to-left layouts, while start and end
    // follow the layout direction.
    switch (align) {
    case TextAlignment::left:
        return Qt::AlignLeft | Qt::AlignAbsolute;
    case TextAlignment::right:
        return Qt::AlignRight | Qt::AlignAbsolute;
    case TextAlignment::center:
        return Qt::AlignHCenter;
    case TextAlignment::justify:
        return Qt::AlignJustify;
    case TextAlignment::start:
        return Qt::AlignLeading;
    case TextAlignment::end:
        return Qt::AlignTrailing;
    }
    // Reached only for a value outside the enum's listed cases.
    return Qt::AlignLeading;
}

// Needs exactly one colon with whole numbers for hours 0–23 and minutes 0–59. For example, "24:00"
// or "12:30:15" returns `now`.
QTime parseTimeValue(const QString &value, const QTime &now)
{
    const QStringList parts = value.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return now;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts[0].toInt(&hourOk);
    const int minute = parts[1].toInt(&minuteOk);
    if (!hourOk || !minuteOk || hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return now;
    return QTime(hour, minute);
}

QDate parseDateValue(const QString &value, const QDate &today)
{
    // Strict format, so a single-digit month or day does not parse and gives `today`.
    const QDate date = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? date : today;
}

// m_accepted starts as the stored value; it is what numeric filtering falls back to when it
// rejects the whole text.
InputTextField::InputTextField(const FormInputProps &input,
                               std::function<void(const QString &)> onChanged, QWidget *parent)
    : QTextEdit(parent)
    , m_numeric(input.keyboard == InputKeyboardType::number)
    , m_accepted(input.editableValue)
    , m_onChanged(std::move(onChanged))
{
    setObjectName(QStringLiteral("inputTextField"));
    setAcceptRichText(false);
    // Tab moves to the next field instead of inserting a tab character.
    setTabChangesFocus(true);
    setFont(valueFont(input.inputTextStyle, font()));
    QPalette colours = palette();
    colours.setColor(QPalette::Text, QColor::fromRgba(input.inputTextStyle.color));
    setPalette(colours);
    setStyleSheet(QStringLiteral("QTextEdit { border: 1px solid %1; border-radius: %2px; "
                                 "padding: 2px 4px; background: %3; }"
                                 "QTextEdit:disabled { background: %4; }")
                      .arg(palette::css(palette::fieldBorder))
                      .arg(metrics::fieldRadius)
                      .arg(palette::css(palette::surface), palette::css(palette::disabledField)));
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(valueAlignment(input.inputTextStyle.align));
    document()->setDefaultTextOption(option);
    // Filled before textChanged is connected, so the initial text does not call the callback.
    setPlainText(input.editableValue);
    moveCursor(QTextCursor::End);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QTextEdit::textChanged, this, &InputTextField::handleEdit);
    fitHeight();
}

void InputTextField::setValue(const QString &value)
{
    // An equal value returns early, so the caret and scroll position stay where they are.
    if (toPlainText() == value)
        return;
    // Blocks textChanged, so a value coming from the model is not reported back through the
    // callback.
    const QSignalBlocker blocker(this);
    setPlainText(value);
    moveCursor(QTextCursor::End);
    m_accepted = value;
    fitHeight();
}

void InputTextField::handleEdit()
{
    const QString text = toPlainText();
    if (m_numeric) {
        // A nullopt result means the filter rejected the text, and the last accepted text is
        // restored.
        const std::optional<QString> kept = filterNumericInput(text);
        const QString next = kept.value_or(m_accepted);
        if (next != text) {
            // Moves the caret back by the number of characters removed, then clamps it into the
            // new text. For example, a caret at 5 with 2 characters dropped lands at 3.
            const int position = textCursor().position() - int(text.size() - next.size());
            const QSignalBlocker blocker(this);
            setPlainText(next);
            QTextCursor cursor = textCursor();
            cursor.setPosition(std::clamp(position, 0, int(next.size())));
            setTextCursor(cursor);
        }
        m_accepted = next;
        // True when filtering changed what was typed; this drives the card's number hint.
        emit filtered(next != text);
    } else {
        m_accepted = text;
    }
    fitHeight();
    // Called on every edit, even when filtering left the text unchanged.
    if (m_onChanged)
        m_onChanged(m_accepted);
}

void InputTextField::resizeEvent(QResizeEvent *event)
{
    QTextEdit::resizeEvent(event);
    // A new width rewraps the text, so the height is recomputed.
    fitHeight();
}

void InputTextField::fitHeight()
{
    // One to ten lines as laid out at the current width; beyond that the field scrolls.
    document()->setTextWidth(viewport()->width());
    const qreal margins = 2 * document()->documentMargin();
    // For example, with a 16 px line spacing and a 4 px document margin, ten lines cap the height
    // at 160 + 8 = 168 px.
    const qreal tenLines = maxVisibleLines * fontMetrics().lineSpacing() + margins;
    const qreal content = std::min(document()->size().height(), tenLines);
    // The style sheet's padding (2 px above and below) and the frame.
    setFixedHeight(int(std::ceil(content)) + 2 * frameWidth() + 4);
}

PickerField::PickerField(Kind kind, const FormInputProps &input, bool enabled, Labels labels,
                         std::function<void(const QString &)> onChanged, QWidget *parent)
    : QFrame(parent)
    , m_kind(kind)
    , m_labels(std::move(labels))
    , m_value(input.editableValue)
    , m_label(new QLabel(input.editableValue, this))
    , m_onChanged(std::move(onChanged))
{
    setObjectName(kind == Kind::date ? QStringLiteral("dateField") : QStringLiteral("timeField"));
    setFocusPolicy(Qt::StrongFocus);
    // Sets both the enabled state and the pointing-hand cursor together.
    setEditable(enabled);
    setStyleSheet(QStringLiteral("PickerField, #dateField, #timeField { border: 1px solid %1; "
                                 "border-radius: %2px; background: %3; }"
                                 "#dateField:disabled, #timeField:disabled { background: %4; }"
                                 "#dateField:focus, #timeField:focus { border: 2px solid %5; }")
                      .arg(palette::css(palette::fieldBorder))
                      .arg(metrics::fieldRadius)
                      .arg(palette::css(palette::surface), palette::css(palette::disabledField),
                           palette::css(palette::primary)));
    m_label->setFont(valueFont(input.inputTextStyle, font()));
    QPalette colours = m_label->palette();
    colours.setColor(QPalette::WindowText, QColor::fromRgba(input.inputTextStyle.color));
    m_label->setPalette(colours);
    m_label->setAlignment(valueAlignment(input.inputTextStyle.align) | Qt::AlignVCenter);
    m_label->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(metrics::valueFieldMargins);
    layout->addWidget(m_label);
}

// Updates only what is shown; the callback is not called.
void PickerField::setValue(const QString &value)
{
    m_value = value;
    m_label->setText(value);
}

void PickerField::setEditable(bool editable)
{
    setEnabled(editable);
    setCursor(editable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// Does nothing while disabled. A picked value goes only to the callback, and the field's own
// display changes once the model's value comes back through setValue.
void PickerField::openPicker()
{
    if (!isEnabled())
        return;
    const std::optional<QString> picked = m_kind == Kind::date ? pickDate(this, m_value, m_labels)
                                                               : pickTime(this, m_value, m_labels);
    if (picked && m_onChanged)
        m_onChanged(*picked);
}

void PickerField::mousePressEvent(QMouseEvent *event)
{
    // The base handler runs first, then the modal picker opens on any press.
    QFrame::mousePressEvent(event);
    openPicker();
}

void PickerField::keyPressEvent(QKeyEvent *event)
{
    // Space, Return and Enter open the picker like a click; any other key goes to QFrame, so focus
    // keys keep working.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        openPicker();
        return;
    }
    QFrame::keyPressEvent(event);
}

} // namespace quillbox
