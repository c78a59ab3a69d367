#pragma once

#include "ui/designer/designer_env.h"

#include <QWidget>

#include <cstdint>

class QLabel;
class QPushButton;

namespace quillbox {

// The eight colours the style editor offers, in order.
const std::vector<std::uint32_t> &stylePaletteColours();

// A label with a swatch of the current colour, then the palette as small swatches; the
// swatch of the current colour has a black frame. Clicking a swatch selects its colour.
class ColorSelectorRow : public QWidget
{
    Q_OBJECT

public:
    ColorSelectorRow(const QString &label, std::uint32_t colour, QWidget *parent = nullptr);
    std::uint32_t colour() const { return m_colour; }
    void setColour(std::uint32_t colour);

signals:
    void colourSelected(std::uint32_t colour);

private:
    void refresh();

    std::uint32_t m_colour;
    QLabel *m_current;
    std::vector<QPushButton *> m_swatches;
};

// "Edit Widget": border width, border and background colours and the priority (0-9). Nothing
// reaches the widget before Save, which is one undo step. "Resize Widget" drops the edits and
// opens the resize dialog instead.
void showWidgetStyleEditor(QWidget *parent, DesignerEnv &env, const QString &widgetId);

} // namespace quillbox
