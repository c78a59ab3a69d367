#pragma once

#include "core/formula/formula_error.h"
#include "core/l10n/app_localizations.h"

#include <QString>

namespace quillbox {

// Why a formula has no value, in the interface language; names the input at fault where
// the reason is another input. `formula` places an error at its end.
QString formulaErrorText(const FormulaError &error, const AppLocalizations &texts,
                         const QString &formula = {});

} // namespace quillbox
