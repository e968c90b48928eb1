#include "app/battle/BattleSeaback.h"

#include "app/kit/GlobalSystem.h"
#include "app/kit/ResourcePath.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/LayerColor.h"
#include "engine/ShaderProgram.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "platform/Log.h"

namespace kh {

namespace {

const char* const kBackFolder = "normal/sea/back/";
const char* const kBuildFolder = "normal/sea/build/";
const char* const kWaves = "normal/sea/waves.png";

// overlay(a, b): 2ab below a half, else 1 - 2(1 - a)(1 - b).
#define KH_SEA_OVERLAY "float overlay(float a, float b) { return a < 0.5 ? 2.0 * a * b : 1.0 - 2.0 * (1.0 - a) * (1.0 - b); }\n"

// The sea, vertex stage: the two wave coordinates, the screen position
// (0, 0) at the top-left corner, the texture coordinate as it is. The
// program sets name the tiling (k1, k2) SEA_TILING.
const char* const kSeaVertex = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform highp vec4 u_speed;
varying highp vec2 v_uv;
varying highp vec2 v_wave1;
varying highp vec2 v_wave2;
varying highp vec2 v_screen;
void main() {
    gl_Position = u_mvp * a_position;
    v_uv = a_texCoord;
    v_wave1 = vec2(a_texCoord.x * SEA_TILING.x + u_time * u_speed.x, a_texCoord.y * SEA_TILING.y + u_time * u_speed.y);
    v_wave2 = vec2(a_texCoord.x * SEA_TILING.x + u_time * u_speed.z, a_texCoord.y * SEA_TILING.y + u_time * u_speed.w);
    v_screen = vec2((gl_Position.x / gl_Position.w + 1.0) / 2.0, (1.0 - gl_Position.y / gl_Position.w) / 2.0);
}
)";

// The sea, fragment stage: the two wave layers from the right half, the
// normal they blend to, the screen-fixed cover shifted by it, the crests,
// the tiled base shifted by the normal times SEA_SHIFT (m1, m2); opaque.
// SEA_BACK is the back image, SEA_WAVES what the wave layers read.
const char* const kSeaFragment = R"(
uniform vec2 u_rate;
varying vec2 v_uv;
varying vec2 v_wave1;
varying vec2 v_wave2;
varying vec2 v_screen;
)" KH_SEA_OVERLAY R"(
void main() {
    vec2 g1 = fract(v_wave1 * u_rate.x);
    vec2 g2 = fract(v_wave2 * u_rate.y);
    vec4 w1 = texture2D(SEA_WAVES, vec2(0.5 + g1.x / 2.0, g1.y));
    vec4 w2 = texture2D(SEA_WAVES, vec2(0.5 + g2.x / 2.0, g2.y));
    vec2 d = vec2(overlay(w1.r, w2.r), overlay(w1.g, w2.g)) * 2.0 - 1.0;
    vec4 c = texture2D(SEA_BACK, vec2(fract(v_screen.x + 0.05 * d.x) * 0.5, v_screen.y + 0.05 * d.y));
    float w = min(2.0 * overlay(w1.b, w2.b), 1.0);
    vec4 t = texture2D(SEA_BACK, fract(v_uv + d * SEA_SHIFT) * 0.5);
    gl_FragColor = vec4(max(t.rgb + w, c.rgb + 0.5 * w), 1.0);
}
)";

// The phone builds': the sprite binds the back image itself (u_texture);
// u_scale is (k1, k2, m1, m2).
const engine::ProgramSource kSeaIos = {
    std::string("uniform highp vec4 u_scale;\n#define SEA_TILING u_scale.xy\n") + kSeaVertex,
    std::string("precision highp float;\nuniform vec4 u_scale;\n"
                "#define SEA_SHIFT u_scale.zw\n#define SEA_BACK u_texture\n#define SEA_WAVES u_texture\n") +
        kSeaFragment};

// Every other platform's: the back image on u_back_tex; the wave layers read
// u_wave_tex, which nothing binds, so it reads unit 0: the back image too.
// u_scale1 is (k1, k2), u_scale2 (m1, m2).
const engine::ProgramSource kSeaAndroid = {
    std::string("uniform highp vec2 u_scale1;\n#define SEA_TILING u_scale1\n") + kSeaVertex,
    std::string("precision highp float;\nuniform sampler2D u_back_tex;\nuniform sampler2D u_wave_tex;\n"
                "uniform vec2 u_scale2;\n#define SEA_SHIFT u_scale2\n#define SEA_BACK u_back_tex\n"
                "#define SEA_WAVES u_wave_tex\n") +
        kSeaFragment};

