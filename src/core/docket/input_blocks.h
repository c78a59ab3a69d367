#pragma once

#include "core/model/form_model.h"

#include <QString>
#include <QStringList>

namespace quillbox {

// Inputs set close together on the page belong together: a customer's name, phone, address
// and e-mail, or the lines of a table. Two inputs are of one block when their boxes come within
// `inputBlockGap` of each other, directly or through others of the block.
inline constexpr double inputBlockGap = 12;

// The other inputs of the block that `widgetId` opens, in the order they are filled in; none
// when that input is not the first of its block to be filled in.
QStringList inputsOpenedBy(const FormModel2 &model, const QString &widgetId);

} // namespace quillbox
