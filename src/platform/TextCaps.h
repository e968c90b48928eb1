#pragma once
// The longest texts the client takes from outside (the game server, the
// account service, the key-value store). No field shows more: a name fits a
// name plate, a text a full panel; an id list is not shown but read. A longer
// value is cut at a character boundary where it enters, so no screen, layout
// or copy pays for more.

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Json.h"

namespace kh::platform {

inline constexpr std::size_t kMaxNameBytes = 128;      // a player, guild, server or region name
inline constexpr std::size_t kMaxTextBytes = 4096;     // a chat line, broadcast, mail or notice
inline constexpr std::size_t kMaxListBytes = 65536;    // ids and values joined in one field

// The cap of a field by its name: names, lists ("...list", "...ids"), texts.
std::size_t textCapFor(std::string_view fieldName);

// Cuts `text` to at most `maxBytes`, never inside a UTF-8 character. True
// when it was cut.
bool capUtf8(std::string& text, std::size_t maxBytes);

// Caps every string of a JSON value, each by its key's cap (an array's
// strings by the array's key). Returns how many were cut.
std::size_t capJsonTexts(Json& value);

}  // namespace kh::platform
