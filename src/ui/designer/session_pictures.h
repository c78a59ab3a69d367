#pragma once

#include "core/storage/storage_layout.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <optional>

class QUndoStack;

namespace quillbox {

class TemplateDocument;

// The picture files a designer session referred to, and what becomes of them. A save keeps
// every picture an undo or redo step can still bring back; once the template leaves a folder
// (saved under another name) or the designer is closed, the session's pictures that the stored
// template does not refer to are removed. Files are only ever removed by the core.
class SessionPictures : public QObject
{
    Q_OBJECT

public:
    SessionPictures(const StorageLayout &layout, TemplateDocument &document,
                    const QUndoStack &undoStack, QObject *parent = nullptr);

    // What a save must keep (see saveTemplate).
    QSet<QString> keptBySave() const;
    // After a save: the folder the template was edited in until then, when it was another
    // template's, keeps no picture of this session that its own template does not refer to.
    void saved(const std::optional<QString> &previousName);
    // The designer is left or closed: what the stored template does not refer to goes.
    void closing();

    const QSet<QString> &seen() const { return m_seen; }

private:
    void remember(const QString &widgetId);

    const StorageLayout &m_layout;
    TemplateDocument &m_document;
    const QUndoStack &m_undoStack;
    // Every picture the model referred to while the page was open (undone additions too).
    QSet<QString> m_seen;
};

} // namespace quillbox
