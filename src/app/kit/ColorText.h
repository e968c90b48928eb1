#pragma once
// A floating amount: a centred row of glyph images from the "colortext"
// atlas (digits and signs in five colours, and resource symbols), optionally
// led by an icon. `slow` and `quick` make it rise, hold, fade and remove
// itself.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace kh::engine {
class Sprite;
}

namespace kh {

class ColorText : public engine::Node {
public:
    struct Entry {
        std::string text;
        std::string color;  // "red", "blue", "yellow", "gold", "pink" or empty
    };
    struct Args {
        std::optional<float> upTo;
        float hold = 0.5f;
        float delay = 0;
    };

    static std::shared_ptr<ColorText> create(const std::vector<Entry>& text_list, const std::string& head_img = "");
    std::string typeName() const override { return "ColorText"; }

    void slow();
    void slow(const Args& args);
    void quick();
    void quick(const Args& args);
    void showAllImgs();
    void destory();

    // The glyph frame for one character and colour ("#5_red.png"); nothing
    // for a character the glyph table does not hold.
    static std::optional<std::string> glyphFrame(char c, const std::string& color);

    std::vector<std::shared_ptr<engine::Sprite>> imgs;

private:
    void animate(const Args& args, float rise, float seconds, bool grow);
    bool destroyed_ = false;
};

}  // namespace kh
