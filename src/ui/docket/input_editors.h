#pragma once

#include "core/model/form_model.h"

#include <QFrame>
#include <QTextEdit>

#include <functional>

class QLabel;

namespace quillbox {

// The value style of an input on the fill page: its colour, size, weight, slant, underline.
QFont valueFont(const FormTextProps &style, const QFont &base);
Qt::Alignment valueAlignment(TextAlignment align);

// The text field of an input: one to ten visible lines, growing with its content. Every
// change is handed on at once; number inputs keep digits, decimal marks and line breaks and
// refuse a second decimal mark on a line, and say so (filtered()) instead of dropping silently.
class InputTextField : public QTextEdit
{
    Q_OBJECT

public:
    InputTextField(const FormInputProps &input, std::function<void(const QString &)> onChanged,
                   QWidget *parent = nullptr);

    static constexpr int maxVisibleLines = 10;

    // Shows a value set from outside (defaults, undo, a draft reload) without handing it
    // back; the same text leaves the caret where it is.
    void setValue(const QString &value);

signals:
    // After each typed edit of a number input: true when characters were dropped or the edit
    // was refused.
    void filtered(bool dropped);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void handleEdit();
    void fitHeight();

    bool m_numeric;
    QString m_accepted;
    std::function<void(const QString &)> m_onChanged;
};

// A date or time value in the same frame as the text field; a click, Space or Enter opens
// the picker. Dates are yyyy-MM-dd between 2000-01-01 and 2100-01-01, times HH:mm.
class PickerField : public QFrame
{
    Q_OBJECT

public:
    enum class Kind { date, time };
    // The picker dialog's answers, in the interface language.
    struct Labels
    {
        QString cancel;
        QString ok;
    };

    PickerField(Kind kind, const FormInputProps &input, bool enabled, Labels labels,
                std::function<void(const QString &)> onChanged, QWidget *parent = nullptr);

    QString value() const { return m_value; }
    void setValue(const QString &value);
    // Enabled and pointer in one step: a locked field shows no hand.
    void setEditable(bool editable);

    // Opens the picker as a click would; used by keyboard and tests.
    void openPicker();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    Kind m_kind;
    Labels m_labels;
    QString m_value;
    QLabel *m_label;
    std::function<void(const QString &)> m_onChanged;
};

// The value a time picker starts on: "H:M" with hour 0..23 and minute 0..59, else now.
QTime parseTimeValue(const QString &value, const QTime &now);
// The value a date picker starts on: yyyy-MM-dd, else today.
QDate parseDateValue(const QString &value, const QDate &today);

} // namespace quillbox
