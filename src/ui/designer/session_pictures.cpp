/*
 * Collects the image file names that the open template's widgets have used during the session. The
 * set starts with the loaded widgets and grows on a reset, on a widget added and on a content
 * change, and names are never taken out of it. saved() and closing() hand the whole set to
 * removeUnsavedImages. keptBySave reports the pictures still referenced by the undo history.
 */
#include "session_pictures.h"

#include "core/model/template_document.h"
#include "core/storage/template_images.h"
#include "edit/undo_pictures.h"

#include <QUndoStack>

namespace quillbox {

SessionPictures::SessionPictures(const StorageLayout &layout, TemplateDocument &document,
                                 const QUndoStack &undoStack, QObject *parent)
    : QObject(parent)
    , m_layout(layout)
    , m_document(document)
    , m_undoStack(undoStack)
{
    connect(&m_document, &TemplateDocument::changed, this,
            [this](DocumentChange change, const QString &widgetId) {
                // A reset adds the new widgets' names to the set instead of replacing it, so names
                // seen before the reset are kept.
                if (change == DocumentChange::reset)
                    m_seen.unite(imageFileNames(m_document.model().widgets));
                else if (change == DocumentChange::widgetAdded ||
                         change == DocumentChange::widgetContent)
                    remember(widgetId);
            });
    m_seen = imageFileNames(m_document.model().widgets);
}

void SessionPictures::remember(const QString &widgetId)
{
    if (const FormWidgetModel *widget = m_document.widget(widgetId)) {
        if (const QString name = imageFileName(*widget); !name.isEmpty())
            m_seen.insert(name);
    }
}

QSet<QString> SessionPictures::keptBySave() const
{
    return picturesInUndoHistory(m_undoStack);
}

// Acts only when there is a previous name and the previous name maps to a different asset
// directory than the current model. In that case, the pictures seen this session are removed from
// the previous name's directory.
void SessionPictures::saved(const std::optional<QString> &previousName)
{
    // Loose pictures are the save's own business (it sweeps what no designer claims).
    if (!previousName)
        return;
    const FormModel2 &model = m_document.model();
    FormModel2 previous;
    previous.name = previousName;
    if (templateAssetDirectory(m_layout.formTemplatesDir, previous) ==
        templateAssetDirectory(m_layout.formTemplatesDir, model))
        return;
    removeUnsavedImages(m_layout, previousName, m_seen.values());
}

void SessionPictures::closing()
{
    // On closing, the seen names are handed over with the template's current name.
    removeUnsavedImages(m_layout, m_document.model().name, m_seen.values());
}

} // namespace quillbox
