#pragma once

#include <QImage>
#include <QString>

namespace quillbox {

// A picture read from a file for drawing. `missing` when the file does not exist; an
// existing file that cannot be decoded gives a null image and is drawn as nothing.
struct LoadedImage
{
    bool missing = true;
    QImage image;
};

LoadedImage loadImageFile(const QString &path);

} // namespace quillbox
