#pragma once

#include <QObject>
#include <QString>

#include <optional>

namespace quillbox {

// Which placed widget shows the blue resize frame. There is one for the whole application:
// a widget put in resize mode takes the frame from any other, and the value outlives the
// designer page. It doubles as the designer's selection for the keyboard.
class ResizeModeMarker : public QObject
{
    Q_OBJECT

public:
    static ResizeModeMarker &instance();

    const std::optional<QString> &widgetId() const { return m_widgetId; }
    bool holds(const QString &widgetId) const { return m_widgetId == widgetId; }
    // Setting the value it already holds notifies nobody.
    void set(const std::optional<QString> &widgetId);
    void clear() { set(std::nullopt); }

signals:
    void changed(const std::optional<QString> &previous, const std::optional<QString> &current);

private:
    ResizeModeMarker() = default;

    std::optional<QString> m_widgetId;
};

} // namespace quillbox
