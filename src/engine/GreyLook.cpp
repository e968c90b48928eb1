#include "engine/GreyLook.h"

#include "engine/Engine.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace kh::engine {

void toGrey(ImageData& image) {
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        // Rec. 601 luma, in integers: 0.299 R + 0.587 G + 0.114 B.
        const unsigned luma = (299u * image.rgba[i] + 587u * image.rgba[i + 1] + 114u * image.rgba[i + 2] + 500u) / 1000u;
        image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = static_cast<std::uint8_t>(luma);
    }
}

std::shared_ptr<SpriteFrame> greyFrame(Engine& engine, const std::string& frameName) {
    const std::string name = frameName.starts_with('#') ? frameName.substr(1) : frameName;
    if (name.empty()) return nullptr;
    const std::string grey = name + std::string(kGreyLookMark);
    auto& frames = engine.frames();
    // Made before, or made by the frame source for a frame it drew.
    if (auto made = frames.getSpriteFrameByName(grey)) return made;
    auto base = frames.getSpriteFrameByName(name);
    if (!base || !base->texture || base->texture->path().empty()) return nullptr;
    // One grey copy of a texture serves every frame of it.
    auto& textures = engine.textures();
    const std::string greyPath = base->texture->path() + std::string(kGreyLookMark);
    auto texture = textures.getTextureForKey(greyPath);
    if (!texture) {
        ImageData image;
        std::string error;
        if (!engine.backend().decodeImage(base->texture->path(), image, error)) return nullptr;
        toGrey(image);
        texture = textures.addImageData(greyPath, std::move(image));
        if (!texture) return nullptr;
    }
    auto frame = std::make_shared<SpriteFrame>(*base);
    frame->texture = std::move(texture);
    frames.addDerivedFrame(frame, grey, name);
    return frame;
}

}  // namespace kh::engine
