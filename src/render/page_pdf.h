#pragma once

#include "core/result.h"
#include "render/page_renderer.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace quillbox {

// "Quillbox <version>": the creator written into every PDF.
QString pdfCreator();

// The page as a one-page PDF of the form's size (one form unit = 1/96 inch, no margin): text
// stays text with its fonts embedded as subsets, boxes stay vector, each picture is embedded
// once at its own resolution and losslessly: a JPEG file as its own bytes when the page shows
// its pixels unchanged, any other picture deflated with its alpha as a soft mask; the file is
// written compactly (PDF 1.5 object streams, see compactPdf). `title` names the
// document (the docket or template name). Fails on a page size the renderer refuses or when the
// writer produces nothing. As for the PNG, images that cannot be drawn are not an error here: ask
// the renderer's problems() first.
Result<QByteArray> renderPagePdf(const PageRenderer &renderer, const QString &title);

// A stored page image as a one-page PDF of the page's size, the picture filling it unchanged
// (deflated, never made a JPEG): the PDF of a docket kept without one. `scale` is how many
// image pixels make one form unit (2 for a stored docket).
Result<QByteArray> imagePagePdf(const QImage &image, int scale, const QString &title);

// The same PDF written to `path` in one step (its folder made when missing): the file is
// either the old one or the whole new one.
Result<void> writePagePdf(const PageRenderer &renderer, const QString &title, const QString &path);

} // namespace quillbox
