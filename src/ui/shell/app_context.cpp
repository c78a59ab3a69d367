/*
 * Picks the current locale's texts, or English when there are no settings or the lookup fails.
 */
#include "app_context.h"

namespace quillbox {

AppLocalizations AppContext::texts() const
{
    if (settings) {
        if (Result<AppLocalizations> table = lookupAppLocalizations(settings->locale()))
            return table.value();
    }
    return AppLocalizations::english();
}

} // namespace quillbox
