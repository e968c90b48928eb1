#pragma once
// The picture of one ship (or coastal gun) on the battle field: the masked
// ship picture with shadow, bow wave and wake, the sail-in to its slot, an
// idle drift around the slot, the recoil of a gun salvo, the red flash and
// shake of a hit, smoke that grows as the hit points fall, and the wreck.
// A view decides nothing: the scene tells it what happened.

#include <memory>
#include <optional>
#include <string>

#include "app/battle/BattleRecords.h"
#include "engine/Node.h"
#include "engine/Types.h"

namespace kh {

namespace engine {
class Sprite;
}

class ViewUnit {
public:
    static constexpr int FLOATFRAME = 30;
    static constexpr int SHAKEFRAME = 3;
    static constexpr int SHAKELENGTH = 3;

    ViewUnit(BattleShipPtr optData, engine::Vec2 point, int index, bool bench = false);

    void update();
    void hurt(double hp, double maxhp);
    void hit();
    void dead(bool isHide);
    void moveBack();
    void showSelect(bool isShow);
    void clear();
    // A point within ±dlength of oldPos in x and in y (whole steps).
    static engine::Vec2 randomPos(engine::Vec2 oldPos, int dlength = 3);

    bool isMine() const { return optData && optData->isMine; }
    bool isCannon() const;

    BattleShipPtr optData;
    engine::Vec2 point;
    int index = 1;
    engine::Node::Ptr container;
    std::string urlType;
    std::shared_ptr<engine::Node> bg, waterMov, shadow, water, hurt1, hurt2, selected;
    float scaleCopy = 1;
    int hurtType = 0;
    int floatFrame = FLOATFRAME;
    bool openFloat = false;
    bool isShake = false;
    int shakeFrame = 0;
    std::optional<engine::Vec2> shakeOldPos;
    bool isDead = false;
    bool sailedIn = false;

private:
    std::shared_ptr<engine::Sprite> picture(const std::string& mask) const;
    void addSmoke();
    std::string url_;
    bool left_ = true;
};

}  // namespace kh
