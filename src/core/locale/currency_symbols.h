#pragma once

#include <QString>

#include <optional>

namespace quillbox {

// The short symbol of an ISO 4217 code from the CLDR simple currency symbols
// (160 codes), or nothing when the table lacks the code.
std::optional<QString> simpleCurrencySymbol(const QString &code);
int simpleCurrencySymbolCount();

} // namespace quillbox
