/*
 * Walks every command of an undo stack, done and undone alike, and all their child commands
 * depth-first. It gathers picture names into one set from each command that implements
 * HoldsPictures, so duplicates collapse.
 */
#include "undo_pictures.h"

#include <QUndoCommand>
#include <QUndoStack>

namespace quillbox {

namespace {

void collectFrom(const QUndoCommand &command, QSet<QString> &names)
{
    if (const auto *holder = dynamic_cast<const HoldsPictures *>(&command))
        holder->collectPictures(names);
    for (int i = 0; i < command.childCount(); ++i)
        collectFrom(*command.child(i), names);
}

} // namespace

QSet<QString> picturesInUndoHistory(const QUndoStack &stack)
{
    QSet<QString> names;
    for (int i = 0; i < stack.count(); ++i)
        collectFrom(*stack.command(i), names);
    return names;
}

} // namespace quillbox
