#pragma once
// Content delivery: the files of the root folder under "/cdn/" (version files,
// zip packages). Only regular files inside the root are served: a path with
// "..", an absolute path or a link that leads out of the root is refused.

#include <filesystem>
#include <optional>
#include <string_view>

#include "Service.h"

namespace kh::devserver {

// The file that relative names below root, or nothing when the name is not a
// plain relative path or leads outside root. The file need not exist.
std::optional<std::filesystem::path> resolveUnderRoot(const std::filesystem::path& root, std::string_view relative);

class ContentService : public Service {
public:
    explicit ContentService(std::filesystem::path root);
    void install(HttpEndpoint& endpoint, const ServerInfo& info) override;

private:
    std::filesystem::path root_;
};

}  // namespace kh::devserver
