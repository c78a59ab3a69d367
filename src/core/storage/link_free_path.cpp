/*
 * Guards writes against links. staysInside checks `destination` and then each deeper folder of
 * `path`. It fails at the first link and passes at the first folder that does not exist, since
 * nothing below a missing folder can be a link.
 */
#include "link_free_path.h"

#include <QFileInfo>
#include <QStringList>

namespace quillbox {

bool isLinkOrJunction(const QFileInfo &info)
{
    return info.isSymbolicLink() || info.isJunction();
}

bool staysInside(const QString &destination, const QString &path)
{
    QString walked = destination;
    const QStringList parts =
        path.mid(destination.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = -1; i < parts.size(); ++i) {
        if (i >= 0)
            walked += QLatin1Char('/') + parts[i];
        const QFileInfo info(walked);
        if (isLinkOrJunction(info))
            return false;
        if (!info.exists())
            return true;
    }
    return true;
}

} // namespace quillbox
