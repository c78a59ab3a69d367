#pragma once

// ZIP bytes written and read by hand, so that tests can forge what no honest writer produces and
// check what the exporter really wrote, independently of the library the product uses.

#include <QByteArray>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QString>

#include <zlib.h>

#include <optional>
#include <vector>

namespace exchange_test {

inline constexpr quint32 regularFile = 0100644u << 16;
inline constexpr quint32 symbolicLink = 0120777u << 16;

inline QByteArray rawDeflate(const QByteArray &data)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

inline QByteArray rawInflate(const QByteArray &data, qsizetype size)
{
    z_stream stream{};
    inflateInit2(&stream, -MAX_WBITS);
    QByteArray out(size, '\0');
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    inflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    inflateEnd(&stream);
    return out;
}

inline quint32 crcOf(const QByteArray &data)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef *>(data.constData()), uInt(data.size())));
}

// One entry as the archive will claim it; the optional fields forge the headers.
struct ForgedEntry
{
    QByteArray name;
    QByteArray data;
    bool deflate = true;
    std::optional<quint32> declaredSize; // uncompressed size in both headers
    std::optional<quint32> crc;
    quint32 externalAttributes = regularFile;
};

inline void put16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

inline void put32(QByteArray &out, quint32 value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// A plain (non-Zip64) archive with UTF-8 names, local and central headers agreeing.
inline QByteArray forgeZip(const std::vector<ForgedEntry> &entries)
{
    QByteArray out;
    QByteArray central;
    for (const ForgedEntry &entry : entries) {
        const QByteArray stored = entry.deflate ? rawDeflate(entry.data) : entry.data;
        const quint32 method = entry.deflate ? 8 : 0;
        const quint32 crc = entry.crc.value_or(crcOf(entry.data));
        const quint32 size = entry.declaredSize.value_or(quint32(entry.data.size()));
        const auto offset = quint32(out.size());
        for (QByteArray *header : {&out, &central}) {
            const bool local = header == &out;
            put32(*header, local ? 0x04034b50 : 0x02014b50);
            if (!local)
                put16(*header, 0x0314);
            put16(*header, 20);
            put16(*header, 0x0800);
            put16(*header, method);
            put16(*header, 0);    // time
            put16(*header, 0x21); // 1980-01-01
            put32(*header, crc);
            put32(*header, quint32(stored.size()));
            put32(*header, size);
            put16(*header, quint32(entry.name.size()));
            put16(*header, 0); // extra
            if (!local) {
                put16(*header, 0); // comment
                put16(*header, 0); // disk
                put16(*header, 0); // internal attributes
                put32(*header, entry.externalAttributes);
                put32(*header, offset);
            }
            header->append(entry.name);
        }
        out.append(stored);
    }
    const auto centralOffset = quint32(out.size());
    out.append(central);
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, quint32(entries.size()));
    put16(out, quint32(entries.size()));
    put32(out, quint32(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

// What the central directory (and the local header's flags) say about one entry.
struct WrittenEntry
{
    QByteArray name;
    quint32 versionMadeBy = 0;
    quint32 versionNeeded = 0;
    quint32 flags = 0;
    quint32 localFlags = 0;
    quint32 method = 0;
    quint32 dosTime = 0;
    quint32 dosDate = 0;
    quint32 externalAttributes = 0;
    QByteArray data; // inflated
};

inline quint32 get16(const QByteArray &bytes, qsizetype at)
{
    return quint32(quint8(bytes[at])) | quint32(quint8(bytes[at + 1])) << 8;
}

inline quint32 get32(const QByteArray &bytes, qsizetype at)
{
    return get16(bytes, at) | get16(bytes, at + 2) << 16;
}

// Reads a plain archive without a comment, as the exporter writes small ones.
inline std::vector<WrittenEntry> readZip(const QByteArray &zip)
{
    std::vector<WrittenEntry> entries;
    const qsizetype end = zip.size() - 22;
    if (end < 0 || get32(zip, end) != 0x06054b50)
        return entries;
    qsizetype at = get32(zip, end + 16);
    for (quint32 i = 0; i < get16(zip, end + 10); ++i) {
        WrittenEntry entry;
        entry.versionMadeBy = get16(zip, at + 4);
        entry.versionNeeded = get16(zip, at + 6);
        entry.flags = get16(zip, at + 8);
        entry.method = get16(zip, at + 10);
        entry.dosTime = get16(zip, at + 12);
        entry.dosDate = get16(zip, at + 14);
        const quint32 compressedSize = get32(zip, at + 20);
        const quint32 size = get32(zip, at + 24);
        const quint32 nameSize = get16(zip, at + 28);
        entry.externalAttributes = get32(zip, at + 38);
        const quint32 local = get32(zip, at + 42);
        entry.name = zip.mid(at + 46, nameSize);
        entry.localFlags = get16(zip, local + 6);
        const qsizetype dataAt = local + 30 + get16(zip, local + 26) + get16(zip, local + 28);
        const QByteArray stored = zip.mid(dataAt, compressedSize);
        entry.data = entry.method == 8 ? rawInflate(stored, size) : stored;
        at += 46 + nameSize + get16(zip, at + 30) + get16(zip, at + 32);
        entries.push_back(entry);
    }
    return entries;
}

// Every file and folder under `root` by relative path: "dir" for a folder, "link" for a link,
// otherwise the size and a hash of the content, so that any change anywhere shows.
inline QMap<QString, QByteArray> snapshot(const QString &root)
{
    QMap<QString, QByteArray> tree;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relative = info.filePath().mid(root.size() + 1);
        if (info.isSymLink()) {
            tree.insert(relative, "link");
        } else if (info.isDir()) {
            tree.insert(relative, "dir");
        } else {
            // Large files are told apart by size and time alone, which any write changes.
            QByteArray content = QByteArray::number(info.lastModified().toMSecsSinceEpoch());
            QFile file(info.filePath());
            if (info.size() <= 1024 * 1024 && file.open(QIODevice::ReadOnly))
                content =
                    QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
            tree.insert(relative, QByteArray::number(info.size()) + ':' + content);
        }
    }
    return tree;
}

// The part of a snapshot under `folder` (a relative path), with paths relative to it.
inline QMap<QString, QByteArray> subtree(const QMap<QString, QByteArray> &tree,
                                         const QString &folder)
{
    QMap<QString, QByteArray> part;
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        if (it.key().startsWith(folder + QLatin1Char('/')))
            part.insert(it.key().mid(folder.size() + 1), it.value());
    }
    return part;
}

// The part of a snapshot outside `folder` (which is left out too).
inline QMap<QString, QByteArray> outside(QMap<QString, QByteArray> tree, const QString &folder)
{
    tree.removeIf([&](auto it) {
        return it.key() == folder || it.key().startsWith(folder + QLatin1Char('/'));
    });
    return tree;
}

} // namespace exchange_test
