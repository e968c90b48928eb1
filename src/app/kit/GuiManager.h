#pragma once
// Loads and unloads lists of atlases by base path (without extension): the
// frame list is base + ".plist", the texture base + RES_FORMAT of Config.
// Every load of an atlas through here counts one user and every unload
// releases one; the atlas leaves the caches only when its last user has
// released it, so a screen that closes never takes away the frames of
// another screen that is still open.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

class GuiManager : public Module<GuiManager> {
public:
    static void addResource(const std::vector<std::string>& list);
    static void addResourceAsync(const std::vector<std::string>& list, std::function<void()> callback);
    static void removeResourceCache(const std::vector<std::string>& list);
    static void init();
    // The start's atlases; development builds first get their placeholder
    // frames (PlaceholderFrames), drawn when first shown.
    static void initStart();

    // Takes one more user of an atlas that is loaded already (panels that
    // use an atlas another screen loaded); released by removeResourceCache.
    static void retain(const std::string& base);
    // Whether the texture of an atlas is in the texture cache.
    static bool isTextureLoaded(const std::string& base);
    int users(const std::string& base) const;

private:
    static bool filesExist(const std::string& base, std::string* plist, std::string* texture);
    static bool loadNow(const std::string& base);
    std::map<std::string, int> users_;
};

}  // namespace kh
