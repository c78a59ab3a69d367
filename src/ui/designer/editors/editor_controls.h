#pragma once

#include "core/model/form_enums.h"

#include <QDialog>
#include <QWidget>

#include <cstdint>
#include <vector>

class QComboBox;
class QPushButton;
class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QSlider;
class QToolButton;
class QVBoxLayout;

namespace quillbox {

class AppLocalizations;

// The colours of the text palette (text and input editors) and of the pen palette
// (signature editor), in order.
const std::vector<std::uint32_t> &textPaletteColours();
const std::vector<std::uint32_t> &penPaletteColours();

// A label above a line of content in an editor dialog.
QLabel *editorSectionLabel(const QString &text);

// The steps of an opacity slider, in the editors and the property panel alike.
inline constexpr int opacitySteps = 100;

// The field for a text widget's content: three lines high, Tab moves on to the next control.
QPlainTextEdit *contentField(const QString &objectName, const QString &content = {});

// A drop-down labelled `label` with Left, Center and Right. The child combo box is named
// `name` + "Combo".
class AlignmentDropdown : public QWidget
{
    Q_OBJECT

public:
    AlignmentDropdown(const AppLocalizations &texts, const QString &label, TextAlignment value,
                      const QString &name, QWidget *parent = nullptr);
    TextAlignment value() const { return m_value; }
    // Shows `value` without announcing it.
    void setValue(TextAlignment value);
    QComboBox *combo() const { return m_combo; }

signals:
    void valueChanged(quillbox::TextAlignment value);

private:
    TextAlignment m_value;
    QComboBox *m_combo;
};

// Bold, italic and underline as three toggle buttons, blue while on and black while off. The
// buttons are named `name` + "Bold", "Italic" and "Underline".
class TextStyleButtons : public QWidget
{
    Q_OBJECT

public:
    TextStyleButtons(bool bold, bool italic, bool underline, const QString &name,
                     QWidget *parent = nullptr);
    bool bold() const;
    bool italic() const;
    bool underline() const;
    // Shows the three values without announcing them.
    void setValues(bool bold, bool italic, bool underline);
    QToolButton *button(int index) const { return m_buttons[std::size_t(index)]; }

signals:
    // A button was switched by the user (0 bold, 1 italic, 2 underline).
    void toggled(int index, bool on);

private:
    void refresh();

    std::vector<QToolButton *> m_buttons;
};

// A label, a slider from 6 to 72 in whole steps and the value beside it without decimals. A
// stored size the slider cannot show (13.5, 100) is kept until the slider is moved.
class FontSizeControl : public QWidget
{
    Q_OBJECT

public:
    static constexpr int minimumSize = 6;
    static constexpr int maximumSize = 72;

    // The slider is named `name` + "Slider", the value `name` + "Value".
    FontSizeControl(const QString &label, double value, const QString &name,
                    QWidget *parent = nullptr);
    double value() const { return m_value; }
    // Shows `value` without announcing it.
    void setValue(double value);
    QSlider *slider() const { return m_slider; }

signals:
    // The slider was moved (by the user: setValue does not announce).
    void valueChanged(double value);

private:
    double m_value;
    QSlider *m_slider;
    QLabel *m_shown;
};

// A label, then the palette as 28 by 28 swatches (or smaller); the swatch of the current colour has
// a 2-unit black frame. A colour outside the palette is kept until a swatch is clicked. The
// swatches are named `name` + "_" + the colour as eight hex digits. With `showsCurrent`, a
// swatch of the current colour (named "currentSwatch") stands beside the label.
class ColourPalette : public QWidget
{
    Q_OBJECT

public:
    static constexpr int largeSwatch = 28;

    // `swatchSize`: smaller in the narrow property panel.
    ColourPalette(const QString &label, const std::vector<std::uint32_t> &colours,
                  std::uint32_t value, const QString &name, QWidget *parent = nullptr,
                  int swatchSize = largeSwatch, bool showsCurrent = false);
    std::uint32_t value() const { return m_value; }
    // Frames the swatch of `value` without announcing it.
    void setValue(std::uint32_t value);

signals:
    void valueChanged(std::uint32_t value);

private:
    void refresh();

    std::vector<std::uint32_t> m_colours;
    std::uint32_t m_value;
    int m_swatchSize;
    QLabel *m_current = nullptr;
    std::vector<QToolButton *> m_swatches;
};

// The frame of every content editor: a title, a scrolling column of controls, then Cancel and
// Save. Ctrl+Enter saves from anywhere in the dialog, also from a multi-line text field.
class ContentEditorDialog : public QDialog
{
    Q_OBJECT

public:
    ContentEditorDialog(QWidget *parent, const QString &objectName, const QString &title,
                        const AppLocalizations &texts);
    QVBoxLayout *column() const { return m_column; }
    // Adds a control (or a section label) at the end of the column.
    void add(QWidget *widget, Qt::Alignment alignment = {});
    // Sizes the dialog to its content, within the window.
    void fitToContent();
    // While false, Save (its button and Ctrl+Enter) does nothing: an editor shows why.
    void setSaveAllowed(bool allowed);
    void accept() override;

private:
    QVBoxLayout *m_column;
    QScrollArea *m_scroll;
    QPushButton *m_save = nullptr;
    bool m_saveAllowed = true;
};

} // namespace quillbox
