/*
 * Builds one node tree for a ship and then changes it only through tagged or remembered children.
 * The constructor lays out icon, name and bar while the container is invisible, fades it in, and
 * lets the end of that sequence call updateHP for the first fill. After that, progressTo links one
 * hit-point change to the next, because each slide starts from the percentage the last one aimed
 * at. The captain portrait and the skill labels are added on top with timed actions that take them
 * away again.
 */
#include "app/battle/view/ViewUnitTitle.h"

#include <cmath>

#include "app/battle/BattleSystem.h"
#include "app/battle/CaptainSkillSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/shell/core/Config.h"
#include "app/kit/FileManager.h"
#include "app/models/tables/ModelTables.h"
#include "app/battle/view/BattleViewKit.h"
#include "app/base/SceneKit.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "platform/Log.h"

namespace kh {

using namespace engine;

namespace {

using battleview::effectPath;
using battleview::SHIP_TYPE_CANNON;
using battleview::unit;

Color3B qualityColour(int quality) {
    const auto c = GlobalSystem::getColorByQuality(quality);
    return {static_cast<std::uint8_t>(c[0]), static_cast<std::uint8_t>(c[1]), static_cast<std::uint8_t>(c[2])};
}

}  // namespace

bool ViewUnitTitle::cannon() const { return data && data->baseData && data->baseData->shipType == SHIP_TYPE_CANNON; }

// A captain's name is wrapped in a language text, so nameText returns the wrapped form for
// captains, not the bare name.
std::string ViewUnitTitle::framed(const std::string& name) const {
    return data && data->isCaptain ? scenekit::text("ui_main_battleCaptainTile", {name}) : name;
}

// Replaces the label instead of editing it: the child tagged kNameTag goes first, so that later
// lookups by tag find the new one. Without base data the colour is that of quality 0.
void ViewUnitTitle::setName(const std::string& name, float size, Vec2 at) {
    if (auto* old = container->getChildByTag(kNameTag)) old->removeFromParent();
    const int quality = data && data->baseData ? data->baseData->quality : 0;
    auto label = scenekit::label(framed(name), size, qualityColour(quality), {}, TextHAlign::Left, 2);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(at);
    label->setTag(kNameTag);
    container->addChild(label);
}

std::string ViewUnitTitle::nameText() const {
    if (auto* l = dynamic_cast<Label*>(container ? container->getChildByTag(kNameTag) : nullptr)) return l->getString();
    return "";
}

ViewUnitTitle::ViewUnitTitle(BattleShipPtr optData) : data(std::move(optData)) {
    container = Node::create();
    container->setCascadeOpacityEnabled(true);
    const bool gun = cannon();
    if (!gun && data && data->baseData) {
        if (auto icon = GlobalSystem::getShipTypeIcon(data->baseData->shipType)) {
            icon->setScale(0.5f);
            icon->setPosition(10, 0);
            container->addChild(icon);
            shipTypeIcon = icon;
        }
    }
    const std::string base = data && data->baseData ? data->baseData->name : "";
    if (gun) setName(base, 24, {22, 55});
    else setName(base, 18, {32, 20});
    const Vec2 barAt = gun ? Vec2{80, 15} : Vec2{80, -10};
    auto back = FileManager::loadImg(effectPath() + "battle_exp_bg.png", barAt.x, barAt.y, true).first;
    progress = FileManager::loadImg(effectPath() + "battle_exp_bg_up.png", std::nullopt, std::nullopt, true).first;
    const float barScale = gun ? 2.0f : 1.0f;
    // Guns draw the bar at double size. The fill's left end is found from the scaled width: a
    // picture 100 wide at scale 2 gives w = 200, so the fill starts at 80 - 100 = -20.
    back->setScale(barScale);
    // The fill grows from its left end: anchored there, scaled across.
    const float w = progress->getContentSize().width * barScale;
    progress->setAnchorPoint({0, 0.5f});
    progress->setPosition(barAt.x - w / 2, barAt.y);
    progress->setScale(0, barScale);
    container->addChild(back);
    container->addChild(progress);
    container->setOpacity(0);
    auto self = data;
    // The bar stays empty until the fade has ended, 1.5 seconds in. Setting progressTo to 0 first
    // makes the bar fill up from nothing, even if updateHP ran during the wait.
    container->runAction(Sequence::create({DelayTime::create(1.0f), FadeIn::create(0.5f), CallFunc::create([this] {
                                               progressTo = 0;
                                               if (data) updateHP(data->serverData.hp(), data->serverData.maxhp());
                                           })}));
}

// The percentage is rounded down: 55 of 200 is 27.5 and becomes 27, and 1 of 1000 shows an empty
// bar. With a maximum of 0 the bar and progressTo keep their values.
void ViewUnitTitle::updateHP(double hp, double maxhp) {
    if (maxhp == 0) {
        platform::logError("##########Error:ViewUnitTitle MaxHP is 0, id:" + (data ? data->serverData.id() : std::string()));
        return;
    }
    const int q = static_cast<int>(std::floor(hp / maxhp * 100));
    // The vertical scale is the bar's own size factor and also multiplies the width, so 27 percent
    // on a gun is an x scale of 0.54.
    const float sy = progress->getScaleY();
    progress->stopAllActions();
    // A slide cut short is jumped to its target before the new one starts, which keeps the picture
    // in step with progressTo.
    progress->setScale(static_cast<float>(progressTo) / 100.0f * sy, sy);
    progress->runAction(ScaleTo::create(0.5f * static_cast<float>(unit()), static_cast<float>(q) / 100.0f * sy, sy));
    progressTo = q;
}

// Switches the ship-type icon alone; the name label and the bar stay as they are. Guns have no
// icon, so nothing changes for them.
void ViewUnitTitle::setNameVisible(bool isShow) {
    if (shipTypeIcon) shipTypeIcon->setVisible(isShow);
}

// Changes player ships only: true shows the name from the server data, false the table name.
void ViewUnitTitle::ChangeShipName(bool own) {
    if (!data || data->dataType != BattleShipOptData::TYPE_PLAYER) return;
    const std::string base = data->baseData ? data->baseData->name : "";
    if (own) {
        const std::string& given = data->serverData.name();
        if (given.empty()) {
            const std::string id = data->baseData ? std::to_string(data->baseData->id) : "";
            // The rfind test means "starts with", so an id like 60401 takes the first text and
            // 50401 the second. This branch edits the present label, which keeps its colour, size
            // and place.
            const std::string fallback = scenekit::text(id.rfind("6040", 0) == 0 ? "shipOptData_name" : "shipOptData_name_2");
            if (auto* l = dynamic_cast<Label*>(container->getChildByTag(kNameTag))) scenekit::setLabelText(*l, framed(fallback));
            return;
        }
        setName(given, 18, {32, 20});
        return;
    }
    setName(base, 18, {32, 20});
}

// One portrait at a time: a call made while one is up does nothing. It stands for one unit() and
// fades for another, then the callback clears the member, which lets the next portrait in.
void ViewUnitTitle::showCaptain(int captainId) {
    if (captain) return;
    auto c = CaptainSkillSystem::getCaptain(captainId);
    if (!c) return;
    c->setScale(0.5f);
    c->setPosition(5, 0);
    c->setCascadeOpacityEnabled(true);
    const float u = static_cast<float>(unit());
    c->runAction(Sequence::create({DelayTime::create(u), FadeOut::create(u), CallFunc::create([this] {
                                       if (captain) captain->removeFromParent();
                                       captain.reset();
                                   })}));
    container->addChild(c, 200);
    captain = c;
}

// Moves 10 points in one unit, then 10 more while fading, and removes itself. Depth 201 puts it
// above the portrait at 200.
void ViewUnitTitle::addSkillLabel(const std::shared_ptr<Node>& label, bool rise) {
    if (!label) return;
    const float u = static_cast<float>(unit());
    const float dy = rise ? 10.0f : -10.0f;
    label->setCascadeOpacityEnabled(true);
    label->setPosition(0, 0);
    label->runAction(Sequence::create({MoveBy::create(u, {0, dy}),
                                       Spawn::create({MoveBy::create(u, {0, dy}), FadeOut::create(u)}),
                                       RemoveSelf::create()}));
    container->addChild(label, 201);
}

void ViewUnitTitle::showCaptainSkillBuff(int buffid, double buffvalue) {
    // The fraction is dropped before the sign test, so 1.2 counts as a rise, while 0.5 and -3 both
    // take the sinking picture.
    const bool up = std::trunc(buffvalue) > 0;
    addSkillLabel(CaptainSkillSystem::getSkillNameByBuffType(std::to_string(buffid), up ? 1 : 2), up);
}

void ViewUnitTitle::showCaptainSkillForced(int captainId) {
    const auto row = tables().CaptainDataLib_getDataBtId(captainId);
    if (!row) return;
    addSkillLabel(CaptainSkillSystem::getSkillNameByCaptainSkillId(std::to_string(row->captainSkill)), true);
}

}  // namespace kh
