#pragma once

#include "core/docket/completed_record.h"
#include "core/model/form_model.h"

#include <QDateTime>

#include <vector>

namespace quillbox {

// A new docket of `templateModel` that carries the values of an earlier docket of it, each
// matched by input name (by caption for an input without a name). What belongs to one docket
// only starts afresh: numbered inputs, inputs that show the date or the time, calculated
// inputs (computed again); signatures are empty, as a model never holds them.
FormModel2 docketLikeEarlier(const FormModel2 &templateModel,
                             const std::vector<CompletedRecord::Value> &earlier,
                             const QDateTime &now = QDateTime::currentDateTime());

} // namespace quillbox
