#pragma once
// The grey look of a frame (the picture of something locked): the frame's
// rectangle of a grey copy of its texture, kept by the frame cache under the
// frame's name followed by kGreyLookMark, so that every sprite of it shares
// one copy. The copy is decoded again from the texture's file and each pixel
// turned to its luminance; a frame made in memory (no file behind it) is
// asked of the frame source under the marked name.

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
