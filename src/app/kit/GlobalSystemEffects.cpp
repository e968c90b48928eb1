// Frame and skeletal animations, effect sprites, outlined labels, masks and
// snapshots.
#include <cmath>
#include <cstdio>

#include "app/kit/GlobalSystem.h"
#include "app/kit/FileManager.h"
#include "app/kit/ResourcePath.h"
#include "engine/Animation.h"
#include "engine/Armature.h"
#include "engine/ArmatureDataManager.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "engine/RenderTexture.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "platform/Log.h"

namespace kh {

using namespace engine;

namespace {

// Records the atlas for release at the next scene switch (unless it is loaded
// already) and loads it.
void loadRecorded(const std::string& plist, const std::string& texture) {
    // The record has to come before the load: an atlas that is loaded already is not recorded, so
    // after loadAtlas this one would count as loaded and miss its release. The result of loadAtlas
    // is not looked at; a missing atlas shows up later as missing frames.
    FileManager::addCacheList(plist, texture);
    FileManager::loadAtlas(plist, texture);
}

// A frame that cannot be found gives an empty sprite of zero size and an error line, so the number
// lookups have a sprite to hand on. The atlas is loaded directly here, without the addCacheList
// step of loadRecorded.
std::shared_ptr<Sprite> frameSprite(const std::string& atlasBase, const std::string& frame, const char* what) {
    FileManager::loadAtlas(atlasBase + ".plist", atlasBase + FileManager::imageFormat());
    if (auto s = Sprite::createWithSpriteFrameName(frame)) return s;
    platform::logError(std::string("##########Error:") + what + " is not Found, name:" + frame);
    return Sprite::create(Size{});
}

}  // namespace

// Builds the animation and a sprite showing its first frame, but starts nothing: running the
// animation on the sprite is left to the caller. The unnamed int is ignored. The result is empty
// when count is zero or negative, or when no frame was found.
std::optional<GlobalSystem::FrameAnimation> GlobalSystem::addAnimationByPics(const std::string& plist,
                                                                             const std::string& image, int,
                                                                             const std::string& framePrefix,
                                                                             int startIndex, int count,
                                                                             float totalTime) {
    std::string texture = translatePicResType(image, false);
    loadRecorded(plist, texture);
    if (count <= 0) {
        // No frames: there is nothing to show and no delay to compute.
        platform::logError("GlobalSystem.addAnimationByPics: no frames for " + framePrefix);
        return std::nullopt;
    }
    std::vector<std::string> names;
    for (int i = startIndex; i < startIndex + count; ++i) {
        // Indices are padded to at least three digits: prefix "boom_", startIndex 1 and count 3
        // give boom_001.png to boom_003.png, while 1000 stays four digits long. Sixteen bytes hold
        // any 32-bit int with its sign.
        char buf[16];
        std::snprintf(buf, sizeof buf, "%03d", i);
        names.push_back(framePrefix + buf + ".png");
    }
    // The time per frame comes from the number of frames asked for: a totalTime of 0.6 over 3
    // frames is 0.2 each. The early return above keeps count from being zero here.
    auto animation = Animation::createWithFrameNames(names, totalTime / static_cast<float>(count));
    if (!animation || animation->frames.empty()) return std::nullopt;
    auto sprite = Sprite::createWithSpriteFrame(animation->frames.front());
    return FrameAnimation{sprite, animation};
}

// Loads the atlas, registers the skeleton files with the engine's armature store and only then
// creates the armature by name. Null comes back without a live engine or when the armature cannot
// be created; the atlas has been recorded by then either way.
std::shared_ptr<Armature> GlobalSystem::addAnimationByBone(const std::string& image, const std::string& plist,
                                                           const std::string& boneFile, const std::string& armatureName,
                                                           bool keep, std::function<void()> onEnd) {
    std::string texture = translatePicResType(image, false);
    loadRecorded(plist, texture);
    Engine* e = Engine::currentOrNull();
    if (!e) return nullptr;
    e->armatures().addArmatureFileInfo(resourcePathOrName(texture), resourcePathOrName(plist),
                                       resourcePathOrName(boneFile));
    auto armature = Armature::create(armatureName);
    if (!armature) return nullptr;
    // With keep set no handler is installed, so the armature stays until its owner removes it, and
    // onEnd is not used.
    if (!keep) {
        // A finished animation leaves the scene, then tells its owner.
        armature->getAnimation().setMovementEventCallFunc(
            [onEnd](Armature& a, MovementEventType type, const std::string&) {
                if (type != MovementEventType::Complete) return;
                // The parent may hold the last reference. Without this one, removeFromParent could
                // destroy the armature, and with it the handler that is still running and its
                // onEnd.
                auto hold = a.shared_from_this();
                a.removeFromParent(true);
                if (onEnd) onEnd();
            });
    }
    return armature;
}

std::shared_ptr<ParticleSystem> GlobalSystem::addParticial(const std::string& name) {
    // For "smoke" without a live Config the path is normal/particle/smoke.plist.
    std::string path = (Config::find() ? Config::find()->RES_PARTICLE_PATH : std::string("normal/particle/")) + name + ".plist";
    auto p = ParticleSystem::create(resourcePathOrName(path));
    if (p) p->setPositionType(ParticleSystem::PositionType::Relative);
    return p;
}

// Takes a single digit: 7 gives the frame ending in _7.png, and a value outside 0 to 9, such as -1
// or 10, gives the negative frame. A longer number has to be split by the caller.
std::shared_ptr<Sprite> GlobalSystem::getNumberSprite(int digit) {
    std::string base = (Config::find() ? Config::find()->RES_BATTLE_EFFECT_PATH : std::string()) + "battle_damage_number";
    std::string frame = digit >= 0 && digit <= 9 ? "#battle_damage_number_" + std::to_string(digit) + ".png"
                                                 : "#battle_damage_number_negative.png";
    return frameSprite(base, frame, "BattleEffFrame");
}

std::shared_ptr<Sprite> GlobalSystem::getNumberCriSprite(int digit) {
    std::string base = (Config::find() ? Config::find()->RES_BATTLE_EFFECT_PATH : std::string()) + "battle_damage_cri_number";
    std::string frame = digit >= 0 && digit <= 9 ? "#battle_damage_cri_number_" + std::to_string(digit) + ".png"
                                                 : "#battle_damage_cri_number_negative.png";
    return frameSprite(base, frame, "BattleEffFrame");
}

// Sets the glyphs side by side from x 0, then shifts the whole row so that its middle lies on the
// node's origin. Widths 40 and 60 give centres 20 and 70, and after the shift by 50, -30 and 20.
// An empty list gives an empty node.
Node::Ptr GlobalSystem::getSkillNameSprite(const std::vector<std::string>& glyphs) {
    std::string base = (Config::find() ? Config::find()->LOCALLIZE_PATH : std::string()) + "skill_name";
    FileManager::loadAtlas(base + ".plist", base + FileManager::imageFormat());
    auto node = Node::create();
    std::vector<std::shared_ptr<Sprite>> sprites;
    float x = 0;
    for (const auto& g : glyphs) {
        // A missing glyph comes back as the placeholder image and takes up that image's width in
        // the row.
        auto s = FileManager::loadImg("#" + g + ".png").first;
        float w = s->getContentSize().width;
        s->setPosition(x + w / 2, 0);
        x += w;
        sprites.push_back(s);
        node->addChild(s);
    }
    // The total width is known only once every glyph is placed, hence the second pass.
    for (auto& s : sprites) s->setPositionX(s->getPositionX() - x / 2);
    return node;
}

// ---- offscreen images ----

namespace {

std::shared_ptr<Label> makeLabel(const GlobalSystem::LabelParams& p) {
    auto l = Label::create(p.text, p.font, p.size);
    l->setColor(p.color);
    l->setHorizontalAlignment(p.align);
    return l;
}

// The anchor follows the alignment, so left-aligned text starts at its position, right-aligned
// text ends there and other text is centred on it.
Vec2 anchorFor(TextHAlign a) {
    return a == TextHAlign::Left ? Vec2{0, 0.5f} : a == TextHAlign::Right ? Vec2{1, 0.5f} : Vec2{0.5f, 0.5f};
}

// Draws `node` into a render texture at `pos` with `scale`, restoring its
// placement afterwards.
void drawAt(RenderTexture& rt, Node& node, Vec2 pos, float sx, float sy) {
    // Only position and scale are replaced. The anchor point stays as it is, so `pos` is the
    // node's centre only for a node anchored in its middle.
    Vec2 oldPos = node.getPosition();
    float ox = node.getScaleX(), oy = node.getScaleY();
    node.setPosition(pos);
    node.setScale(sx, sy);
    rt.visit(node);
    node.setPosition(oldPos);
    node.setScale(ox, oy);
}

}  // namespace

// The container carries the position and the label sits at its origin. Label, stroke colour and
// stroke size must be set before setStroke, which draws them into a texture. The position is
// applied only when both x and y are given.
std::shared_ptr<GlobalSystem::StrokeLabel> GlobalSystem::createStrokeTTF(const LabelParams& params,
                                                                         std::optional<Color3B> strokeColor,
                                                                         std::optional<float> strokeSize) {
    auto c = std::make_shared<StrokeLabel>();
    LabelParams p = params;
    p.x.reset();
    p.y.reset();
    c->label_ = makeLabel(p);
    c->label_->setAnchorPoint(anchorFor(p.align));
    c->label_->setPosition(0, 0);
    c->addChild(c->label_);
    if (strokeColor) c->strokeColor_ = *strokeColor;
    if (strokeSize) c->strokeSize_ = *strokeSize;
    c->setStroke();
    if (params.x && params.y) c->setPosition(*params.x, *params.y);
    return c;
}

// The size is that of the text alone; the larger outline texture does not count.
Size GlobalSystem::StrokeLabel::getContentSize() const { return label_ ? label_->getContentSize() : Size{}; }

void GlobalSystem::StrokeLabel::setString(const std::string& text) {
    label_->setString(text);
    label_->setVisible(true);
    // The outline is a picture of the old text, so it has to be drawn again.
    setStroke();
}

void GlobalSystem::StrokeLabel::setColor(Color3B c) {
    if (!label_) return;
    label_->setColor(c);
    label_->setVisible(true);
    setStroke();
}

void GlobalSystem::StrokeLabel::setOpacity(std::uint8_t value) {
    if (label_) label_->setOpacity(value);
    if (outline_) outline_->setOpacity(value);
}

// Redraws the outline from the label's present text, font and alignment and swaps it for the old
// one. Text, colour and stroke changes reach the outline only through this call.
void GlobalSystem::StrokeLabel::setStroke() {
    if (!label_) return;
    const std::uint8_t remembered = getOpacity();
    label_->setOpacity(255);
    Size ls = label_->getContentSize();
    // The texture is larger than the text to leave room for the shifted copies: a 100 by 20 label
    // with strokeSize_ 2 gives 300 by 60.
    float W = ls.width * (1 + strokeSize_), H = ls.height * (1 + strokeSize_);
    auto rt = RenderTexture::create(static_cast<int>(std::ceil(W)), static_cast<int>(std::ceil(H)));
    // On failure the previous outline stays in place, and lastSize_ and offsets_ still describe
    // it.
    if (!rt) {
        platform::logError("StrokeTTF create render texture failed !!!!");
        label_->setOpacity(remembered);
        return;
    }
    lastSize_ = {W, H};
    offsets_.clear();
    // The outline pass draws a copy in the outline colour, added onto the texture.
    auto copy = Label::create(label_->getString(), label_->getFont().file, label_->getFont().size,
                              label_->getDimensions(), label_->getHorizontalAlignment());
    copy->setColor(strokeColor_);
    copy->setBlendFunc(kBlendAdditive);
    copy->setAnchorPoint({0.5f, 0.5f});
    rt->begin();
    // Nine passes around the centre, the last at 360 degrees repeating the first. The sideways
    // reach is a fixed 1 and the vertical one is strokeSize_: with 2, angle 0 gives (0, 2), 90
    // gives (1, 0) and 180 gives (0, -2).
    for (int a = 0; a <= 360; a += 45) {
        double rad = a * 3.14159265358979323846 / 180.0;
        Vec2 at{static_cast<float>(W / 2 + std::sin(rad) * 1), static_cast<float>(H / 2 + std::cos(rad) * strokeSize_)};
        offsets_.push_back({at.x - W / 2, at.y - H / 2});
        drawAt(*rt, *copy, at, 1, 1);
    }
    rt->end();
    rt->setAliasTexParameters();
    auto sprite = rt->getSprite();
    sprite->setContentSize(ls);
    sprite->setAnchorPoint({0.5f, 0.5f});
    // The outline is anchored in its middle while the label is anchored by its alignment, so the
    // outline moves half a text width to line up. A left-aligned width of 101 gives 51, a
    // right-aligned one -51.
    float half = std::floor(ls.width / 2 + 0.5f);
    TextHAlign align = label_->getHorizontalAlignment();
    sprite->setPosition(align == TextHAlign::Left ? half : align == TextHAlign::Right ? -half : 0, -1.5f);
    sprite->setName("stroke");
    label_->setVisible(true);
    if (outline_) outline_->removeFromParent(true);
    outline_ = sprite;
    // The low z-order keeps the outline behind the label.
    addChild(outline_, -100);
    label_->setAnchorPoint(anchorFor(align));
    label_->setPosition(0, 0);
    if (isCascadeOpacityEnabled()) outline_->setCascadeOpacityEnabled(true);
    label_->setOpacity(remembered);
    outline_->setOpacity(remembered);
}

// Draws the mask first and the source over it, blended by the alpha the mask left in the texture;
// the order cannot be swapped. Null is returned when there is no texture, before any blending of
// the source has changed.
std::shared_ptr<Sprite> GlobalSystem::createMaskBySprite(Node& source, const std::string& maskImage) {
    auto mask = FileManager::loadImg(maskImage, std::nullopt, std::nullopt, true).first;
    Size s = source.getContentSize();
    auto rt = RenderTexture::create(static_cast<int>(s.width), static_cast<int>(s.height));
    if (!rt) return nullptr;
    Size ms = mask->getContentSize();
    // The mask is stretched to the source's size: a 50 by 50 mask on a 200 by 100 source is scaled
    // by 4 and 2. A mask side of zero keeps scale 1 and avoids the division.
    float sx = ms.width > 0 ? s.width / ms.width : 1, sy = ms.height > 0 ? s.height / ms.height : 1;
    mask->setBlendFunc(kBlendReplace);
    auto* src = dynamic_cast<Sprite*>(&source);
    BlendFunc old = src ? src->getBlendFunc() : kBlendAlpha;
    if (src) src->setBlendFunc(kBlendDstAlphaMask);
    rt->begin();
    drawAt(*rt, *mask, {s.width / 2, s.height / 2}, sx, sy);
    drawAt(*rt, source, {s.width / 2, s.height / 2}, source.getScaleX(), source.getScaleY());
    rt->end();
    // The source is the caller's own node and goes on being drawn elsewhere, so it gets its
    // blending back.
    if (src) src->setBlendFunc(old);
    rt->setAntiAliasTexParameters();
    return rt->getSprite();
}

// Takes a picture of a node and its children. A scene is measured by its content size, another
// node by the box around its whole subtree.
std::shared_ptr<Sprite> GlobalSystem::createMaskByScene(Node& node) {
    Size s = dynamic_cast<Scene*>(&node) ? node.getContentSize() : node.getCascadeBoundingBox().size;
    // A node without extent is pictured at the size of the visible screen, provided an engine is
    // live.
    if (s.width <= 0 || s.height <= 0) {
        if (Engine* e = Engine::currentOrNull()) s = e->director().getVisibleSize();
    }
    auto rt = RenderTexture::create(static_cast<int>(s.width), static_cast<int>(s.height));
    if (!rt) return nullptr;
    // Starting from opaque black makes the parts the node does not cover black instead of
    // see-through.
    rt->begin({0, 0, 0, 255});
    rt->visit(node);
    rt->end();
    auto sprite = rt->getSprite();
    sprite->setName("scenePicture");
    return sprite;
}

}  // namespace kh
