#pragma once

#include "core/docket/completed_record.h"

#include <QString>

#include <vector>

namespace quillbox {

class Page;

// Opens a new docket of the template `templateName` carrying `earlier` values (see
// docketLikeEarlier), from `from`, which shows the error when the template cannot be read.
void openDocketLike(Page *from, const QString &templateName,
                    const std::vector<CompletedRecord::Value> &earlier);

} // namespace quillbox
