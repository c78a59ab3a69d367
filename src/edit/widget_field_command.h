#pragma once

#include "core/model/template_document.h"

#include <QPointer>
#include <QUndoCommand>

#include <vector>

namespace quillbox {

// One field of one or more widgets (their geometry, their style) set as one undo step.
// Commands of the same edit (`edit` numbers them, 0 never merges) over the same widgets merge
// into one step that goes back to where the edit began; an edit that ends where it began leaves
// no step. Widgets that are gone are left out. `Field` names the value and reads and writes it:
//   using Value; static constexpr int commandId;
//   static Value read(const TemplateDocument &, const QString &widgetId);
//   static bool write(TemplateDocument &, const QString &widgetId, const Value &);
template<typename Field>
class WidgetFieldCommand : public QUndoCommand
{
public:
    using Value = typename Field::Value;
    static constexpr int commandId = Field::commandId;

    struct Change
    {
        QString widgetId;
        Value after;
    };

    WidgetFieldCommand(TemplateDocument *document, std::vector<Change> changes, int edit,
                       const QString &text)
        : QUndoCommand(text)
        , m_document(document)
        , m_edit(edit)
    {
        for (Change &change : changes) {
            if (document->widget(change.widgetId))
                m_entries.push_back({change.widgetId, Field::read(*document, change.widgetId),
                                     std::move(change.after)});
        }
        if (unchanged())
            setObsolete(true);
    }

    void redo() override
    {
        if (!m_document)
            return;
        bool applied = false;
        for (const Entry &entry : m_entries)
            applied = Field::write(*m_document, entry.widgetId, entry.after) || applied;
        // Every widget gone since: nothing to undo.
        if (!applied)
            setObsolete(true);
    }

    void undo() override
    {
        if (!m_document)
            return;
        for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
            (void)Field::write(*m_document, it->widgetId, it->before);
    }

    int id() const override { return commandId; }

    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const WidgetFieldCommand *>(other);
        if (m_edit == 0 || next->m_edit != m_edit || next->m_entries.size() != m_entries.size())
            return false;
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (next->m_entries[i].widgetId != m_entries[i].widgetId)
                return false;
        }
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            m_entries[i].after = next->m_entries[i].after;
        setObsolete(unchanged());
        return true;
    }

private:
    struct Entry
    {
        QString widgetId;
        Value before;
        Value after;
    };

    bool unchanged() const
    {
        for (const Entry &entry : m_entries) {
            if (entry.before != entry.after)
                return false;
        }
        return true;
    }

    QPointer<TemplateDocument> m_document;
    std::vector<Entry> m_entries;
    int m_edit;
};

} // namespace quillbox
