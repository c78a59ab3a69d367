#pragma once

#include <QByteArray>

namespace quillbox {

// `pdf`, as QPdfWriter writes it, made smaller without changing what it shows or the text it
// gives back: the page's content stream written compactly (see compactContentStream), the
// embedded font programs without their name tables (a PDF names its fonts itself), plain
// streams deflated and deflated ones deflated harder. A PDF laid out any other way comes back
// unchanged.
QByteArray compactPdf(const QByteArray &pdf);

} // namespace quillbox
