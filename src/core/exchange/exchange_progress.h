#pragma once

#include <QtGlobal>

#include <functional>

namespace quillbox {

// Reports how far a long export or import has come, in bytes of file data. It is called on the
// thread that runs the operation, about a thousand times at most, the last time with
// done == total. An import never passes the total (entries are held to their declared sizes); an
// export passes it only when files grew after the export was planned.
using ExchangeProgress = std::function<void(qint64 done, qint64 total)>;

} // namespace quillbox
