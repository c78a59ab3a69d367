#pragma once

#include "core/docket/docket_store.h"
#include "core/result.h"
#include "render/page_renderer.h"

#include <QString>

namespace quillbox {

// The stored files of a completed docket: the page at twice its size as PNG, and its PDF when
// asked (titled with the docket's name). Pictures come through `cache`, shared with the
// renderer that checked them first, so they are decoded once.
Result<CompletedDocketFiles> paintCompletedDocket(const StorageLayout &layout,
                                                  const FormModel2 &docket, RenderOptions options,
                                                  const ImageCachePtr &cache, bool withPdf,
                                                  const QString &title);

} // namespace quillbox
