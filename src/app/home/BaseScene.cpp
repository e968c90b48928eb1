/*
 * Builds the home port's picture as stacked layers (background, buildings, car, trees, radar, air
 * tint, car mark) and gives each usable building record a touchable view and a name plate. A press
 * is checked against fixed dividing lines, moved by how far the picture stands from its reference
 * place, and a release over the building's image opens the home entry under the building's key.
 * The constructor registers the finished scene in one file-wide pointer, and the static functions
 * reach the scene only through it. Clearing or destroying the scene drops that pointer, after
 * which those functions do nothing or answer null.
 */
#include "app/home/BaseScene.h"

#include "app/base/AppEnvironment.h"
#include "app/base/CanUseSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/base/SceneSystem.h"
#include "app/kit/AudioManager.h"
#include "app/kit/FileManager.h"
#include "app/kit/GuiManager.h"
#include "app/ports/battle/HomeSea.h"
#include "app/home/HomeControls.h"
#include "app/ports/HomeEntries.h"
#include "platform/Places.h"
#include "app/base/SceneKit.h"
#include "engine/Animation.h"
#include "engine/Armature.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/ParticleSystem.h"
#include "engine/TouchDispatcher.h"
#include "platform/Log.h"

namespace kh {

using namespace scenekit;
using engine::Vec2;

namespace {

// Not an owner. The constructor sets it as its last step but one, and clear() and the destructor
// reset it only while it still names the same scene, so a late teardown can't unregister a newer
// scene.
BaseScene* liveBaseScene = nullptr;

// An id without a row here is still added to the layer, but at the node's default position and
// order. Buildings with z 1000 lie above their overlapping neighbours with z 0, as the shipyard
// does over the refinery.
struct Placement {
    Vec2 pos;
    int z;
};
// Node positions (from the screen centre) and z-orders in the building layer.
const std::map<int, Placement> kPlacement = {
    {BUILD_CENTER, {{207.5f, -85.5f}, 0}},  {BUILD_STAFF, {{25.5f, 35.5f}, 1000}},
    {BUILD_TECH, {{293, 72.5f}, 1000}},     {BUILD_SHIPFACTORY, {{-327.5f, 97}, 1000}},
    {BUILD_YARD, {{293.5f, 160}, 0}},        {BUILD_OILFACTORY, {{-244.5f, -74}, 0}},
    {BUILD_AIRPORT, {{-40, -190}, 0}},
};

// Reference screen positions of buildings 4, 6, 3 and 5 (the picture as laid out).
constexpr Vec2 R4{153.5f, 417}, R6{236.5f, 246}, R3{774, 392.5f}, R5{774.5f, 480};

// A null record or one without base data gives an empty name, so a plate can still be measured and
// built.
std::string buildingName(const BuildingOptData::EntryPtr& r) {
    return r && r->baseData ? r->baseData->name : std::string();
}

// Pads the frame number to three digits: prefix "leida_" and 3 give "leida_003.png".
std::string playFramesAnimName(const std::string& prefix, int i) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", i);
    return prefix + buf + ".png";
}

// The shipyard and refinery line at x (the same three ranges for both). The
// lines move with the picture as their ranges do: on a screen wider than the
// picture's, a line taken at the unmoved x would cut through the shipyard's
// own picture and leave most of it dead.
std::optional<float> shipyardLine(float x, Vec2 A) {
    // x is taken back into the reference picture, and A.y moves the result out again. With A =
    // (10, 5) and x = 110, u is 100 and the line lies at 39.6 + 239 + 5 = 283.6.
    const float u = x - A.x;
    if (u < 190) return 0.396f * u + 239 + A.y;
    if (u < 241) return 1.78f * u - 22 + A.y;
    if (u < 370) return -0.2f * u + 463 + A.y;
    return std::nullopt;  // beyond the pair: the shipyard, asked first, takes it
}

// The line is a low ridge over the span shared by the two buildings. Its two pieces meet near 465
// at u = 757, so there is no visible step between the ranges; change both together.
std::optional<float> techLine(float x, Vec2 B) {
    const float u = x - B.x;
    if (u > 688 && u <= 757) return 0.42f * u + 147 + B.y;
    if (u > 757 && u <= 856) return -0.36f * u + 737 + B.y;
    return std::nullopt;  // outside the shared span: whichever is asked takes it
}

}  // namespace

// ---- building view ----

