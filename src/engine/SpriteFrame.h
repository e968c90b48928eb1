#pragma once
// One frame of an atlas: a rectangle of a texture. rect is in texture pixels
// (origin top-left, the frame's upright size); when rotated is set the frame
// is stored turned 90 degrees clockwise and occupies rect.height x rect.width
// of the texture. offset moves the trimmed rectangle from the centre of the
// untrimmed original of size originalSize (y up).

#include <memory>
#include <string>

#include "engine/Texture.h"
#include "engine/Types.h"

namespace kh::engine {

struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    std::string name;

    // A frame that shows a whole texture.
    static std::shared_ptr<SpriteFrame> fromTexture(std::shared_ptr<Texture> texture);
    // The rectangle of the texture that the frame samples.
    Rect textureRegion() const {
        return rotated ? Rect{rect.origin.x, rect.origin.y, rect.size.height, rect.size.width} : rect;
    }
};

}  // namespace kh::engine
