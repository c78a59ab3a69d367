#include "image_files.h"

#include <QFileInfo>
#include <QImageReader>

namespace quillbox {

LoadedImage loadImageFile(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return {};
    QImageReader reader(path);
    // Photos carry their orientation in their metadata; show them upright.
    reader.setAutoTransform(true);
    return {false, reader.read()};
}

} // namespace quillbox
