/*
 * Turns a field id into the node a battle is drawn over. setBattleField stores the id in current_,
 * initBattleField brings it into range, and buildField then picks the table's animated sea or the
 * frame sheet by the shader flag. The sea table is parsed once, at its first use, and parts of it
 * that cannot be used fall back to defaults, so a missing file still leaves something to draw. The
 * home port's sea and the arena map have entry points of their own, which leave current_ alone.
 */
#include "app/battle/BattleFieldSystem.h"

#include <random>

#include "app/battle/BattleSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/shell/core/Config.h"
#include "app/shell/core/StartupGlobals.h"
#include "engine/LayerColor.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/CompositeActions.h"
#include "engine/Sprite.h"
#include "platform/Files.h"
#include "platform/Json.h"
#include "platform/Log.h"

namespace kh {

namespace {

// An absent key is normal and gives nullopt silently, while a present key of the wrong shape also
// logs a warning. The result is all or nothing: with N = 4, a list of three numbers, or of three
// numbers and a string, yields no array at all rather than a partly filled one.
template <std::size_t N>
std::optional<std::array<float, N>> numbers(const platform::Json& record, const char* key, const std::string& where) {
    auto it = record.find(key);
    if (it == record.end()) return std::nullopt;
    if (!it->is_array() || it->size() != N) {
        platform::logWarning(where + ": " + key + " is not a list of " + std::to_string(N) + " numbers; the default stands");
        return std::nullopt;
    }
    std::array<float, N> out{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!(*it)[i].is_number()) {
            platform::logWarning(where + ": " + key + " is not a list of numbers; the default stands");
            return std::nullopt;
        }
        out[i] = (*it)[i].get<float>();
    }
    return out;
}

// Only a record that is not an object is rejected whole. Inside an object a bad field costs just
// that field, so a sea with a broken speed keeps its back image, rate and builds.
std::optional<SeaRecord> seaRecord(const platform::Json& record, const std::string& where) {
    if (!record.is_object()) {
        platform::logWarning(where + ": not a sea record");
        return std::nullopt;
    }
    SeaRecord r;
    r.back = platform::jsonString(record, "back");
    r.speed = numbers<4>(record, "speed", where);
    r.rate = numbers<2>(record, "rate", where);
    if (auto builds = record.find("builds"); builds != record.end() && builds->is_array())
        for (const auto& b : *builds) {
            if (!b.is_object()) continue;
            // Null stands for a missing coordinate, so that missing and non-numeric values take
            // the same path to 0 and the building is still placed.
            const auto* x = b.contains("x") ? &b["x"] : nullptr;
            const auto* y = b.contains("y") ? &b["y"] : nullptr;
            r.builds.push_back({platform::jsonString(b, "tex"), x && x->is_number() ? x->get<float>() : 0.0f,
                                y && y->is_number() ? y->get<float>() : 0.0f});
        }
    return r;
}

}  // namespace

// Returns a usable table for whatever text it gets: when the text does not parse, battle stays
// empty and main unset, and the builders then use a default SeaRecord.
SeabackInfo SeabackInfo::parse(const std::string& text, const std::string& file) {
    SeabackInfo info;
    auto json = platform::parseJson(text);
    if (!json || !json->is_object()) {
        platform::logError("sea table " + file + ": not a JSON object; every sea is a plain backdrop");
        return info;
    }
    if (auto battle = json->find("battle"); battle != json->end() && battle->is_array())
        for (std::size_t i = 0; i < battle->size(); ++i) {
            // Ids follow the position in the list, counted from 1, and a rejected record leaves a
            // gap instead of moving the later ones up: if the second entry is bad, field 2 is
            // missing and the third entry is still field 3.
            const int field = static_cast<int>(i) + 1;
            if (auto r = seaRecord((*battle)[i], file + " battle " + std::to_string(field))) info.battle[field] = *r;
        }
    if (auto main = json->find("main"); main != json->end()) info.main = seaRecord(*main, file + " main");
    return info;
}

const SeabackInfo& BattleFieldSystem::seabackInfo() {
    if (!seas_) {
        // The battle's figures are also built in a world with no file service.
        const auto* files = platform::Files::find();
        const std::string text = files != nullptr ? files->readText(SeabackInfo::kFile) : std::string();
        if (text.empty()) platform::logError(std::string("sea table ") + SeabackInfo::kFile + " is missing");
        // An empty table is stored as well, so a missing file is reported once and not looked for
        // again on later calls. The returned reference points into seas_ and lives as long as this
        // module.
        seas_ = text.empty() ? SeabackInfo{} : SeabackInfo::parse(text, SeabackInfo::kFile);
    }
    return *seas_;
}

bool BattleFieldSystem::useShader() {
    const auto* globals = StartupGlobals::find();
    return globals != nullptr && globals->CONFIG_USE_SHADER;
}