BaseBuildingDIO::BaseBuildingDIO(BuildingOptData::EntryPtr record) : optData(std::move(record)) {
    dio = engine::Node::create();
    // The table names the picture without its extension.
    const std::string icon = optData && optData->baseData ? optData->baseData->icon : std::string();
    img = image(basePath() + icon + (icon.find('.') == std::string::npos ? resFormat() : std::string()));
    img->setName("img");
    // The picture is only a highlight and starts hidden, yet its size still defines the touch area
    // below.
    img->setVisible(false);
    img->setAnchorPoint({0.5f, 0.5f});
    dio->addChild(img);
    resetContentSize();
    if (id() == BUILD_SHIPFACTORY) {
        // One round takes 20 s: 8 s out, a pause of 2 s, 8 s back and another pause. It ends where
        // it began, so the repeat doesn't jump.
        auto bracket = image(basePath() + "Bracket" + resFormat());
        bracket->setName("Bracket");
        bracket->setPosition(45, 75);
        using namespace engine;
        bracket->runAction(RepeatForever::create(Sequence::create(
            {MoveTo::create(8, {-32, 52}), DelayTime::create(2), MoveTo::create(8, {45, 75}), DelayTime::create(2)})));
        dio->addChild(bracket);
    }
    // The handlers hold the raw object pointer, so the view must keep its address while its node
    // can be touched. The scene keeps views by unique_ptr for this, and changes of the map don't
    // move them.
    engine::TouchListener l;
    l.swallow = true;
    l.onBegan = [this](const engine::Touch& t) {
        auto* scene = BaseScene::current();
        // Asked anew at each press, so the dividing lines follow the picture wherever it stands
        // now. Without a live scene both offsets are zero.
        const auto [A, B] = scene ? scene->pictureOffsets() : std::pair<Vec2, Vec2>{};
        if (!takesPress(id(), t.location, A, B)) return false;
        // The press sound only for the building that takes the press.
        AudioManager::playSound(SOUND_BTN);
        img->setVisible(true);
        return true;
    };
    l.onEnded = [this](const engine::Touch& t) {
        // The highlight goes in either case, but the feature opens only if the finger lifts inside
        // the image's box; sliding off the building cancels the tap. The dividing line isn't asked
        // again here.
        img->setVisible(false);
        if (img->getBoundingBox().containsPoint(dio->convertToNodeSpace(t.location))) openFeature(id());
    };
    l.onCancelled = [this](const engine::Touch&) { img->setVisible(false); };
    dio->addTouchListener(std::move(l));
}

// 0 stands for a record without base data and equals none of the BUILD_ constants.
int BaseBuildingDIO::id() const { return optData && optData->baseData ? optData->baseData->id : 0; }

void BaseBuildingDIO::resetContentSize() {
    const auto s = img->getContentSize();
    // An image of 200 by 100 gives a hit area from (-100, -50) to (100, 50). Without the shift by
    // half, only the image's upper right quarter would take touches.
    dio->setContentSize(s);
    // The node's origin is the image's centre.
    dio->setHitArea(engine::Rect{-s.width / 2, -s.height / 2, s.width, s.height});
}

// The two buildings of a pair test the same line with opposite comparisons, so a point with a line
// belongs to exactly one of them, and a point on the line to the refinery or the technology
// building. With A = (0, 0) and x = 100 the line is at 278.6: y = 300 goes to the shipyard, y =
// 278 to the refinery.
bool BaseBuildingDIO::takesPress(int id, Vec2 p, Vec2 A, Vec2 B) {
    const float x = p.x, y = p.y;
    switch (id) {
        case BUILD_SHIPFACTORY: {
            auto line = shipyardLine(x, A);
            return !line || y > *line;
        }
        case BUILD_OILFACTORY: {
            auto line = shipyardLine(x, A);
            return !line || y <= *line;
        }
        case BUILD_TECH: {
            auto line = techLine(x, B);
            return !line || y <= *line;
        }
        case BUILD_YARD: {
            auto line = techLine(x, B);
            return !line || y > *line;
        }
        default:
            return true;
    }
}

std::string BaseBuildingDIO::entryKey(int id) { return "building/" + std::to_string(id); }

void BaseBuildingDIO::openFeature(int id) { openHomeEntryAt(entryKey(id)); }

// ---- name plate ----

BaseBuildingTitleDIO::BaseBuildingTitleDIO(BuildingOptData::EntryPtr record) : optData(std::move(record)) {
    dio = engine::Node::create();
    flag_img = image("Indication-marks3_03.png");
    flag_img->setName("flag_img");
    const std::string name = buildingName(optData);
    // Measured with the same font and size as the label below; the plate fits the text only while
    // both agree.
    const float w = engine::Label::measure(name, uiFont(), 20).width;
    auto plate = image(uiCommonPath() + "name_bg_base" + resFormat());
    plate->setName("plate");
    // The scale stretches a picture of kPlateWidth to the text plus its margin. A name 80 wide
    // gives (80 + 60) / 56 = 2.5, a plate 140 wide.
    plate->setScaleX((w + kPlateMargin) / kPlateWidth);
    dio->addChild(plate);
    txt = label(name, 20, {255, 224, 50}, {450, 32}, engine::TextHAlign::Center, 2);
    txt->setName("txt");
    txt->setPosition(0, kTextOffset);
    dio->addChild(txt);
    flag_img->setVisible(false);
    // The plate is centred on the node, so half its width is its right end: 70 for the plate of
    // 140.
    flag_img->setPosition((w + kPlateMargin) / 2, kTextOffset);
    dio->addChild(flag_img);
}

