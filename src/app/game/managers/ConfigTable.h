#pragma once
// The text format of config tables and localisation tables: tab-separated
// fields, carriage returns ignored, two header lines skipped, lines starting
// with "#" skipped, a field starting with "|" is a list of the texts between
// the bars, and reading stops at the first empty line. A last line without a
// line feed is read like any other.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kh {

using ConfigList = std::vector<std::string>;
// A field is a text, or a list of texts when it began with "|".
using ConfigField = std::variant<std::string, ConfigList>;
using ConfigRow = std::vector<ConfigField>;

std::vector<ConfigRow> parseConfigTable(std::string_view text);

// The text of a field; a list gives its texts joined with "|" after a leading "|".
std::string fieldText(const ConfigField& field);

}  // namespace kh
