#pragma once
// Resource names as the client writes them ("normal/ui/ui_frames/ui_frames.plist")
// are relative to the resource search paths (the writable folder first, then
// the packaged resources, then the development resources of the build). The
// engine opens files by their real path, so the kit resolves a name before it
// hands it over and keys the engine's caches by the resolved path.

#include <optional>
#include <string>

namespace kh {

// The real path of a resource name, or nothing when no search path holds it.
// An absolute or cwd-relative name that exists is returned as it is.
std::optional<std::string> resolveResource(const std::string& name);

// `checkFile`: whether a resource file exists in the search paths.
inline bool checkFile(const std::string& name) { return resolveResource(name).has_value(); }

// The name resolved when it exists, else the name itself (the engine then
// reports the missing file).
inline std::string resourcePathOrName(const std::string& name) {
    auto p = resolveResource(name);
    return p ? *p : name;
}

// The UI font file (Config's RES_FONT_UI_PATH) resolved through the search
// paths; empty without a live Config or when no search path holds it.
std::string uiFontFile();

}  // namespace kh
