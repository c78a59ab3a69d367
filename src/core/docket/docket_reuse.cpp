/*
 * Builds a fresh draft of the template and fills its plain inputs with the values of an earlier
 * docket. Earlier values are indexed by name, or by caption when they have no name. Each input of
 * the draft then looks itself up by its input name, or by its label when it has none.
 */
#include "docket_reuse.h"

#include "core/docket/docket_model.h"

#include <QHash>

namespace quillbox {

FormModel2 docketLikeEarlier(const FormModel2 &templateModel,
                             const std::vector<CompletedRecord::Value> &earlier,
                             const QDateTime &now)
{
    QHash<QString, QString> byName;
    QHash<QString, QString> byCaption;
    for (const CompletedRecord::Value &value : earlier) {
        // A value with both a name and a caption is indexed by name only. When two values share a
        // key, the later one wins, since QHash::insert replaces.
        if (!value.name.isEmpty())
            byName.insert(value.name, value.value);
        else if (!value.caption.isEmpty())
            byCaption.insert(value.caption, value.value);
    }
    FormModel2 docket = createDraftFromTemplate(templateModel, now);
    for (FormWidgetModel &widget : docket.widgets) {
        if (widget.type != FormWidgetType::input || !widget.input)
            continue;
        FormInputProps &input = *widget.input;
        if (input.isCalculated() || !input.numbering.isEmpty() ||
            input.defaultMode == DefaultTextMode::date ||
            input.defaultMode == DefaultTextMode::time)
            continue;
        // A nameless input is matched only against nameless earlier values. A named value
        // therefore never fills a nameless input whose label happens to equal that name.
        const QHash<QString, QString> &earlierValues =
            input.inputName.isEmpty() ? byCaption : byName;
        const QString key = input.inputName.isEmpty() ? input.label : input.inputName;
        if (const auto found = earlierValues.constFind(key); found != earlierValues.constEnd())
            input.editableValue = *found;
    }
    return docket;
}

} // namespace quillbox
