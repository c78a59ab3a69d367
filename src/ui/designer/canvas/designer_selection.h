#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace quillbox {

// The widgets selected on the designer's canvas, in the order they were selected, and the
// primary one among them. The widget in resize mode is always the primary item: putting a
// widget in resize mode selects it (keeping the others when it was selected already), and
// ending resize mode from outside (a tap on the page, Escape, a test) ends the selection too.
// The canvas's own clicks change both together inside a Batch.
class DesignerSelection : public QObject
{
    Q_OBJECT

public:
    explicit DesignerSelection(QObject *parent = nullptr);

    const QStringList &ids() const { return m_ids; }
    bool isEmpty() const { return m_ids.isEmpty(); }
    int size() const { return int(m_ids.size()); }
    bool contains(const QString &id) const { return m_ids.contains(id); }
    // The resize-mode widget when it is selected, else the last one selected.
    std::optional<QString> primary() const;

    void set(const QStringList &ids, const std::optional<QString> &primary = std::nullopt);
    void select(const QString &id) { set({id}, id); }
    // Shift or Ctrl and a click: in when it was out, out when it was in.
    void toggle(const QString &id);
    void add(const QStringList &ids);
    void clear();
    // Forgets widgets that are gone (deleted, undone).
    void remove(const QString &id);

    // While a Batch lives, the resize-mode marker's changes do not touch the selection.
    class Batch
    {
    public:
        explicit Batch(DesignerSelection &selection);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        DesignerSelection &m_selection;
    };

signals:
    void changed(const QStringList &previous, const QStringList &current);

private:
    void onResizeModeChanged(const std::optional<QString> &current);
    void replace(QStringList ids, std::optional<QString> primary);

    QStringList m_ids;
    std::optional<QString> m_primary;
    int m_batches = 0;
};

} // namespace quillbox
