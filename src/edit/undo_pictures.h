#pragma once

#include <QSet>
#include <QString>

class QUndoStack;

namespace quillbox {

// An undo step that holds widgets as they were or will be names the picture files of those
// states, so no clean-up removes a file that undo or redo can still bring back.
class HoldsPictures
{
public:
    virtual ~HoldsPictures() = default;
    virtual void collectPictures(QSet<QString> &names) const = 0;
};

// The picture files that any state reachable by the stack's undo and redo steps refers to,
// steps grouped in macros included.
QSet<QString> picturesInUndoHistory(const QUndoStack &stack);

} // namespace quillbox
