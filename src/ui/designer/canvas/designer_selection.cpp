/*
 * Keeps the ordered list of selected widget ids and a preferred primary in step with the shared
 * ResizeModeMarker. Every change passes through replace, which drops duplicates, clears the marker
 * when its widget falls outside the new list, and emits changed only when the list differs. Marker
 * changes flow back through onResizeModeChanged. A live Batch mutes that path, so the selection's
 * own clears of the marker do not re-enter replace.
 */
#include "designer_selection.h"

#include "ui/designer/canvas/resize_mode.h"

namespace quillbox {

DesignerSelection::DesignerSelection(QObject *parent)
    : QObject(parent)
{
    ResizeModeMarker &marker = ResizeModeMarker::instance();
    connect(&marker, &ResizeModeMarker::changed, this,
            [this](const std::optional<QString> &, const std::optional<QString> &current) {
                onResizeModeChanged(current);
            });
    // A widget already in resize mode when the selection is built becomes its only and primary
    // member.
    if (marker.widgetId())
        replace({*marker.widgetId()}, marker.widgetId());
}

std::optional<QString> DesignerSelection::primary() const
{
    const std::optional<QString> &resizing = ResizeModeMarker::instance().widgetId();
    // The order of preference is the resize-mode widget, then the stored primary, then the last
    // selected id, each only while it is still selected.
    if (resizing && m_ids.contains(*resizing))
        return resizing;
    if (m_primary && m_ids.contains(*m_primary))
        return m_primary;
    if (!m_ids.isEmpty())
        return m_ids.last();
    return std::nullopt;
}

void DesignerSelection::onResizeModeChanged(const std::optional<QString> &current)
{
    // While any Batch lives, marker changes are the selection's own doing and are ignored.
    if (m_batches > 0)
        return;
    if (!current)
        replace({}, std::nullopt);
    else if (m_ids.contains(*current))
        replace(m_ids, current);
    else
        replace({*current}, current);
}

void DesignerSelection::replace(QStringList ids, std::optional<QString> primary)
{
    ids.removeDuplicates();
    m_primary = primary;
    // The blue frame is on a selected widget or on none.
    const std::optional<QString> &resizing = ResizeModeMarker::instance().widgetId();
    // The Batch keeps the marker's changed signal from calling replace again while replace is
    // running.
    if (resizing && !ids.contains(*resizing)) {
        Batch batch(*this);
        ResizeModeMarker::instance().clear();
    }
    // An identical list returns without a signal, even when only the primary changed.
    if (ids == m_ids)
        return;
    const QStringList previous = std::exchange(m_ids, std::move(ids));
    emit changed(previous, m_ids);
}

void DesignerSelection::set(const QStringList &ids, const std::optional<QString> &primary)
{
    // Without a primary, the last id is used; an empty list gives none.
    replace(ids, primary ? primary : (ids.isEmpty() ? std::nullopt : std::optional(ids.last())));
}

void DesignerSelection::toggle(const QString &id)
{
    QStringList ids = m_ids;
    if (ids.contains(id)) {
        ids.removeAll(id);
        // When the removed id was the primary, the primary is dropped, and primary() falls back to
        // the last id.
        replace(ids, m_primary == id ? std::nullopt : m_primary);
        // The widget left: it cannot keep the resize frame.
        if (ResizeModeMarker::instance().holds(id)) {
            Batch batch(*this);
            ResizeModeMarker::instance().clear();
        }
    } else {
        ids.append(id);
        replace(ids, id);
    }
}

void DesignerSelection::add(const QStringList &ids)
{
    QStringList all = m_ids;
    all.append(ids);
    replace(all, m_primary);
}

void DesignerSelection::clear()
{
    // The list is emptied first; the marker is then cleared under a Batch so its signal does not
    // call replace again.
    replace({}, std::nullopt);
    Batch batch(*this);
    ResizeModeMarker::instance().clear();
}

void DesignerSelection::remove(const QString &id)
{
    if (!m_ids.contains(id))
        return;
    QStringList ids = m_ids;
    ids.removeAll(id);
    replace(ids, m_primary == id ? std::nullopt : m_primary);
}

DesignerSelection::Batch::Batch(DesignerSelection &selection)
    : m_selection(selection)
{
    // A counter rather than a flag, so nested Batches keep the selection muted until the outermost
    // one ends.
    ++m_selection.m_batches;
}

DesignerSelection::Batch::~Batch()
{
    --m_selection.m_batches;
}

} // namespace quillbox
