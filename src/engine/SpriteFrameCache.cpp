/*
 * Maps frame names to shared frames and remembers, per frame list, the names it brought in and
 * those derived from them. A load reads the list, takes one texture from the texture cache and
 * stores frames that share it; a lookup searches the map, then turns to the frame source. A use
 * count of 1 means that only the map owns a frame, which is how the dropping methods tell that no
 * sprite holds it. The name sets may list names whose frames have already gone, so a listed name
 * is no proof that its frame exists.
 */
#include "engine/SpriteFrameCache.h"

#include <algorithm>
#include <filesystem>

#include "engine/PlistReader.h"
#include "engine/TextureCache.h"
#include "platform/Log.h"

namespace kh::engine {

namespace {

std::string str(const nlohmann::json& d, const char* key) {
    auto it = d.find(key);
    return it != d.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool flag(const nlohmann::json& d, const char* key) {
    auto it = d.find(key);
    return it != d.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return load(plist, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& texturePath) {
    return load(plist, &texturePath);
}

bool SpriteFrameCache::load(const std::string& plist, const std::string* texturePath) {
    // The frame list's path alone is the key: loading it again with another texture path changes
    // nothing and still returns true.
    if (plists_.count(plist) != 0) return true;
    nlohmann::json doc;
    std::string error;
    if (!readPlistFile(plist, doc, error) || !doc.is_object()) {
        platform::logError("frames: " + (error.empty() ? plist + ": not a dictionary" : error));
        return false;
    }
    auto framesIt = doc.find("frames");
    if (framesIt == doc.end() || !framesIt->is_object()) {
        platform::logError("frames: " + plist + ": no frames dictionary");
        return false;
    }
    std::string texPath;
    if (texturePath != nullptr) {
        texPath = *texturePath;
    } else {
        std::string file;
        if (auto meta = doc.find("metadata"); meta != doc.end() && meta->is_object()) {
            file = str(*meta, "textureFileName");
            if (file.empty()) file = str(*meta, "realTextureFileName");
        }
        std::filesystem::path base = std::filesystem::path(plist).parent_path();
        // With no file name in the metadata, ui/a.plist looks for ui/a.png; with b.png named
        // there, it looks for ui/b.png.
        texPath = file.empty() ? std::filesystem::path(plist).replace_extension(".png").string()
                               : (base / file).string();
    }
    std::shared_ptr<Texture> texture = textures_.addImage(texPath);
    if (!texture) {
        platform::logError("frames: " + plist + ": texture missing: " + texPath);
        return false;
    }
    // Entered only once the texture is there, so a failed load leaves the list unmarked and can be
    // tried again.
    std::set<std::string>& names = plists_[plist];
    for (const auto& [name, d] : framesIt->items()) {
        if (!d.is_object()) continue;
        float r[4] = {0, 0, 0, 0}, off[2] = {0, 0}, src[2] = {0, 0};
        auto f = std::make_shared<SpriteFrame>();
        bool ok;
        if (d.contains("textureRect")) {
            ok = parsePlistNumbers(str(d, "textureRect"), r, 4);
            parsePlistNumbers(str(d, "spriteOffset"), off, 2);
            // Without a readable source size the frame counts as untrimmed: a rectangle 30 by 20
            // gives an original of 30 by 20.
            if (!parsePlistNumbers(str(d, "spriteSourceSize"), src, 2)) { src[0] = r[2]; src[1] = r[3]; }
            f->rotated = flag(d, "textureRotated");
        } else {
            ok = parsePlistNumbers(str(d, "frame"), r, 4);
            parsePlistNumbers(str(d, "offset"), off, 2);
            if (!parsePlistNumbers(str(d, "sourceSize"), src, 2)) { src[0] = r[2]; src[1] = r[3]; }
            f->rotated = flag(d, "rotated");
        }
        // A bad entry costs only itself: the others still load and the result stays true.
        if (!ok || r[2] < 0 || r[3] < 0) {
            platform::logWarning("frames: " + plist + ": bad frame " + name);
            continue;
        }
        f->texture = texture;
        f->rect = {r[0], r[1], r[2], r[3]};
        f->offset = {off[0], off[1]};
        f->originalSize = {src[0], src[1]};
        f->name = name;
        // A name already present gets the new frame, while sprites holding the old one keep it; an
        // earlier atlas still lists the name too.
        frames_[name] = f;
        names.insert(name);
    }
    return true;
}

// Drops the frames whether or not sprites hold them; held ones live on through their shared
// pointers, and the texture cache is left alone.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto it = plists_.find(plist);
    if (it == plists_.end()) return;
    for (const auto& name : it->second) frames_.erase(name);
    plists_.erase(it);
    dropDerived(plist);
}

std::set<std::string> SpriteFrameCache::eraseFrames(const std::set<std::string>& names) {
    std::set<std::string> texturePaths;
    for (const auto& name : names) {
        auto f = frames_.find(name);
        if (f == frames_.end()) continue;
        // The path is taken first, as the erase may destroy the frame.
        if (f->second->texture) texturePaths.insert(f->second->texture->path());
        frames_.erase(f);
    }
    return texturePaths;
}

std::set<std::string> SpriteFrameCache::dropDerived(const std::string& plist) {
    auto it = derived_.find(plist);
    if (it == derived_.end()) return {};
    auto texturePaths = eraseFrames(it->second);
    derived_.erase(it);
    return texturePaths;
}

void SpriteFrameCache::addDerivedFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name,
                                       const std::string& baseName) {
    addSpriteFrame(std::move(frame), name);
    // The first atlas in path order that lists the base becomes the one owner, even if others list
    // it too.
    for (const auto& [plist, names] : plists_)
        if (names.count(baseName) != 0) {
            derived_[plist].insert(name);
            return;
        }
}

void SpriteFrameCache::addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name) {
    frame->name = name;
    frames_[name] = std::move(frame);
    made_.erase(name);  // added by name: kept as any added frame is
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::erase_if(frames_, [](const auto& kv) { return kv.second.use_count() == 1; });
    // An atlas that lost any frame is no longer loaded: the next load of it
    // reads it again and brings the dropped frames back. The frames still
    // shown stay, held by name until that load replaces them.
    std::erase_if(plists_, [&](const auto& kv) {
        // An atlas without frames has none missing, so it stays loaded.
        return std::any_of(kv.second.begin(), kv.second.end(), [&](const std::string& n) { return !frames_.count(n); });
    });
}

bool SpriteFrameCache::releaseAtlasIfUnused(const std::string& plist) {
    auto it = plists_.find(plist);
    if (it == plists_.end()) return false;
    auto held = [&](const std::string& name) {
        auto f = frames_.find(name);
        return f != frames_.end() && f->second.use_count() > 1;
    };
    // Both checks come before the first erase, so an atlas in use keeps all of its frames.
    if (std::any_of(it->second.begin(), it->second.end(), held)) return false;
    if (auto d = derived_.find(plist); d != derived_.end() && std::any_of(d->second.begin(), d->second.end(), held))
        return false;
    auto texturePaths = eraseFrames(it->second);
    plists_.erase(it);
    texturePaths.merge(dropDerived(plist));
    for (const auto& path : texturePaths) textures_.removeTextureForKey(path);
    return true;
}

bool SpriteFrameCache::releaseFrameIfUnused(const std::string& name) {
    auto f = frames_.find(name);
    if (f == frames_.end() || f->second.use_count() > 1) return false;
    // Refused for an atlas's frame, since the atlas would still count as loaded with the frame
    // gone.
    for (const auto& [plist, names] : plists_)
        if (names.count(name) != 0) return false;
    frames_.erase(f);
    return true;
}

void SpriteFrameCache::removeAll() {
    frames_.clear();
    plists_.clear();
    derived_.clear();
    made_.clear();
    lookAt_ = kMadeUnheld;
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const std::string key = !name.empty() && name[0] == '#' ? name.substr(1) : name;
    auto it = frames_.find(key);
    if (it != frames_.end()) return it->second;
    if (!source_ || key.empty()) return nullptr;
    // A nullptr from the source is not remembered, so the next lookup of the name asks again.
    auto made = source_(key);
    if (!made) return nullptr;
    made->name = key;
    frames_[key] = made;
    made_.insert(key);
    // The local pointer still holds the new frame, so its count is at least 2 and this sweep can't
    // drop it.
    if (made_.size() >= lookAt_) dropUnheldMade();
    return made;
}

void SpriteFrameCache::dropUnheldMade() const {
    std::erase_if(made_, [&](const std::string& name) {
        auto f = frames_.find(name);
        if (f == frames_.end()) return true;
        for (const auto& [plist, names] : plists_)
            if (names.count(name) != 0) return true;  // an atlas's frame now
        if (f->second.use_count() > 1) return false;
        frames_.erase(f);
        return true;
    });
    // Counted from the survivors: if 10 made frames are still held, the next sweep comes at 74.
    lookAt_ = made_.size() + kMadeUnheld;
}

}  // namespace kh::engine