// The generator is a function static, seeded at the first draw and shared by later ones. Both
// bounds are inclusive, which getMapRandom relies on for its 1 to 6.
BattleFieldSystem::BattleFieldSystem()
    : random([](int lo, int hi) {
          static std::mt19937 gen(std::random_device{}());
          return std::uniform_int_distribution<int>(lo, hi)(gen);
      }) {}

BattleFieldSystem::~BattleFieldSystem() = default;

std::shared_ptr<engine::Node> BattleFieldSystem::CreateMainSeaback(engine::Node& container) {
    // The sea record's node at twice the design height, squeezed to 0.3 and
    // raised by 0.2 design heights: 0.6 design heights in the end.
    const auto& info = seabackInfo();
    auto sea = BattleSeaback::create(info.main.value_or(SeaRecord{}), container, 1);
    const auto design = engine::Director::kDesignSize;
    // Scale and position are adjusted relative to what create left on the node. The 0.6 design
    // heights reach 0.3 to either side of the raised centre at 0.2, which gives the span from -0.1
    // to 0.5.
    sea->setSize(design.width, design.height * 2);
    sea->setScaleY(sea->getScaleY() * 0.3f);
    sea->setPositionY(sea->getPositionY() + design.height * 0.2f);
    sea->setName("mainSea");
    platform::logInfo(std::string("home port sea: ") + (sea->isvalid ? "animated" : "drawn plainly"));
    return sea;
}

int BattleFieldSystem::getMapRandom() const {
    const int n = random(1, 6);
    // A drawn island becomes the normal field, so id 4 never comes out of an even draw from 1 to 6
    // and id 1 is twice as likely as each of the others: two chances in six against one.
    return n == MAP_ISLAND ? MAP_NORMAL : n;
}

// Passing nullopt clears the choice, and the next initBattleField then falls back to MAP_NORMAL.
void BattleFieldSystem::setBattleField(std::optional<int> field) {
    if (BattleSystem::instance().replay_flag) return;
    current_ = field;
}

std::shared_ptr<engine::Node> BattleFieldSystem::initBattleField(engine::Node& container) {
    // The corrected id is written back, so getCurrentField afterwards reports the field really
    // drawn: a stored 9 becomes 1. MAP_ISLAND is in range and passes when it was set explicitly.
    if (!current_ || *current_ < MAP_NORMAL || *current_ > MAP_ICE) current_ = MAP_NORMAL;
    return buildField(container, *current_);
}

std::shared_ptr<engine::Node> BattleFieldSystem::CreateBattleSeaback(engine::Node& container, int p_type) {
    const auto& battle = seabackInfo().battle;
    auto it = battle.find(p_type);
    // Falls back in two steps: the field's own record, then field 1's, then a default SeaRecord
    // when the table has neither.
    if (it == battle.end()) it = battle.find(MAP_NORMAL);
    auto sea = BattleSeaback::create(it != battle.end() ? it->second : SeaRecord{}, container, 1);
    sea->setName("battleField");
    return sea;
}

std::shared_ptr<engine::Node> BattleFieldSystem::mapDaxiyang(engine::Node& container) {
    if (useShader()) {
        platform::logInfo("battle field: the Atlantic arena's sea");
        return CreateBattleSeaback(container, MAP_NORMAL);
    }
    platform::logInfo("battle field: the Atlantic arena's frame animation (no shader programs)");
    return buildSheet(container, Config::instance().UI_PATH + "panel_guard_global_arean_map/",
                      "panel_guard_global_arean_map", 7);
}

std::shared_ptr<engine::Node> BattleFieldSystem::buildField(engine::Node& container, int field) {
    if (useShader()) {
        platform::logInfo("battle field " + std::to_string(field) + ": the animated sea");
        return CreateBattleSeaback(container, field);
    }
    platform::logInfo("battle field " + std::to_string(field) + ": the frame animation (no shader programs)");
    return buildSheet(container, Config::instance().RES_BATTLE_MAP_PATH, "battle_map_base" + std::to_string(field),
                      frameCount(field));
}

// The base name yields the sheet's files and its frame prefix: field 3 gives
// battle_map_base3.plist, the image of the same name, and frames starting with battle_map_base3_.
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
        // The offsets are minus half the layer's width and height, to centre it on the container's
        // origin. It already has its final size, hence the return before the scaling below.
        sea->setPosition(-design.width, -design.height / 2);
        sea->setName("battleField");
        container.addChild(sea);
        return sea;
    }
    const auto size = node->getContentSize();
    const auto design = engine::Director::kDesignSize;
    // The check avoids dividing by zero when the sprite has no size. The axes are scaled
    // separately, so the picture fills the design size even if its proportions change: one half as
    // wide as the design gets an x scale of 2.
    if (size.width > 0 && size.height > 0) {
        node->setScaleX(design.width / size.width);
        node->setScaleY(design.height / size.height);
    }
    node->setName("battleField");
    container.addChild(node);
    return node;
}

}  // namespace kh
