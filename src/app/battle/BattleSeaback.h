#pragma once
// The animated sea under a battle and under the home port: one back sprite
// drawn with the sea program, which mixes the sea colour of the back image's
// left half with two scrolling layers of the wave map on its right half, and
// above it a layer of plain decoration sprites (the record's `builds`). The
// animation needs no update calls: the program follows the engine's time, in
// steps of kTimeStep; uniforms change only at creation and on a change of
// size. The class also gives any sprite the ship-shadow program, which makes
// it ripple with the waves.
//
// Two program sets draw the same picture: the iPhone and iPad builds' (the
// sprite binds the back image itself; `u_scale` is one four-component
// vector) and every other platform's (the sprite binds no texture of its
// own, the back image comes through `u_back_tex`; `u_scale1` and `u_scale2`).
//
// Where the program cannot be set (an engine without shader programs, a
// driver that refuses it) the node is not valid: no uniform is set, the back
// sprite shows its whole image plainly, scaled by setSize, and the log says
// so. A back image that does not load leaves a plain sea-blue backdrop of the
// design size in its place.
//
// Files: back images below "normal/sea/back/", decorations below
// "normal/sea/build/", the ship shadow's wave map "normal/sea/waves.png".

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace kh {

namespace engine {
class Sprite;
}

// A sea record: the back image, the wave layers' scroll speeds (s1, s2, s3,
// s4) and tiling rates (r1, r2), both optional, and the decorations drawn in
// list order above the sea (each centred at x, y in the node's coordinates).
struct SeaRecord {
    struct Build {
        std::string tex;
        float x = 0, y = 0;
    };
    std::string back;
    std::optional<std::array<float, 4>> speed;
    std::optional<std::array<float, 2>> rate;
    std::vector<Build> builds;
};

class BattleSeaback : public engine::Node {
public:
    enum class Variant { Ios, Android };
    static constexpr std::array<float, 4> kDefaultSpeed = {0.02f, -0.02f, 0.05f, -0.05f};
    static constexpr std::array<float, 2> kDefaultRate = {0.4f, 0.6f};
    // The sea's time moves on in steps of a fifteenth of a second: its
    // waves move about a pixel in one, and the frames between are not drawn
    // for it (half of what the software rasteriser spent on the idle home
    // port went into the sea).
    static constexpr float kTimeStep = 1.0f / 15;

    // The node, already in the container and sized to the design size. The
    // type completes the sea program's name ("sea" followed by it).
    static std::shared_ptr<BattleSeaback> create(const SeaRecord& p_res, engine::Node& p_container, int p_type = 1);
    // The program set of the platform the client runs on.
    static Variant platformVariant();
    static std::shared_ptr<BattleSeaback> create(const SeaRecord& p_res, engine::Node& p_container, int p_type,
                                                 Variant variant);

    // Sizes the sea to p_width x p_height design units; nothing happens when
    // both are the size set last, whatever p_per. p_per stands for the
    // height-to-width ratio in the tiling.
    void setSize(float p_width, float p_height, std::optional<float> p_per = std::nullopt);

    // The same sprite, given the ship-shadow program when it can be set.
    static std::shared_ptr<engine::Sprite> createShipShadow(std::shared_ptr<engine::Sprite> spr);

    std::string typeName() const override { return "BattleSeaback"; }

    bool isvalid = false;                  // __isvalid: the sea program is set on the back sprite
    float width = 0, height = 0;           // __width, __height: the size last set
    engine::Size size;                     // __size: the pixel size of the back image
    std::shared_ptr<engine::Sprite> back;  // __back: the first child
    std::shared_ptr<engine::Node> blayer;  // __blayer: the decoration layer, the second child
    Variant variant = Variant::Android;
};

}  // namespace kh
