/*
 * Turns a resource name into a path that exists, asking the file service's search paths first and
 * trying the name as given second.
 */
#include "app/kit/ResourcePath.h"

#include <filesystem>
#include <system_error>

#include "app/shell/core/Config.h"
#include "platform/Files.h"

namespace kh {

std::optional<std::string> resolveResource(const std::string& name) {
    if (name.empty()) return std::nullopt;
    // The battle's figures are also built in a world with no file service.
    if (auto* files = platform::Files::find()) {
        if (auto p = files->fullPathFor(name)) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(*p, ec)) return p->string();
        }
    }
    // Also reached when the service's match is no regular file, such as a folder; the error_code
    // overload answers false instead of throwing.
    std::error_code ec;
    if (std::filesystem::is_regular_file(name, ec)) return name;
    return std::nullopt;
}

std::string uiFontFile() {
    const Config* config = Config::find();
    if (!config) return "";
    auto p = resolveResource(config->RES_FONT_UI_PATH);
    return p ? *p : "";
}

}  // namespace kh
