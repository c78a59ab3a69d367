#pragma once

#include <QColor>
#include <QIcon>

namespace quillbox {

// Small line icons of the help page, drawn in the colour of the place they sit in (white on
// the title bar, the text colour elsewhere).
QIcon helpSearchIcon(const QColor &colour);
QIcon helpMenuIcon(const QColor &colour);
QIcon helpQuestionIcon(const QColor &colour);

} // namespace quillbox
