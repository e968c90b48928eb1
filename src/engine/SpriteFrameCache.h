#pragma once
// The global frame cache: frames of atlases by frame name. An atlas is a
// frame list (".plist", the property-list XML with a "frames" dictionary and
// "metadata") plus its texture. Both formats of frame entries are read:
// frame/offset/rotated/sourceSize and textureRect/spriteOffset/
// textureRotated/spriteSourceSize. A missing frame is a nullptr result and a
// failed atlas load a false result with a log line, never a crash.
//
// A frame source, when set, makes frames on demand: a name no atlas holds is
// asked of it once, and what it makes is kept under that name like an
// atlas frame (shared by every sprite of the name; an atlas frame of the
// same name loaded later replaces it; removeUnusedSpriteFrames drops it).
// Those that no sprite holds are bounded: once kMadeUnheld more have been
// made since the last look, the made frames nothing holds are dropped (the
// screens that showed them have closed) and made again when next asked.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/SpriteFrame.h"

namespace kh::engine {

class TextureCache;

class SpriteFrameCache {
public:
    explicit SpriteFrameCache(TextureCache& textures) : textures_(textures) {}

    // Loads the frame list and its texture (the metadata's texture file name,
    // next to the frame list, or the given texture path).
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& texturePath);
    void removeSpriteFramesFromFile(const std::string& plist);
    void addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name);
    // Keeps a frame made from an atlas's frame (its grey look, say) under
    // name, belonging to the atlas of baseName: the atlas in use while a
    // sprite holds it, let go with the atlas, its texture with it. A base in
    // no atlas keeps it as addSpriteFrame does.
    void addDerivedFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name, const std::string& baseName);
    // Drops frames that no sprite holds; an atlas that lost any of them is
    // loaded again, whole, by its next addSpriteFramesWithFile.
    void removeUnusedSpriteFrames();
    // Lets go of an atlas a screen no longer shows: when no sprite holds any
    // of its frames, drops them all and the texture cache's copy of its
    // texture (true); an atlas in use, or not loaded, stays as it is. A
    // later load reads it again.
    bool releaseAtlasIfUnused(const std::string& plist);
    // Drops one frame that no atlas holds (made on demand or added by name)
    // when no sprite holds it (true).
    bool releaseFrameIfUnused(const std::string& name);
    void removeAll();

    // Makes a frame for a name no atlas holds, or nullptr; replaces the one before.
    using FrameSource = std::function<std::shared_ptr<SpriteFrame>(const std::string& name)>;
    static constexpr std::size_t kMadeUnheld = 64;
    void setFrameSource(FrameSource source) { source_ = std::move(source); }

    // Looks a frame up; a leading "#" is ignored. nullptr when missing.
    std::shared_ptr<SpriteFrame> getSpriteFrameByName(const std::string& name) const;
    bool isPlistLoaded(const std::string& plist) const { return plists_.count(plist) != 0; }
    std::size_t count() const { return frames_.size(); }

private:
    bool load(const std::string& plist, const std::string* texturePath);
    // Drops the made frames that no sprite holds (and forgets those an atlas
    // took over or that went otherwise).
    void dropUnheldMade() const;
    // Drops the named frames; the paths of their textures.
    std::set<std::string> eraseFrames(const std::set<std::string>& names);
    // Drops the frames made from the atlas's own; the paths of their textures.
    std::set<std::string> dropDerived(const std::string& plist);

    TextureCache& textures_;
    // Mutable: a lookup keeps what the frame source made.
    mutable std::map<std::string, std::shared_ptr<SpriteFrame>> frames_;
    FrameSource source_;
    mutable std::set<std::string> made_;  // names the frame source made, still kept
    mutable std::size_t lookAt_ = kMadeUnheld;  // the number of made frames at which they are looked over
    std::map<std::string, std::set<std::string>> plists_;  // plist -> its frame names
    std::map<std::string, std::set<std::string>> derived_;  // plist -> the names of frames made from its own
};

}  // namespace kh::engine
