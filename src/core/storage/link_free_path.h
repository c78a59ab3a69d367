#pragma once

#include <QString>

class QFileInfo;

namespace quillbox {

// A symbolic link, or on Windows a junction: either leads a write or a deletion elsewhere.
bool isLinkOrJunction(const QFileInfo &info);

// True when no folder from `destination` down to `path` (both included) is a link, so writing
// `path` stays inside the destination even where folders exist already.
bool staysInside(const QString &destination, const QString &path);

} // namespace quillbox
