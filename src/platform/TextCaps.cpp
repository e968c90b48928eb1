/*
 * Shortens overlong strings inside a JSON tree in place, taking each limit from the key that holds
 * the string. capJsonTexts starts the recursive capIn at the root with the text cap; capIn asks
 * textCapFor for a fresh cap at each object member and hands strings to capUtf8.
 */
#include "platform/TextCaps.h"

#include <algorithm>
#include <cctype>

namespace kh::platform {

std::size_t textCapFor(std::string_view field) {
    std::string lower(field);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Tested before the list endings, so a key such as "nameList" gets 128 bytes, not 65536.
    if (lower.find("name") != std::string::npos) return kMaxNameBytes;
    if (lower.ends_with("list") || lower.ends_with("ids")) return kMaxListBytes;
    return kMaxTextBytes;
}

bool capUtf8(std::string& text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return false;
    // text[cut] is the first byte to drop. With cap 2, "a" plus a two-byte character backs off
    // from 2 to 1 and leaves "a".
    std::size_t cut = maxBytes;
    // Back off continuation bytes so the cut falls before a character's lead.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return true;
}

namespace {

std::size_t capIn(Json& value, std::size_t cap) {
    std::size_t cut = 0;
    if (value.is_string()) {
        cut += capUtf8(value.get_ref<std::string&>(), cap) ? 1 : 0;
    } else if (value.is_object()) {
        for (auto it = value.begin(); it != value.end(); ++it) cut += capIn(it.value(), textCapFor(it.key()));
    } else if (value.is_array()) {
        for (auto& item : value) cut += capIn(item, cap);
    }
    return cut;
}

}  // namespace

std::size_t capJsonTexts(Json& value) { return capIn(value, kMaxTextBytes); }

}  // namespace kh::platform
