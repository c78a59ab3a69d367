// Template and draft definitions come from other machines. Whatever the reader accepts, the
// writer prints in the canonical form; that text reads back, and printing it again gives the
// same text (a fixed point), so saving a file that was read never changes or loses it.

#include "core/model/form_model.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void failWith(const char *what, const QString &detail)
{
    std::fprintf(stderr, "%s\n%s\n", what, detail.toUtf8().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    auto parsed = quillbox::FormModel2::fromJsonBytes(bytes);
    if (!parsed)
        return 0;
    const QString printed = parsed->toJsonString();
    auto reread = quillbox::FormModel2::fromJsonString(printed);
    if (!reread)
        failWith("the canonical text does not read back:", reread.error() + u'\n' + printed);
    const QString again = reread->toJsonString();
    if (again != printed)
        failWith("the canonical text is not a fixed point:", printed + u'\n' + again);
    return 0;
}
