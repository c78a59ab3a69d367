#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace quillbox {

// Shortest text that reads back to the same double, laid out by the ECMAScript
// Number-to-String rules, with ".0" added when it shows neither fraction nor exponent
// (120 -> "120.0", 1e21 -> "1e+21", 1e-7 -> "1e-7").
std::string formatJsonReal(double value);

// The exact text form of template and draft files: two-space indent, members in stored
// order, lower-case \u00xx escapes for control characters, no final newline.
std::string writeJsonText(const nlohmann::ordered_json &value);

} // namespace quillbox
