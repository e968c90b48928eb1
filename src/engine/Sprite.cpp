/*
 * Builds sprites from files, textures or atlas frames and turns each into one textured quad for
 * the renderer. The create functions that take an image end in setSpriteFrame(), which also sets
 * the content size; draw() then places the trimmed image inside that size. Program settings live
 * in a shared ProgramState that draw() passes on with the quad, so changes go through
 * editProgram(), which copies the state while someone else still holds it.
 */
#include "engine/Sprite.h"

#include <algorithm>
#include <iterator>

#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/ShaderProgram.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "platform/Log.h"

namespace kh::engine {

Sprite::Sprite() { anchor_ = {0.5f, 0.5f}; }

std::shared_ptr<Sprite> Sprite::create(Size size) {
    auto s = std::make_shared<Sprite>();
    s->setContentSize(size);
    return s;
}

std::shared_ptr<Sprite> Sprite::create(const std::string& nameOrFile) {
    // The '#' is cut off before the lookup: "#coin" asks the frame cache for "coin". An empty
    // string goes on as a file path.
    if (!nameOrFile.empty() && nameOrFile[0] == '#') return createWithSpriteFrameName(nameOrFile.substr(1));
    auto tex = Engine::current().textures().addImage(nameOrFile);
    if (!tex) return nullptr;
    return createWithTexture(std::move(tex));
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrameName(const std::string& frameName) {
    auto frame = Engine::current().frames().getSpriteFrameByName(frameName);
    if (!frame) {
        platform::logWarning("sprite: frame not found: " + frameName);
        return nullptr;
    }
    return createWithSpriteFrame(std::move(frame));
}

std::shared_ptr<Sprite> Sprite::createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
    auto s = std::make_shared<Sprite>();
    // A null frame still gives a sprite, an empty one, rather than nullptr.
    if (frame) s->setSpriteFrame(std::move(frame));
    return s;
}

std::shared_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture) {
    return createWithSpriteFrame(SpriteFrame::fromTexture(std::move(texture)));
}

void Sprite::setSpriteFrame(std::shared_ptr<SpriteFrame> frame) {
    frame_ = std::move(frame);
    // A new frame resets the content size, undoing any stretch set before. A null frame empties
    // the sprite but leaves its size alone.
    if (frame_) setContentSize(frame_->originalSize);
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    auto frame = Engine::current().frames().getSpriteFrameByName(frameName);
    if (!frame) {
        platform::logWarning("sprite: frame not found: " + frameName);
        return false;
    }
    setSpriteFrame(std::move(frame));
    return true;
}

void Sprite::draw(Renderer& renderer, const Transform& world, std::uint8_t opacity) {
    if (!frame_ || !frame_->texture) return;
    const Size orig = frame_->originalSize;
    const Size cs = getContentSize();
    // An original size of zero would divide by zero, so the scale falls back to 1 on that axis.
    const float sx = orig.width > 0 ? cs.width / orig.width : 1;
    const float sy = orig.height > 0 ? cs.height / orig.height : 1;
    const Rect& r = frame_->rect;
    // The trimmed image sits centred in the original box, moved by the offset. With an original
    // width of 100, a trimmed width of 60 and an offset of 10, x is 20 + 10 = 30; flipped, it
    // becomes 100 - 30 - 60 = 10.
    float x = (orig.width - r.size.width) / 2 + frame_->offset.x;
    float y = (orig.height - r.size.height) / 2 + frame_->offset.y;
    // Mirroring keeps a trimmed frame's place inside its original box.
    if (flipX_) x = orig.width - x - r.size.width;
    if (flipY_) y = orig.height - y - r.size.height;
    TexturedQuadSpec q;
    q.texture = frame_->texture.get();
    q.source = frame_->textureRegion();
    q.rotated = frame_->rotated;
    // Scaling comes last, since the placement above is in original-size units. Continuing the
    // unflipped example, a content width of 200 gives a scale of 2, so the quad starts at 60 and
    // is 120 wide.
    q.local = {x * sx, y * sy, r.size.width * sx, r.size.height * sy};
    q.flipX = flipX_;
    q.flipY = flipY_;
    q.color = color_;
    q.opacity = opacity;
    q.blend = blend_;
    q.name = name_.c_str();
    // The quad shares the state instead of copying it; this extra owner is what editProgram()
    // detects.
    q.program = program_;
    renderer.drawTexturedQuad(world, q);
}

