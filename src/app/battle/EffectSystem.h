#pragma once
// The factory of the battle's visual effects: gun flashes, explosions,
// splashes, smoke and the selection marker (frame animations of the battle
// effect sheets), the speed-duel banner and the skill cut-ins (skeletal
// animations), and the mark and silence flags over ships. Every builder
// returns its node without a parent; the caller places it. Animations that
// play once remove themselves at their end; looping ones live until their
// owner removes them. Durations in battle units read PLAYFRAMES when the
// effect is built.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Types.h"
#include "platform/ModuleSet.h"

namespace kh {

namespace engine {
class Node;
class Sprite;
}  // namespace engine

class SkillDataLib;

class EffectSystem : public Module<EffectSystem> {
public:
    // (source factor, destination factor) of the three shared blends.
    static const engine::BlendFunc BLENDFUNC_OVER;
    static const engine::BlendFunc BLENDFUNC_ADD;
    static const engine::BlendFunc BLENDFUNC_ADD2;

    // Whole numbers lo..hi and numbers 0..1; tests pin them.
    std::function<int(int lo, int hi)> random;
    std::function<double()> random01;

    EffectSystem();

    static void initBattleEff();
    static void initSkillEffect();
    static void clearEffect() {}

    static std::shared_ptr<engine::Sprite> getShipFireEff(std::optional<int> fireType = std::nullopt);
    static std::shared_ptr<engine::Sprite> getShipHitEff(std::optional<int> hitType = std::nullopt);
    static std::shared_ptr<engine::Sprite> getShipCriEff();
    static std::shared_ptr<engine::Sprite> getTorpedoHit();
    static std::shared_ptr<engine::Sprite> getMarkedHit();
    static std::shared_ptr<engine::Sprite> getMissEff(std::optional<int> missType = std::nullopt);
    static std::shared_ptr<engine::Sprite> getHurtEff(std::optional<int> hurtType = std::nullopt);
    static std::shared_ptr<engine::Sprite> getTargetSelect();
    static std::shared_ptr<engine::Sprite> getAirplaneHitEff(bool isMine);
    static std::shared_ptr<engine::Node> getSpeedTitleBack();
    // The cut-in of a ship skill; callBack runs once when it ends, at once
    // when its animation cannot be built (the action must never wait on a
    // missing file).
    static std::shared_ptr<engine::Node> skillPlay(const SkillDataLib& skill, bool isLeft, std::function<void()> callBack);
    static std::shared_ptr<engine::Node> planeSkillPlay(const SkillDataLib& skill, bool isLeft, std::function<void()> callback);
    // The mark (1) or silence (2) flag over a ship: returns the big flag; with
    // count 1 adds the small flag to `node`, above 1 writes the count on it.
    static std::shared_ptr<engine::Node> addBuffEffect(int id, engine::Node& node, const std::string& shipId, int count);

    // A frame animation of the battle-effect folder: `frames` frames of
    // prefix + "001.png"..., over `time` seconds; once removes itself at its end.
    static std::shared_ptr<engine::Sprite> frameAnimation(const std::string& sheet, const std::string& prefix, int frames,
                                                          float time, bool once);

    static int rand(int lo, int hi);
    static double rand01();

private:
    bool loaded_ = false;
    std::optional<std::vector<std::string>> skillSheets_;
};

}  // namespace kh
