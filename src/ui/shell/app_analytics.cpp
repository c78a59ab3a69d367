/*
 * On the desktop, initialize() only logs a debug note that nothing is sent, and each event method
 * ignores its arguments and returns.
 */
#include "app_analytics.h"

#include <QDebug>

namespace quillbox {

void AppAnalytics::initialize()
{
    qDebug("Usage analytics are not available on the desktop; usage events are not sent.");
}

void AppAnalytics::templateEditorOpened(bool) {}
void AppAnalytics::docketEditorOpened(bool) {}
void AppAnalytics::helpOpened(const QString &) {}
void AppAnalytics::screenViewed(const QString &) {}

} // namespace quillbox
