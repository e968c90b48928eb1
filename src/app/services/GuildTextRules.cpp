#include "app/services/GuildTextRules.h"

#include "app/tables/TextTables.h"

namespace kh::guildtext {

// Counted as every name of the game is: by the name checks' character count.
std::size_t characters(std::string_view utf8) { return static_cast<std::size_t>(NameCheckDataLib::tab_cutText(utf8)); }

std::string trimmed(std::string_view text) {
    const char* blank = " \t\r\n";
    const auto first = text.find_first_not_of(blank);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blank);
    return std::string(text.substr(first, last - first + 1));
}

Fault check(std::string_view text, std::size_t max) {
    const std::string t = trimmed(text);
    if (t.empty()) return Fault::Empty;
    return characters(t) > max ? Fault::TooLong : Fault::None;
}

}  // namespace kh::guildtext
