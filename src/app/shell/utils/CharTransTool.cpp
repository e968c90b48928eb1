/*
 * Looks up each byte's high and low four bits as hex digits and logs the result.
 */
#include "app/shell/utils/CharTransTool.h"

#include "platform/Log.h"

namespace kh {

std::string CharTransTool::a2to_utf8(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (char ch : text) {
        // Unsigned first: a negative char would index outside kHex.
        const auto b = static_cast<unsigned char>(ch);
        const char line[] = {'t', 'a', 'n', 's', ',', '%', kHex[b >> 4], kHex[b & 15]};
        platform::logInfo(std::string_view(line, sizeof line));
    }
    return {};
}

}  // namespace kh