// ---- scene ----

std::string BaseScene::atlas() { return basePath() + "base"; }

BaseScene* BaseScene::current() { return liveBaseScene; }

BaseScene::BaseScene() {
    GuiManager::addResource({atlas()});
    container = engine::Node::create();
    container->setName("BaseScene");
    places::open(ports::HomeSea{container.get()});
    using namespace engine;
    // The flag and radar animations.
    std::shared_ptr<Sprite> flag;
    // A missing animation leaves the flag null, and the building loop then simply goes without it.
    if (auto anim = GlobalSystem::addAnimationByPics(basePath() + "flag.plist", basePath() + "flag" + resFormat(), 0,
                                                     "flag_", 1, 5, 0.5f)) {
        flag = anim->sprite;
        flag->runAction(RepeatForever::create(Animate::create(anim->animation)));
    }
    std::shared_ptr<Sprite> radar;
    {
        const std::string plist = basePath() + "leida.plist", tex = basePath() + "leida" + resFormat();
        FileManager::addPlistImage(plist, tex);
        std::vector<std::string> names;
        // Frames run 1 to 9 and back from 8 to 2, 16 in all. Frames 1 and 9 are named once each,
        // so the repeated animation swings to and fro without holding at its ends.
        for (int i = 1; i <= 9; ++i) names.push_back(playFramesAnimName("leida_", i));
        for (int i = 8; i >= 2; --i) names.push_back(playFramesAnimName("leida_", i));
        if (auto anim = Animation::createWithFrameNames(names, 1.0f)) {
            radar = Sprite::createWithSpriteFrameName(names.front());
            if (radar) radar->runAction(RepeatForever::create(Animate::create(anim)));
        }
    }
    bg = image(basePath() + "base" + resFormat());
    bg->setName("bg");
    container->addChild(bg);
    buildingLayer = Node::create();
    buildingLayer->setName("buildingLayer");
    container->addChild(buildingLayer);
    // The car: played again every 11 s plus 0, then 1 or 2 s drawn at random.
    const std::string car = basePath() + "qichedonghua";
    if (auto armature = GlobalSystem::addAnimationByBone(car + resFormat(), car + ".plist", car + ".xml", "qichedonghua",
                                                         true)) {
        armature->setName("car");
        armature->getAnimation().play("normal");
        container->addChild(armature);
        // The replay chain holds the car weakly and ends at the first lock that fails, so it
        // doesn't keep a removed car alive.
        std::weak_ptr<Armature> weak = armature;
        auto replay = std::make_shared<std::function<void(float)>>();
        *replay = [weak, replay](float extra) {
            auto a = weak.lock();
            if (!a) return;
            a->runAction(Sequence::create({DelayTime::create(11 + extra), CallFunc::create([weak, replay] {
                                               auto a2 = weak.lock();
                                               if (!a2) return;
                                               a2->getAnimation().play("normal");
                                               // The scene graph outlives a restart's module set.
                                               auto* env = AppEnvironment::find();
                                               (*replay)(static_cast<float>(env && env->random ? env->random(1, 2) : 1));
                                           })}));
        };
        (*replay)(0);
    }
    tree = image(basePath() + "base_tree" + resFormat());
    tree->setName("tree");
    tree->setPosition(2, -124);
    container->addChild(tree);
    tree1 = image(basePath() + "base_tree_1" + resFormat());
    tree1->setName("tree1");
    container->addChild(tree1);
    if (radar) {
        radar->setName("radar");
        radar->setPosition(64, 120);
        container->addChild(radar);
    }
    {
        // This is a local copy, so adding the airport to it leaves the building model as it was.
        auto records = BuildingOptData::instance().getBuildingList();
        if (auto airport = BuildingOptData::newEntry(BUILD_AIRPORT); airport && airport->baseData) records.push_back(airport);
        for (const auto& record : records) {
            if (!record || !record->baseData) continue;
            const int id = record->baseData->id;
            auto view = std::make_unique<BaseBuildingDIO>(record);
            view->dio->setName("building_" + std::to_string(id));
            auto plate = std::make_unique<BaseBuildingTitleDIO>(record);
            // The position and the order apply to the view's node; its plate, flag and smoke are
            // children and move with it.
            if (auto it = kPlacement.find(id); it != kPlacement.end()) {
                view->dio->setPosition(it->second.pos);
                buildingLayer->addChild(view->dio, it->second.z);
            } else {
                buildingLayer->addChild(view->dio);
            }
            if (id == BUILD_CENTER && flag) {
                flag->setPosition(-7, 130);
                flag->setFlippedX(true);
                view->dio->addChild(flag);
            }
            if (id == BUILD_OILFACTORY) {
                if (auto smoke = GlobalSystem::addParticial("yanwu1")) {
                    smoke->setPosition(-20, 92);
                    view->dio->addChild(smoke);
                }
            }
            // The plate is added after the highlight, the flag and the smoke, so it is drawn over
            // them.
            view->dio->addChild(plate->dio);
            buildingList[id] = std::move(view);
            buildingTitleList[id] = std::move(plate);
        }
    }
    air = image(basePath() + "base_air" + resFormat());
    air->setName("air");
    {
        // The tint is stretched to fill the visible screen in both directions. The lower bound of
        // 1 keeps an empty picture from causing a division by zero.
        auto* e = Engine::currentOrNull();
        const Size screen = e ? e->director().getVisibleSize() : Director::kDesignSize;
        const Size own = air->getContentSize();
        air->setScale(screen.width / std::max(1.0f, own.width), screen.height / std::max(1.0f, own.height));
        air->setBlendFunc(kBlendDstColorOne);
    }
    container->addChild(air);
    car_mark = image(basePath() + "qiche_mark_all" + resFormat());
    car_mark->setName("car_mark");
    container->addChild(car_mark);
    // Must come before showBuildFlag(), which finds the scene through this pointer and returns at
    // once while it is null.
    liveBaseScene = this;
    showBuildFlag();
}

