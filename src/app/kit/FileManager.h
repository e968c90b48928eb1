#pragma once
// Image nodes by name, and the atlases loaded on demand that live until the
// next scene switch (the cache list). A missing image is the placeholder
// frame "Close-button_03.png" and a log line.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/ModuleSet.h"

namespace kh::engine {
class Node;
class Sprite;
}  // namespace kh::engine

namespace kh {

class FileManager : public Module<FileManager> {
public:
    // The image format of the resources (Config's RES_FORMAT; ".png" without a live Config).
    static std::string imageFormat();
    // The resource server base (`res_base` of the connection settings).
    std::string res_base;

    static std::string fixUrl(const std::string& name, bool head = false);
    static std::string fixRes(const std::string& path);
    // The image, and false when it had to use the placeholder.
    static std::pair<std::shared_ptr<engine::Sprite>, bool> loadImg(const std::string& path,
                                                                    std::optional<float> x = std::nullopt,
                                                                    std::optional<float> y = std::nullopt,
                                                                    bool isFile = false);
    static void addCacheList(const std::string& plist, const std::string& texture);
    static void addPlistImage(const std::string& plist, const std::string& texture);
    static std::shared_ptr<engine::Node> addBatchNode(const std::string& plist, const std::string& texture);
    static void removeCacheList();

    const std::map<std::string, std::pair<std::string, std::string>>& cacheList() const { return cache_; }

    // Loads an atlas (frame list and texture given as resource names); false
    // when either is missing.
    static bool loadAtlas(const std::string& plist, const std::string& texture);
    static void unloadAtlas(const std::string& plist, const std::string& texture);
    static bool isTextureLoaded(const std::string& texture);

private:
    std::map<std::string, std::pair<std::string, std::string>> cache_;
};

}  // namespace kh
