/*
 * Reads emitter settings from a property list, then simulates and draws the particles. create
 * fills config_, onEnter hands update to the scheduler, and update ages, moves, removes and emits
 * particles in particles_. draw turns each stored particle into one additive quad, and visit first
 * saves the parent transform that draw needs for Relative. emitterPosition and draw must agree on
 * the space for each position type, because stored positions are not converted when the type
 * changes.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "engine/Engine.h"
#include "engine/PlistReader.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "platform/Log.h"

namespace kh::engine {

namespace {
// A missing key and a value that is not a number, such as a number written as a string, both give
// the fallback.
float num(const nlohmann::json& d, const char* key, float fallback) {
    auto it = d.find(key);
    return it != d.end() && it->is_number() ? it->get<float>() : fallback;
}
}  // namespace

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistPath) {
    nlohmann::json d;
    std::string error;
    // A list whose root is an array or a string parses without an error text, so the message is
    // then built from the path.
    if (!readPlistFile(plistPath, d, error) || !d.is_object()) {
        platform::logError("particles: " + (error.empty() ? plistPath + ": not a dictionary" : error));
        return nullptr;
    }
    auto p = std::make_shared<ParticleSystem>();
    Config& c = p->config_;
    c.maxParticles = std::clamp(static_cast<int>(num(d, "maxParticles", 100)), 0, 10000);
    c.duration = num(d, "duration", -1);
    // The lower bound keeps the divisions by life in update and draw away from zero.
    c.life = std::max(0.01f, num(d, "particleLifespan", 1));
    c.lifeVar = num(d, "particleLifespanVariance", 0);
    c.speed = num(d, "speed", 100);
    c.speedVar = num(d, "speedVariance", 0);
    c.angle = num(d, "angle", 90);
    c.angleVar = num(d, "angleVariance", 0);
    c.gravity = {num(d, "gravityx", 0), num(d, "gravityy", 0)};
    c.posVar = {num(d, "sourcePositionVariancex", 0), num(d, "sourcePositionVariancey", 0)};
    const char* ch[4] = {"Red", "Green", "Blue", "Alpha"};
    for (int i = 0; i < 4; ++i) {
        c.startColor[i] = num(d, (std::string("startColor") + ch[i]).c_str(), 1);
        // Without finish colours a particle keeps white but ends at alpha 0, so it fades out by
        // default.
        c.endColor[i] = num(d, (std::string("finishColor") + ch[i]).c_str(), i == 3 ? 0.0f : 1.0f);
    }
    c.startSize = num(d, "startParticleSize", 16);
    c.endSize = num(d, "finishParticleSize", c.startSize);
    if (auto it = d.find("textureFileName"); it != d.end() && it->is_string() && !it->get<std::string>().empty()) {
        auto path = std::filesystem::path(plistPath).parent_path() / it->get<std::string>();
        p->texture_ = Engine::current().textures().addImage(path.string());
    }
    p->anchor_ = {0.5f, 0.5f};
    return p;
}

void ParticleSystem::onEnter() {
    Scheduler& s = Engine::current().scheduler();
    // Entering again while the old timer is still scheduled must not add a second one, or the
    // particles would advance twice per frame.
    if (timer_ == 0 || !s.isScheduled(timer_)) timer_ = s.scheduleUpdate([this](float dt) { update(dt); }, this);
}

// Gives a value between -var and var. The generator advances even when var is 0, so each call
// shifts the later sequence.
float ParticleSystem::rnd(float var) {
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    return var * u(rng_);
}

// Where new particles start, in the space particles live in.
Vec2 ParticleSystem::emitterPosition() const {
    switch (positionType_) {
        case PositionType::Grouped: return {0, 0};
        case PositionType::Relative: return position_;
        case PositionType::Free: return convertToWorldSpace({0, 0});
    }
    return {};
}

void ParticleSystem::update(float dt) {
    for (auto& p : particles_) {
        p.age += dt;
        p.vel += config_.gravity * dt;
        p.pos += p.vel * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // Particles already emitted were moved and aged above, so they live out their time after
    // emission has stopped.
    if (!active_) return;
    elapsed_ += dt;
    if (config_.duration >= 0 && elapsed_ > config_.duration) {
        active_ = false;
        return;
    }
    const float rate = static_cast<float>(config_.maxParticles) / config_.life;
    // The fraction left over carries into the next frame. With 100 particles and a life of 2 the
    // rate is 50 per second: a step of 0.03 adds 1.5, which emits one particle and keeps 0.5.
    emitAccumulator_ += dt * rate;
    while (emitAccumulator_ >= 1 && static_cast<int>(particles_.size()) < config_.maxParticles) {
        emitAccumulator_ -= 1;
        Particle p;
        p.pos = emitterPosition() + Vec2{rnd(config_.posVar.x), rnd(config_.posVar.y)};
        const float a = (config_.angle + rnd(config_.angleVar)) * std::numbers::pi_v<float> / 180;
        const float sp = config_.speed + rnd(config_.speedVar);
        p.vel = {std::cos(a) * sp, std::sin(a) * sp};
        p.life = std::max(0.01f, config_.life + rnd(config_.lifeVar));
        particles_.push_back(p);
    }
    // While the system is full the accumulator would keep growing. The cap stops that backlog from
    // bursting out once old particles die.
    if (emitAccumulator_ > 1) emitAccumulator_ = 1;
}

void ParticleSystem::visit(Renderer& renderer, const Transform& parentWorld, std::uint8_t inheritedOpacity) {
    parentWorld_ = parentWorld;
    Node::visit(renderer, parentWorld, inheritedOpacity);
}

void ParticleSystem::draw(Renderer& renderer, const Transform& world, std::uint8_t opacity) {
    // Matches emitterPosition: Grouped positions are local to the node, Relative ones lie in the
    // parent's space and Free ones are already in world space.
    const Transform space = positionType_ == PositionType::Grouped  ? world
                            : positionType_ == PositionType::Relative ? parentWorld_
                                                                      : Transform::identity();
    for (const auto& p : particles_) {
        // Runs from 0 at birth to 1 at death. A particle aged 0.5 with life 2 has t 0.25, so sizes
        // 16 to 0 give 12.
        const float t = std::clamp(p.age / p.life, 0.0f, 1.0f);
        auto mix = [&](int i) { return config_.startColor[i] + (config_.endColor[i] - config_.startColor[i]) * t; };
        const float size = config_.startSize + (config_.endSize - config_.startSize) * t;
        TexturedQuadSpec q;
        q.texture = texture_.get();
        if (texture_) q.source = {0, 0, texture_->pixelSize().width, texture_->pixelSize().height};
        q.local = {p.pos.x - size / 2, p.pos.y - size / 2, size, size};
        q.color = {static_cast<std::uint8_t>(std::clamp(mix(0), 0.0f, 1.0f) * 255),
                   static_cast<std::uint8_t>(std::clamp(mix(1), 0.0f, 1.0f) * 255),
                   static_cast<std::uint8_t>(std::clamp(mix(2), 0.0f, 1.0f) * 255)};
        q.opacity = static_cast<std::uint8_t>(std::clamp(mix(3), 0.0f, 1.0f) * static_cast<float>(opacity));
        q.blend = kBlendAdditive;
        q.name = name_.c_str();
        renderer.drawTexturedQuad(space, q);
    }
}

}  // namespace kh::engine
