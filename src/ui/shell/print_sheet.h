#pragma once

#include "core/result.h"

#include <QString>

#include <functional>

class QPagedPaintDevice;

namespace quillbox {

class Page;

// Asks for a printer and prints one sheet with `print`, which paints onto the printer the
// user chose. The snack bar says how it went: sent, no printer to print on, or why it failed.
// Nothing is said when the dialog is cancelled.
void printOneSheet(Page *page, const QString &documentName,
                   const std::function<Result<void>(QPagedPaintDevice &)> &print);

} // namespace quillbox
