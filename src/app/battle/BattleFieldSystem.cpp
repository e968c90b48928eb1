#include "app/battle/BattleFieldSystem.h"

#include <random>

#include "app/battle/BattleSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/shell/core/Config.h"
#include "engine/LayerColor.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/CompositeActions.h"
#include "engine/Sprite.h"
#include "platform/Log.h"

namespace kh {

BattleFieldSystem::BattleFieldSystem()
    : random([](int lo, int hi) {
          static std::mt19937 gen(std::random_device{}());
          return std::uniform_int_distribution<int>(lo, hi)(gen);
      }) {}

BattleFieldSystem::~BattleFieldSystem() = default;

std::shared_ptr<engine::Node> BattleFieldSystem::CreateMainSeaback(engine::Node& container) {
    // The sea record's node at twice the design height, squeezed to 0.3 and
    // raised by 0.2 design heights: 0.6 design heights in the end.
    const auto design = engine::Director::kDesignSize;
    auto sea = engine::LayerColor::create({24, 64, 110, 255}, {design.width, design.height * 2 * 0.3f});
    sea->setPosition(-design.width / 2, -design.height * 0.1f);
    sea->setName("mainSea");
    container.addChild(sea);
    return sea;
}

int BattleFieldSystem::getMapRandom() const {
    const int n = random(1, 6);
    return n == MAP_ISLAND ? MAP_NORMAL : n;
}

void BattleFieldSystem::setBattleField(std::optional<int> field) {
    if (BattleSystem::instance().replay_flag) return;
    current_ = field;
}

std::shared_ptr<engine::Node> BattleFieldSystem::initBattleField(engine::Node& container) {
    if (!current_ || *current_ < MAP_NORMAL || *current_ > MAP_ICE) current_ = MAP_NORMAL;
    return buildField(container, *current_);
}

std::shared_ptr<engine::Node> BattleFieldSystem::CreateBattleSeaback(engine::Node& container, int field) {
    return buildField(container, field >= MAP_NORMAL && field <= MAP_ICE ? field : MAP_NORMAL);
}

std::shared_ptr<engine::Node> BattleFieldSystem::mapDaxiyang(engine::Node& container) {
    return buildSheet(container, Config::instance().UI_PATH + "panel_guard_global_arean_map/",
                      "panel_guard_global_arean_map", 7);
}

std::shared_ptr<engine::Node> BattleFieldSystem::buildField(engine::Node& container, int field) {
    return buildSheet(container, Config::instance().RES_BATTLE_MAP_PATH, "battle_map_base" + std::to_string(field),
                      frameCount(field));
}

std::shared_ptr<engine::Node> BattleFieldSystem::buildSheet(engine::Node& container, const std::string& folder,
                                                            const std::string& base, int frames) {
    const std::string format = Config::instance().RES_FORMAT;
    auto anim = GlobalSystem::addAnimationByPics(folder + base + ".plist", folder + base + format, 0, base + "_", 1,
                                                 frames, 1.0f);
    std::shared_ptr<engine::Node> node;
    if (anim && anim->sprite) {
        anim->sprite->runAction(engine::RepeatForever::create(engine::Animate::create(anim->animation)));
        node = anim->sprite;
    } else {
        // Without the sheet the field is a plain sea-blue backdrop.
        platform::logWarning("BattleFieldSystem: no sheet " + base);
        // A colour layer (a sprite without a texture draws nothing), twice
        // the design width so that wide windows are covered too.
        const auto design = engine::Director::kDesignSize;
        auto sea = engine::LayerColor::create({24, 64, 110, 255}, {design.width * 2, design.height});
        sea->setPosition(-design.width, -design.height / 2);
        sea->setName("battleField");
        container.addChild(sea);
        return sea;
    }
    const auto size = node->getContentSize();
    const auto design = engine::Director::kDesignSize;
    if (size.width > 0 && size.height > 0) {
        node->setScaleX(design.width / size.width);
        node->setScaleY(design.height / size.height);
    }
    node->setName("battleField");
    container.addChild(node);
    return node;
}

}  // namespace kh
