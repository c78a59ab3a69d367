/*
 * Holds the single application-wide resize-mode widget id and, on each real change, signals both
 * the old and the new id.
 */
#include "resize_mode.h"

namespace quillbox {

ResizeModeMarker &ResizeModeMarker::instance()
{
    static ResizeModeMarker marker;
    return marker;
}

void ResizeModeMarker::set(const std::optional<QString> &widgetId)
{
    if (m_widgetId == widgetId)
        return;
    const std::optional<QString> previous = m_widgetId;
    m_widgetId = widgetId;
    emit changed(previous, m_widgetId);
}

} // namespace quillbox
