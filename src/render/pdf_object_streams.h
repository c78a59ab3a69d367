#pragma once

#include <QByteArray>

namespace quillbox {

// `pdf`, as QPdfWriter writes it (one classic cross-reference table, a trailer naming only its
// size, catalogue and information), with every object that is no stream packed into one
// deflated object stream and the table written as a deflated cross-reference stream (PDF
// 1.5): the fonts' dictionaries and width tables, the page tree and the table itself take a
// third of the room. A PDF laid out any other way comes back unchanged.
QByteArray withObjectStreams(const QByteArray &pdf);

} // namespace quillbox
