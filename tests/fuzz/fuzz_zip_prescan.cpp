// The importer walks a ZIP's central directory itself before libzip decodes the archive, so
// that the limits hold for what libzip will allocate. That only works if both see the same
// directory: whenever the walk lets an archive through, libzip must list exactly the entries
// the walk counted.

#include "core/exchange/archive_safety.h"

#include <QBuffer>
#include <QByteArray>

#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const std::optional<quillbox::CentralDirectoryScan> scan =
        quillbox::scanCentralDirectory(device, bytes.size(), quillbox::maxImportEntries);
    if (!scan || scan->severalEndRecords || scan->entries > quillbox::maxImportEntries)
        return 0; // refused before libzip sees it

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_buffer_create(data, size, 0, &error);
    zip_t *archive = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!archive) {
        zip_source_free(source);
        zip_error_fini(&error);
        return 0; // libzip refuses it too: the import fails cleanly
    }
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    if (entries != scan->entries) {
        std::fprintf(stderr, "the pre-scan counted %lld entries, libzip lists %lld\n",
                     static_cast<long long>(scan->entries), static_cast<long long>(entries));
        std::abort();
    }
    zip_discard(archive);
    zip_error_fini(&error);
    return 0;
}