// The ship shadow: the sprite displaced by a ripple whose strength follows
// its own opacity; all four channels of that one sample.
const engine::ProgramSource kShipShadow = {
    R"(precision lowp float;
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform vec4 u_speed;
varying vec2 v_uv;
varying vec2 v_wave1;
varying vec2 v_wave2;
void main() {
    gl_Position = u_mvp * a_position;
    v_uv = a_texCoord;
    v_wave1 = a_texCoord + u_time * u_speed.xy;
    v_wave2 = a_texCoord + u_time * u_speed.zw;
}
)",
    R"(precision lowp float;
uniform sampler2D u_wave_tex;
uniform vec2 u_rate;
varying vec2 v_uv;
varying vec2 v_wave1;
varying vec2 v_wave2;
)" KH_SEA_OVERLAY R"(
void main() {
    float a = texture2D(u_texture, v_uv).a;
    vec4 v1 = texture2D(u_wave_tex, fract(v_wave1 * u_rate.x));
    vec4 v2 = texture2D(u_wave_tex, fract(v_wave2 * u_rate.y));
    vec2 n = vec2(overlay(v1.r, v2.r), overlay(v1.g, v2.g));
    gl_FragColor = texture2D(u_texture, v_uv + vec2(n.x * (n.x - 0.5), n.y * (n.y - 0.5)) * a * 0.025);
}
)"};

#undef KH_SEA_OVERLAY

engine::Size designSize() {
    if (auto* g = GlobalSystem::find()) return {g->settings.CONFIG_RES_WIDTH, g->settings.CONFIG_RES_HEIGHT};
    return engine::Director::kDesignSize;
}

std::shared_ptr<engine::Sprite> imageSprite(const std::string& name) {
    auto path = resolveResource(name);
    if (!path) {
        platform::logWarning("sea: no image " + name);
        return nullptr;
    }
    return engine::Sprite::create(*path);
}

// The largest step between neighbouring texels of either half of the back
// image at which the sea samples it nearest instead of filtering four
// texels: its colour half and wave half are then within that many levels of
// the filtered picture, at about six tenths of the cost in a software
// rasterizer. Art with sharper detail keeps the filtering.
constexpr int kNearestStep = 3;

bool smoothHalves(const engine::Texture& texture) {
    engine::ImageData image;
    std::string error;
    if (!engine::Engine::current().backend().decodeImage(texture.path(), image, error)) return false;
    const int half = image.width / 2;
    return engine::largestTexelStep(image, 0, half) <= kNearestStep &&
           engine::largestTexelStep(image, half, image.width) <= kNearestStep;
}

// The program by its name alone, else compiled from its text and registered.
bool setProgram(engine::Sprite& sprite, const std::string& name, const engine::ProgramSource& source) {
    std::string why;
    if (!engine::Engine::current().programs().available(&why)) {
        platform::logInfo("sea: no shader programs (" + why + "): " + name + " is not set");
        return false;
    }
    return sprite.setShaderProgram(name) || sprite.setShaderProgram(name, source);
}

}  // namespace

BattleSeaback::Variant BattleSeaback::platformVariant() {
    const TargetPlatform p = GlobalSystem::find() != nullptr ? GlobalSystem::find()->platform : currentTargetPlatform();
    return p == TargetPlatform::IPhone || p == TargetPlatform::IPad ? Variant::Ios : Variant::Android;
}

std::shared_ptr<BattleSeaback> BattleSeaback::create(const SeaRecord& p_res, engine::Node& p_container, int p_type) {
    return create(p_res, p_container, p_type, platformVariant());
}

