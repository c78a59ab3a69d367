#pragma once

#include <QByteArray>

namespace quillbox {

// `pdf`, as QPdfWriter writes it, made smaller without changing what it shows or the text it
// gives back: the page's content stream written compactly (see compactContentStream), the
// embedded font programs without their name tables (a PDF names its fonts itself), plain
// streams deflated and the writer's deflated ones (but the pictures') deflated harder, the small
// objects packed into an object stream (see withObjectStreams). A PDF laid out any other way
// comes back unchanged.
QByteArray compactPdf(const QByteArray &pdf);

} // namespace quillbox
