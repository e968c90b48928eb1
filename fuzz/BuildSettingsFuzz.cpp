// Build settings: a settings file read as BuildSettings::load reads it and
// merged over the packaged values. An input with a NUL byte is two files: the
// packaged one, then the override.

#include <vector>

#include "FuzzInput.h"
#include "platform/BuildSettings.h"

using namespace kh::platform;

namespace {

const char* const kPackaged = R"({"platform":{"channel":"dev","debug":true},
  "web":{"version":"http://127.0.0.1/version","timeout":10},"connection":{"port":4001}})";

// Every path of the values down to three levels, and the packaged ones.
void collectPaths(const Json& node, const std::string& prefix, int depth, std::vector<std::string>& out) {
    if (!node.is_object() || depth > 3) return;
    for (auto it = node.begin(); it != node.end(); ++it) {
        std::string path = prefix.empty() ? it.key() : prefix + "/" + it.key();
        out.push_back(path);
        collectPaths(*it, path, depth + 1, out);
    }
}

// The steps of load for one file's text.
void mergeFile(BuildSettings& settings, std::string_view text) {
    auto json = parseJson(text);
    if (!json || !json->is_object()) return;
    settings.merge(*json);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kh::fuzz::FuzzInput in(data, size);
    std::string_view first = in.piece();
    bool twoFiles = !in.empty();
    std::string_view second = in.rest();

    BuildSettings settings;
    mergeFile(settings, twoFiles ? first : std::string_view(kPackaged));
    mergeFile(settings, twoFiles ? second : first);

    std::vector<std::string> paths = {"platform/channel", "web/timeout", "connection/port", "", "/", "a//b"};
    collectPaths(settings.values(), "", 0, paths);
    for (const auto& p : paths) {
        (void)settings.getString(p);
        (void)settings.getInt(p);
        (void)settings.getBool(p);
        (void)settings.has(p);
    }
    return 0;
}
