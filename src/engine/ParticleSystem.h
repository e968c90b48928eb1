#pragma once
// A minimal particle emitter read from a particle description (property
// list) with the common keys: maxParticles, duration (-1 for ever),
// particleLifespan(+Variance), speed(+Variance), angle(+Variance),
// gravityx/gravityy, startColor*/finishColor* (Red, Green, Blue, Alpha,
// 0..1), startParticleSize/finishParticleSize, sourcePositionVariancex/y,
// textureFileName (next to the description). The emission rate is
// maxParticles / particleLifespan. Positions relative (the default):
// particles already emitted follow moves of the emitter's parent but not of
// the emitter itself; Free: they stay in the world; Grouped: they move with
// the emitter. Random numbers come from a seeded generator (deterministic).

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace kh::engine {

class Texture;

class ParticleSystem : public Node {
public:
    enum class PositionType { Free, Relative, Grouped };

    // nullptr (and a log line) when the file is missing or malformed.
    static std::shared_ptr<ParticleSystem> create(const std::string& plistPath);
    std::string typeName() const override { return "ParticleSystem"; }

    void setPositionType(PositionType t) { positionType_ = t; }
    std::size_t getParticleCount() const { return particles_.size(); }
    void update(float dt);

    void draw(Renderer& renderer, const Transform& world, std::uint8_t opacity) override;
    void visit(Renderer& renderer, const Transform& parentWorld, std::uint8_t inheritedOpacity) override;

    // Settings read from the description.
    struct Config {
        int maxParticles = 100;
        float duration = -1;
        float life = 1, lifeVar = 0;
        float speed = 100, speedVar = 0;
        float angle = 90, angleVar = 0;
        Vec2 gravity;
        Vec2 posVar;
        float startColor[4] = {1, 1, 1, 1};
        float endColor[4] = {1, 1, 1, 0};
        float startSize = 16, endSize = 16;
    };
    const Config& config() const { return config_; }

protected:
    void onEnter() override;

private:
    struct Particle {
        Vec2 pos;  // in the space given by the position type
        Vec2 vel;
        float age = 0, life = 1;
    };
    Vec2 emitterPosition() const;
    float rnd(float var);

    Config config_;
    std::shared_ptr<Texture> texture_;
    std::vector<Particle> particles_;
    PositionType positionType_ = PositionType::Relative;
    std::minstd_rand rng_{12345};
    float emitAccumulator_ = 0;
    float elapsed_ = 0;
    bool active_ = true;
    TimerHandle timer_ = 0;
    Transform parentWorld_;
};

}  // namespace kh::engine