std::shared_ptr<BattleSeaback> BattleSeaback::create(const SeaRecord& p_res, engine::Node& p_container, int p_type,
                                                     Variant variant) {
    auto node = std::make_shared<BattleSeaback>();
    node->variant = variant;
    node->isvalid = false;
    node->width = 0;
    node->height = 0;

    // The back sprite, centred on the node's origin.
    const std::string programName = "sea" + std::to_string(p_type);
    node->back = imageSprite(kBackFolder + p_res.back);
    if (node->back) {
        node->size = node->back->getContentSize();
        const auto& source = variant == Variant::Ios ? kSeaIos : kSeaAndroid;
        node->isvalid = setProgram(*node->back, programName, source);
    } else {
        // Without its image the sea is a plain sea-blue backdrop of the design size.
        platform::logError(p_res.back.empty() ? std::string("sea: the record names no back image; a plain sea stands in")
                                              : "sea: the back image " + p_res.back +
                                                    " cannot be shown; a plain sea stands in");
        node->size = designSize();
        node->back = engine::Sprite::create(node->size);
        node->back->addChild(engine::LayerColor::create({24, 64, 110, 255}, node->size));
    }
    if (node->isvalid) {
        auto& back = *node->back;
        if (variant == Variant::Android) {
            back.setBindsOwnTexture(false);
            back.setUniformTexture("u_back_tex", 0, back.getTexture());
        }
        const auto speed = p_res.speed.value_or(kDefaultSpeed);
        const auto rate = p_res.rate.value_or(kDefaultRate);
        back.setUniformVec4("u_speed", speed[0], speed[1], speed[2], speed[3]);
        back.setUniformVec2("u_rate", {rate[0], rate[1]});
        back.setProgramTimeStep(kTimeStep);
        // The program writes opaque pixels: they replace what lies below
        // (the same pixels as blending them over it, without reading it).
        back.setBlendFunc(engine::kBlendReplace);
        // A back image judged smooth by an earlier sea is sampled nearest already.
        const auto texture = back.getTexture();
        const bool nearest = texture && (!texture->linearFilter() || smoothHalves(*texture));
        if (nearest) texture->setLinearFilter(false);
        platform::logInfo("sea: the animated sea " + p_res.back + " with the program " + programName +
                          (nearest ? ", its smooth art sampled nearest" : ""));
    } else if (node->size.width > 0 && !p_res.back.empty()) {
        platform::logInfo("sea: the program " + programName + " could not be set; " + p_res.back +
                          " is drawn plainly");
    }
    node->back->setName("back");
    node->addChild(node->back);

    // The decorations, above the sea and without a program.
    node->blayer = engine::Node::create();
    node->blayer->setName("builds");
    node->addChild(node->blayer);
    for (const auto& build : p_res.builds) {
        auto sprite = imageSprite(kBuildFolder + build.tex);
        if (!sprite) continue;
        sprite->setPosition(build.x, build.y);
        node->blayer->addChild(sprite);
    }

    p_container.addChild(node);
    const auto design = designSize();
    node->setSize(design.width, design.height);
    return node;
}

void BattleSeaback::setSize(float p_width, float p_height, std::optional<float> p_per) {
    if (p_width == width && p_height == height) return;
    width = p_width;
    height = p_height;
    if (!back || size.width <= 0 || size.height <= 0) return;
    const float sx = p_width / size.width;
    const float sy = p_height / size.height;
    back->setScaleX(sx);
    back->setScaleY(sy);
    if (!isvalid) return;
    const float a = p_per.value_or(p_width != 0 ? p_height / p_width : 0);
    if (variant == Variant::Ios) {
        back->setUniformVec4("u_scale", 5, 10 * a, 0.2f / sy, 0.2f / sx);
    } else {
        back->setUniformVec2("u_scale1", {5, 10 * a});
        back->setUniformVec2("u_scale2", {0.2f / sy, 0.2f / sx});
    }
}

std::shared_ptr<engine::Sprite> BattleSeaback::createShipShadow(std::shared_ptr<engine::Sprite> spr) {
    if (!spr) return spr;
    if (!setProgram(*spr, "shipshadow", kShipShadow)) return spr;
    spr->setBindsOwnTexture(false);
    spr->setUniformTexture("u_texture", 0, spr->getTexture());
    auto waves = resolveResource(kWaves);
    auto texture = waves ? engine::Engine::current().textures().addImage(*waves) : nullptr;
    if (!texture) platform::logWarning(std::string("sea: no wave texture ") + kWaves + " for a ship shadow");
    spr->setUniformTexture("u_wave_tex", 1, texture);
    const auto design = designSize();
    const auto cs = spr->getContentSize();
    const float bx = cs.width / design.width, by = cs.height / design.height;
    spr->setUniformVec4("u_speed", 0.03f * bx, -0.03f * by, 0.075f * bx, -0.075f * by);
    spr->setUniformVec2("u_rate", {1, 1});
    return spr;
}

}  // namespace kh
