#pragma once
// What the guild's settings screens accept before they send: a guild name of
// one to twelve characters and a notice of one to sixty, counted as
// characters (not bytes), after the spaces at either end are dropped. The
// server holds the same limits and has the last word.

#include <cstddef>
#include <string>
#include <string_view>

namespace kh::guildtext {

inline constexpr std::size_t kNameMax = 12;
inline constexpr std::size_t kNoticeMax = 60;
// The declaration the directory shows, and a mail to every member.
inline constexpr std::size_t kDeclarationMax = 60;
inline constexpr std::size_t kMailMax = 200;
// The emblems a guild may choose: 1 to kEmblems ("panel_guildJoin/badge_<n>.png").
inline constexpr int kEmblems = 8;

// The number of characters of a UTF-8 text, as the name checks count them
// (a stray byte counts as one).
std::size_t characters(std::string_view utf8);
// The text without the spaces, tabs and line breaks at either end.
std::string trimmed(std::string_view text);

enum class Fault { None, Empty, TooLong };
// Whether the trimmed text may be sent with at most `max` characters.
Fault check(std::string_view text, std::size_t max);

}  // namespace kh::guildtext
