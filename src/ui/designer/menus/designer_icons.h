#pragma once

#include <QColor>
#include <QIcon>

namespace quillbox {

// Small line icons of the designer's menus, drawn in the given colour.
enum class DesignerIcon { tune, textField, copy, trash, expand };
QIcon designerIcon(DesignerIcon icon, const QColor &colour);

} // namespace quillbox