bool Sprite::setShaderProgram(const std::string& name) {
    auto program = Engine::current().programs().get(name);
    if (!program) return false;
    // Setting a program starts from a fresh state, even for the same name: uniforms, texture
    // binding and time step go back to their defaults and have to be set afterwards.
    program_ = std::make_shared<ProgramState>();
    program_->program = std::move(program);
    return true;
}

bool Sprite::setShaderProgram(const std::string& name, const ProgramSource& source) {
    auto program = Engine::current().programs().getOrCompile(name, source);
    if (!program) return false;
    program_ = std::make_shared<ProgramState>();
    program_->program = std::move(program);
    return true;
}

ProgramState* Sprite::editProgram() {
    if (!program_) return nullptr;
    // Copies only while another owner exists, so a recorded frame keeps the values it drew with.
    // Further edits before the next draw then change the new copy in place.
    if (program_.use_count() > 1) program_ = std::make_shared<ProgramState>(*program_);
    return program_.get();
}

void Sprite::setUniform(UniformValue value) {
    if (!program_) return;
    // The same value again keeps the state, so the frame stays alike.
    if (const UniformValue* now = program_->find(value.name);
        now != nullptr && now->kind == value.kind && now->unit == value.unit && now->texture == value.texture &&
        std::equal(std::begin(now->v), std::end(now->v), std::begin(value.v)))
        return;
    ProgramState* state = editProgram();
    // Names stay unique in the list: a uniform set again replaces its entry, even when its kind
    // differs.
    for (auto& u : state->uniforms)
        if (u.name == value.name) {
            u = std::move(value);
            return;
        }
    state->uniforms.push_back(std::move(value));
}

void Sprite::setUniformTexture(const std::string& name, int unit, std::shared_ptr<Texture> texture) {
    UniformValue u;
    u.name = name;
    u.kind = UniformValue::Kind::Texture;
    u.unit = unit;
    u.texture = std::move(texture);
    setUniform(std::move(u));
}

void Sprite::setUniformVec2(const std::string& name, Vec2 value) {
    UniformValue u;
    u.name = name;
    // The two unused components keep their zeros, so the four-value comparison in setUniform()
    // also works for a Vec2.
    u.kind = UniformValue::Kind::Vec2;
    u.v[0] = value.x;
    u.v[1] = value.y;
    setUniform(std::move(u));
}

void Sprite::setUniformVec4(const std::string& name, float x, float y, float z, float w) {
    UniformValue u;
    u.name = name;
    u.kind = UniformValue::Kind::Vec4;
    u.v[0] = x;
    u.v[1] = y;
    u.v[2] = z;
    u.v[3] = w;
    setUniform(std::move(u));
}

void Sprite::setBindsOwnTexture(bool binds) {
    // An unchanged value returns before editProgram(), which could otherwise swap in a needless
    // copy and make the frame look different.
    if (!program_ || program_->bindsOwnTexture == binds) return;
    editProgram()->bindsOwnTexture = binds;
}

void Sprite::setProgramTimeStep(float seconds) {
    if (!program_ || program_->timeStep == seconds) return;
    editProgram()->timeStep = seconds;
}

void Sprite::describe(std::string& out) const {
    if (frame_) out += " frame=" + frame_->name;
    if (program_) out += " program=" + program_->program->name();
}

}  // namespace kh::engine
