#pragma once

#include <QString>

namespace quillbox {

// Usage events. The desktop has no analytics service: the calls exist so pages report at
// the right moments, and go nowhere.
class AppAnalytics
{
public:
    static void initialize();
    static void templateEditorOpened(bool isEditing);
    static void docketEditorOpened(bool isDraft);
    static void helpOpened(const QString &initialTopic);
    static void screenViewed(const QString &pageName);
};

} // namespace quillbox