BaseScene::~BaseScene() {
    if (liveBaseScene == this) liveBaseScene = nullptr;
}

// The pointer is dropped first, so a static call made during the teardown finds no scene.
void BaseScene::clear() {
    if (liveBaseScene == this) liveBaseScene = nullptr;
    SceneObject::clear();
    bg.reset();
    buildingLayer.reset();
    air.reset();
    GuiManager::removeResourceCache({atlas()});
}

// Each offset is the mean over its pair of how far the buildings stand from their reference
// positions. If building 4 stands 10 to the right and building 6 stands 12 to the right, A.x is
// 11.
std::pair<Vec2, Vec2> BaseScene::pictureOffsets() const {
    auto world = [this](int id) -> Vec2 {
        auto it = buildingList.find(id);
        // The position is given in the parent's coordinates and converted through the parent, so a
        // view taken out of the scene has no usable place.
        if (it == buildingList.end() || !it->second->dio->getParent()) return {};
        return it->second->dio->getParent()->convertToWorldSpace(it->second->dio->getPosition());
    };
    const Vec2 a4 = world(BUILD_SHIPFACTORY) - R4, a6 = world(BUILD_OILFACTORY) - R6;
    const Vec2 b3 = world(BUILD_TECH) - R3, b5 = world(BUILD_YARD) - R5;
    return {Vec2{(a4.x + a6.x) / 2, (a4.y + a6.y) / 2}, Vec2{(b3.x + b5.x) / 2, (b3.y + b5.y) / 2}};
}

void BaseScene::showBuildFlag() {
    if (!liveBaseScene) return;
    // Each plate's flag is its building record's dot; a building without a
    // dot keeps its flag down.
    std::vector<const ports::HomeEntry*> drawn;
    for (auto& [id, plate] : liveBaseScene->buildingTitleList) {
        const ports::HomeEntry* e = homeEntryAt(BaseBuildingDIO::entryKey(id));
        if (!e || !e->dot) continue;
        plate->flag_img->setVisible(e->dot());
        drawn.push_back(e);
    }
    // Runs after the flag loop and only for records whose flag was set, so these functions find
    // the plates already up to date.
    for (const ports::HomeEntry* e : drawn)
        if (e->alsoRedraw) e->alsoRedraw();
}

// The map belongs to the live scene; don't keep the pointer past that scene's clear().
const std::map<int, std::unique_ptr<BaseBuildingDIO>>* BaseScene::getBuildingList() {
    return liveBaseScene ? &liveBaseScene->buildingList : nullptr;
}

void BuildingSystem::updateBuildings(const std::vector<BuildingOptData::EntryPtr>& list) {
    // The reply fuzzer plays the player's data without the scene system.
    auto* scenes = SceneSystem::find();
    if (!scenes) return;
    // The cast gives null both for a missing current scene and for one that takes no lists, so the
    // list is dropped in either case.
    if (auto* s = dynamic_cast<TakesBuildings*>(scenes->currentScene.get())) s->updateBuildings(list);
}

}  // namespace kh
