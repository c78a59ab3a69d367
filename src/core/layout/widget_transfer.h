#pragma once

#include "core/model/form_model.h"
#include "core/result.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <vector>

namespace quillbox::layout {

// The clipboard's own format for widgets of the designer.
inline constexpr const char *widgetsMimeType = "application/x-quillbox-widgets";
// What a clipboard payload may hold at most: it comes from outside the program.
inline constexpr qsizetype maximumTransferBytes = 8 * 1024 * 1024;
inline constexpr std::size_t maximumTransferWidgets = 1000;

// Widgets on their way through the clipboard: where they were copied (the template's key,
// which tells a paste into the same template, and its image folder) and the widgets.
struct WidgetTransfer
{
    QString templateKey;
    QString assetFolder;
    std::vector<FormWidgetModel> widgets;
};

// The payload: a JSON object {"quillboxWidgets": 1, "template", "assetFolder", "widgets"},
// widgets in the template file's own form. Also used as the plain-text copy.
QByteArray encodeWidgetTransfer(const WidgetTransfer &transfer);
// Refuses payloads that are too big, not ours, or whose widgets do not read or hold numbers
// that are not finite.
Result<WidgetTransfer> decodeWidgetTransfer(const QByteArray &payload);

// The widgets as a paste adds them to `target`: new ids, the next fill orders for inputs and
// signatures (in the order given), and boxes 20 further right and down in the same template
// or at the same place in another one, the group kept on the page.
std::vector<FormWidgetModel> preparedForPaste(std::vector<FormWidgetModel> widgets,
                                              const FormModel2 &target, bool sameTemplate);

} // namespace quillbox::layout
