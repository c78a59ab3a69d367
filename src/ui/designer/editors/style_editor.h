#pragma once

#include "ui/designer/designer_env.h"

#include <QWidget>

#include <cstdint>

namespace quillbox {

class ColourPalette;

// The eight colours the style editor offers, in order.
const std::vector<std::uint32_t> &stylePaletteColours();

// The style palette with a swatch of the current colour beside `label`, as the style editor and
// the property panel show it; the swatches are named "swatch_" + the colour as eight hex digits.
ColourPalette *makeStyleColourPalette(const QString &label, std::uint32_t colour,
                                      const QString &objectName);

// "Edit Widget": border width, border and background colours and the priority (0-9). Nothing
// reaches the widget before Save, which is one undo step. "Resize Widget" drops the edits and
// opens the resize dialog instead.
void showWidgetStyleEditor(QWidget *parent, DesignerEnv &env, const QString &widgetId);

} // namespace quillbox
