/*
 * Turns image paths into sprites, loading the atlas that holds them on the way, and keeps a list
 * of atlases to unload together later. Paths are resolved to resources before they reach the
 * engine's frame and texture caches, and a missing engine makes the atlas helpers do nothing. The
 * list is shared state: the loading methods add to it when a file manager exists, and
 * removeCacheList empties it and unloads what it named.
 */
#include "app/kit/FileManager.h"

#include "app/kit/GlobalSystem.h"
#include "app/shell/core/Config.h"
#include "app/kit/ResourcePath.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "platform/Log.h"

namespace kh {

namespace {

engine::Engine* eng() { return engine::Engine::currentOrNull(); }

std::shared_ptr<engine::Sprite> placeholder() {
    auto s = engine::Sprite::createWithSpriteFrameName("#Close-button_03.png");
    return s ? s : engine::Sprite::create(engine::Size{});
}

// A position needs both coordinates; with one of them absent the sprite stays where it is.
void place(engine::Sprite& s, std::optional<float> x, std::optional<float> y) {
    if (x && y) s.setPosition(*x, *y);
}

}  // namespace

std::string FileManager::imageFormat() { return Config::find() ? Config::find()->RES_FORMAT : ".png"; }

bool FileManager::isTextureLoaded(const std::string& texture) {
    auto* e = eng();
    if (!e) return false;
    auto t = resolveResource(texture);
    return t && e->textures().isLoaded(*t);
}

bool FileManager::loadAtlas(const std::string& plist, const std::string& texture) {
    auto* e = eng();
    auto p = resolveResource(plist);
    auto t = resolveResource(texture);
    if (!e || !p || !t) return false;
    return e->frames().addSpriteFramesWithFile(*p, *t);
}

// The two files are resolved separately, so a plist that cannot be found does not stop the texture
// from being released.
void FileManager::unloadAtlas(const std::string& plist, const std::string& texture) {
    auto* e = eng();
    if (!e) return;
    if (auto p = resolveResource(plist)) e->frames().removeSpriteFramesFromFile(*p);
    if (auto t = resolveResource(texture)) e->textures().removeTextureForKey(*t);
}

std::string FileManager::fixUrl(const std::string& name, bool head) {
    std::string base = instance().res_base;
    if (head) return base + "images/head/" + name + ".jpg";
    if (name.rfind("http://", 0) == 0) return name;
    return base + name;
}

std::string FileManager::fixRes(const std::string& path) {
    return instance().res_base + "client/res/" + path;
}

std::pair<std::shared_ptr<engine::Sprite>, bool> FileManager::loadImg(const std::string& path, std::optional<float> x,
                                                                      std::optional<float> y, bool isFile) {
    std::string name = GlobalSystem::translatePicResType(path, !isFile);
    std::string frame = name;
    if (isFile) {
        // The base is the path without the file name's extension: a folder
        // whose name holds a dot stays whole.
        std::size_t slash = name.find_last_of('/');
        // The search starts after the last slash and stops at the first dot: "ui/v1.2/box.png" has
        // the base "ui/v1.2/box", the atlas "ui/v1.2/box.plist" and the frame "#box.png".
        std::size_t dot = name.find('.', slash == std::string::npos ? 0 : slash + 1);
        std::string base = dot == std::string::npos ? name : name.substr(0, dot);
        if (name.find('#') == std::string::npos && dot != std::string::npos && checkFile(base + ".plist")) {
            // Listed under the base without its extension, whereas addCacheList and addBatchNode
            // use the plist name as the key.
            if (auto* self = find()) self->cache_[base] = {base + ".plist", base + imageFormat()};
            loadAtlas(base + ".plist", base + imageFormat());
        }
        std::size_t bs = base.find_last_of('/');
        frame = "#" + (bs == std::string::npos ? base : base.substr(bs + 1)) + ".png";
    }
    if (auto s = engine::Sprite::createWithSpriteFrameName(frame)) {
        place(*s, x, y);
        return {s, true};
    }
    platform::logError("##########Error:File is not Found, url:" + frame);
    auto s = placeholder();
    place(*s, x, y);
    return {s, false};
}

// The battle's figures are also built in a world with no file manager: the
// atlases load, and no list keeps them for the next clear.
void FileManager::addCacheList(const std::string& plist, const std::string& texture) {
    FileManager* self = find();
    if (self == nullptr || isTextureLoaded(texture)) return;
    self->cache_[plist] = {plist, texture};
}

// The listing must come before the load: addCacheList skips a texture that is already loaded, so
// in the other order a newly loaded atlas would never be listed or unloaded by removeCacheList.
void FileManager::addPlistImage(const std::string& plist, const std::string& texture) {
    addCacheList(plist, texture);
    loadAtlas(plist, texture);
}

std::shared_ptr<engine::Node> FileManager::addBatchNode(const std::string& plist, const std::string& texture) {
    if (auto* self = find()) self->cache_[plist] = {plist, texture};
    loadAtlas(plist, texture);
    // The engine batches by texture on its own; a plain node stands for the
    // batch node and holds the sprites.
    auto node = engine::Node::create();
    node->setProperty("batchCapacity", 50.0);
    return node;
}

void FileManager::removeCacheList() {
    // The entries are moved out first and the member is cleared explicitly, since a moved-from
    // container has no guaranteed content; the loop then works on its own list.
    auto list = std::move(instance().cache_);
    instance().cache_.clear();
    for (const auto& [key, files] : list) {
        platform::logInfo("ClearCache:" + key);
        unloadAtlas(files.first, files.second);
    }
}

}  // namespace kh
