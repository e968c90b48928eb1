#pragma once
// The grey look of a frame (the picture of something locked): the frame's
// rectangle of a grey copy of its texture, kept by the frame cache under the
// frame's name followed by kGreyLookMark, so that every sprite of it shares
// one frame. The grey copy of a texture is made once, decoded again from the
// texture's file with each pixel turned to its luminance, and kept by the
// texture cache under the texture's path followed by the mark: every frame
// of the atlas takes its rectangle of that one copy, and the copy goes with
// its atlas (releaseAtlasIfUnused). A frame made in memory (no file behind
// it) is asked of the frame source under the marked name.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Backend.h"
#include "engine/SpriteFrame.h"

namespace kh::engine {

class Engine;

inline constexpr std::string_view kGreyLookMark = "|grey";

// Each pixel's colour becomes its luminance; alpha is kept.
void toGrey(ImageData& image);

// The grey frame of a frame name (a leading "#" ignored), or nullptr when
// there is no such frame or no grey copy can be made of it.
std::shared_ptr<SpriteFrame> greyFrame(Engine& engine, const std::string& frameName);

}  // namespace kh::engine
