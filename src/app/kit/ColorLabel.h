#pragma once
// A text of runs in their own colours laid out in an area of fixed width,
// wrapping onto further lines, with optional inline images. Callers add the
// label's `layer` to their node (its position is the area's top-left corner)
// and centre it with `width`.

#include <functional>
#include <memory>
#include <utility>
#include <optional>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/Node.h"

namespace kh {

class ColorLabel {
public:
    static std::shared_ptr<ColorLabel> create(float w, float h, float fontSize);

    // shadow: absent gives shadowed runs, any value (false included) plain ones.
    bool addString(const std::string& str, const std::string& fontName, engine::Color3B fontColor,
                   bool changeline = false, std::optional<float> height = std::nullopt,
                   std::optional<bool> shadow = std::nullopt, bool havDel = false);
    // Inline images; each keeps the pen's line unless it says otherwise.
    void addImg(const std::string& img);
    void addStarImg(const std::string& img, float scale = 1, float addX = 0, float addY = 0);
    void addExitImg(const std::string& img, float scale = 1);
    void setCascadeOpacityEnabled(bool on);
    // Centres each line of text in the area's width (images stay).
    void centreLines();
    // How far below the area's top the lowest line of text ends.
    float textHeight() const;
    static float getStrWidth(const std::string& str, float fontSize);
    // The same rule in a font of the caller's.
    static float widthOf(const std::string& str, const std::string& font, float fontSize);
    // The text as one line of at most `width` in the font: whole when it
    // fits, else cut after its last whole word that fits, with an ellipsis
    // (a first word wider than the line is cut inside it).
    static std::string fitOneLine(const std::string& text, const engine::FontSpec& font, float width);

    engine::Size mSize;
    engine::Vec2 mPoint;
    float fontSize = 20;
    engine::Node::Ptr rt;
    engine::Node::Ptr layer;
    float width = 0;
    bool isNewLine = false;
    std::vector<std::shared_ptr<engine::Label>> labelList;

private:
    // Where an image goes: its centre from (w, h, scale, pen x, pen y, font
    // size), how far the pen moves and how much `width` grows, from (w, scale).
    struct ImgPlacement {
        std::function<std::pair<float, float>(float, float, float, float, float, float)> centre;
        std::function<float(float, float)> advance;
        std::function<float(float, float)> grow;
    };
    void placeImg(const std::string& img, float scale, const ImgPlacement& at);
    bool add(const std::string& str, const std::string& fontName, engine::Color3B color, bool changeline,
             std::optional<float> height, std::optional<bool> shadow, bool havDel, std::optional<float> leftOffset);
    void placeRun(const std::string& text, float runWidth, const std::string& font, engine::Color3B color,
                  bool shadowed, int shadowDrop, bool havDel);
    void newLine(std::optional<float> height, float x);
    void fitBox();
    // Per run of labelList: the nodes drawn with it (its shadow, its strike-through).
    std::vector<std::vector<engine::Node*>> companions_;
};

// The byte length of the UTF-8 character led by `lead`; 1 for a byte that
// leads no character, so a walk over broken text always advances.
int utf8CharLength(unsigned char lead);

}  // namespace kh
