#pragma once
// The label that floats with a ship: ship-type icon, name in the quality's
// colour, a hit-point bar that slides to each new value, and the short-lived
// captain-skill pictures (portrait, rising or sinking buff names).

#include <memory>
#include <string>

#include "app/battle/BattleRecords.h"
#include "engine/Node.h"

namespace kh {

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class ViewUnitTitle {
public:
    static constexpr int kNameTag = 111;

    explicit ViewUnitTitle(BattleShipPtr optData);

    void updateHP(double hp, double maxhp);
    void setNameVisible(bool isShow);
    void ChangeShipName(bool ChangeTyep);
    void showCaptain(int captainId);
    void showCaptainSkillBuff(int buffid, double buffvalue);
    void showCaptainSkillForced(int captainId);

    // The name shown now (the label tagged 111).
    std::string nameText() const;
    // The bar's last target in percent.
    int progressTo = 0;
    engine::Node::Ptr container;
    BattleShipPtr data;
    std::shared_ptr<engine::Node> shipTypeIcon;
    std::shared_ptr<engine::Sprite> progress;
    std::shared_ptr<engine::Node> captain;

private:
    bool cannon() const;
    void setName(const std::string& name, float size, engine::Vec2 at);
    std::string framed(const std::string& name) const;
    void addSkillLabel(const std::shared_ptr<engine::Node>& label, bool rise);
};

}  // namespace kh
