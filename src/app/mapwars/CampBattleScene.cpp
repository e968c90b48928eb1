/*
 * Draws the war's map from the port models and turns touches into pans, moves and attacks.
 * Whatever depends on the war is asked through the CampMapSide table, whose live slot also holds
 * the one scene on show. The constructor builds the container, touch handlers and background, then
 * calls redraw, which makes or refreshes a PortNode for each port model and finishes with the
 * player marker, repair effect and boss countdowns. The static calls repeat all or part of that
 * drawing on the live scene. Touches run began, moved, ended, with mapMove telling a drag from a
 * tap.
 */
#include "app/mapwars/CampBattleScene.h"

#include <cmath>

#include "app/base/SceneKit.h"
#include "app/shell/core/Config.h"
#include "app/tables/CampBattleTables.h"
#include "app/models/PlayerOptData.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/GuiManager.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/PortModels.h"
#include "app/mapwars/screens/WarScreenKit.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/EaseActions.h"
#include "engine/Engine.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/TouchDispatcher.h"

namespace kh {

namespace {

using engine::Color3B;
using engine::Vec2;

// Does not own the scene: the constructor sets it through side_.live, and clear or the destructor
// empties it. The static calls test it and do nothing while it is null.
CampBattleScene* liveCampScene = nullptr;

// The camp colours, 0 being no camp.
Color3B campColour(int camp) {
    static const Color3B colours[] = {{193, 193, 193}, {0, 198, 255}, {255, 39, 41}, {0, 244, 69}};
    // A camp outside 0 to 3 gets the grey of no camp instead of reading past the array.
    return camp >= 0 && camp <= 3 ? colours[camp] : colours[0];
}

std::string campPath() { return Config::instance().RES_CAMPBATTLE_PATH; }
std::shared_ptr<engine::Sprite> campImage(const std::string& name) { return scenekit::image(campPath() + name + ".png"); }

float screenHeight() {
    auto* e = engine::Engine::currentOrNull();
    return e ? e->director().getVisibleSize().height : 640.f;
}

// A label in a 300 x 35.7 box with a shadow 3 px below.
std::shared_ptr<engine::Label> portLabel(const std::string& text, float size, Color3B colour) {
    return scenekit::label(text, size, colour, {300, 35.7f}, engine::TextHAlign::Center, 3);
}

CampBattleSystem& campSceneWar() { return CampBattleSystem::instance(); }

}  // namespace

const CampMapSide& CampBattleScene::campSide() {
    // A function static, so the reference each scene keeps and the pointers its callbacks capture
    // stay valid after the scene is gone. The lambdas capture nothing, which is what lets them
    // convert to the table's plain function pointers.
    static const CampMapSide side{
        "CampBattleScene",
        []() -> CampPortList& { return CampBattlePortOptData::instance(); },
        [] { return campSceneWar().getCurrentPortId(); },
        [] { return CampBattleSystem::ownCamp(); },
        [] { return campSceneWar().getDetectTime(); },
        [] { return campSceneWar().getBloodTimes(); },
        []() -> const std::vector<msg::CampBossData>* {
            // Null until a boss list has been stored; redraw and drawBossTimes both test for it.
            const auto& list = campSceneWar().getBossList();
            return list ? &*list : nullptr;
        },
        [](int portId) { return campSceneWar().checkCanOpt(portId); },
        [](const CampPort& port, int opt) { campSceneWar().moveAndAtkPort(&port, opt); },
        [] { return &campSceneWar().needPosition; },
        [] { return false; },
        false,
        &liveCampScene,
    };
    return side;
}

const char* CampBattleScene::shapeOf(int portType) {
    switch (portType) {
        case portwar::PORT_CENTER: return "baseCenter";
        case portwar::PORT_ARMY: return "square";
        case portwar::PORT_OIL: return "star";
        default: return "circle";  // normal ports, and a type the table does not know
    }
}

float CampBattleScene::fontSizeOf(int portType) {
    return portType == portwar::PORT_CENTER || portType == portwar::PORT_OIL ? 24.f : 18.f;
}

CampBattleScene::CampBattleScene(const CampMapSide& side) : side_(side) {
    *side_.live = this;
    GuiManager::addResource({campPath() + "campBattleScene_global", campPath() + "campBattleSceneLite"});
    rightLimit_ = GlobalSystem::getLeftAndRight().second;
    container = engine::Node::create();
    container->setName(side_.name);
    scenekit::onMapTouches(
        *container, [this](Vec2 p) { touchBegan(p); }, [this](Vec2 p) { touchMoved(p); }, [this](Vec2 p) { touchEnded(p); });
    // The callback captures the side and the layer, not the scene. It answers only while the live
    // scene still owns this very layer, so a layer left over from a closed or replaced scene
    // reports no spots.
    scenekit::listMapSpots(*container, [s = &side_, layer = container.get()] {
        auto* live = *s->live;
        return live && live->container.get() == layer ? live->tapSpots() : std::vector<scenekit::MapSpot>();
    });
    // Added before redraw so that the port nodes, added later to the same container, are drawn
    // over the map image; bounds also takes the map's size from it.
    bg_ = campImage(kMapImage);
    bg_->setName("bg");
    container->addChild(bg_);
    redraw();
    if (side_.centreOnFirstFrame) {
        *side_.needPosition() = true;
        return;
    }
    // The delayed call looks the live scene up again half a second later instead of holding this,
    // since the scene may have been closed or replaced by then.
    const CampMapSide* s = &side_;
    bg_->runAction(engine::Sequence::create({engine::DelayTime::create(0.5f), engine::CallFunc::create([s] {
                                                       if (*s->live) (*s->live)->centre(false);
                                                   })}));
}

CampBattleScene::~CampBattleScene() {
    // Empties the slot only if it still points here; a newer scene may have registered before this
    // one is destroyed, and its entry must survive.
    if (*side_.live == this) *side_.live = nullptr;
}

CampBattleScene* CampBattleScene::panel() { return liveCampScene; }

void CampBattleScene::clear() {
    if (*side_.live == this) *side_.live = nullptr;
    portList_.clear();
    currentPortLite_ = 0;
    GuiManager::removeResourceCache({campPath() + "campBattleScene_global", campPath() + "campBattleSceneLite"});
    SceneObject::clear();
}

void CampBattleScene::update() {
    // The request is taken back before centring, so each one gives a single attempt and is not
    // repeated every frame.
    if (bool* need = side_.needPosition(); *need) {
        *need = false;
        centre(false);
    }
}

campwar::MapBounds CampBattleScene::bounds() const {
    const auto size = bg_ ? bg_->getContentSize() : engine::Size{};
    return {size.width, size.height, rightLimit_, screenHeight()};
}

// ---- drawing

void CampBattleScene::updatePortList() {
    if (liveCampScene) liveCampScene->redraw();
}

// Safe to repeat at any state change: a port's node, name and count are made once and updated, the
// icon is replaced when its image changes, and the action marker and boss are rebuilt each time.
// The highlight stays while it still fits.
void CampBattleScene::redraw() {
    auto& models = side_.models();
    const int own = side_.ownCamp();
    const bool scouting = side_.detectTime() > 0;
    const int current = side_.currentPort();
    const auto* bosses = side_.bosses();
    for (auto& [id, model] : models.ports()) {
        auto& n = portList_[id];
        if (!n.node) {
            n.node = engine::Node::create();
            n.node->setName("port_" + std::to_string(id));
            container->addChild(n.node);
        }
        n.optData = &model;
        const int type = model.baseData.portType;
        const std::string shape = shapeOf(type);
        const float font = fontSizeOf(type);
        const int camp = model.camp;
        // A port the server has sent no data for counts as 0 players.
        const int count = model.serverData ? campwar::shownPlayerCount(model.serverData->playernum()) : 0;
        const std::string url = "campBattle_" + shape + "_" + std::to_string(camp);
        // The image name carries shape and holder, so a star port passing from camp 1 to camp 2
        // goes from campBattle_star_1 to campBattle_star_2 and gets a new icon; otherwise the old
        // one stays.
        if (!n.icon || n.iconURL != url) {
            if (n.icon) n.icon->removeFromParent();
            n.icon = campImage(url);
            n.icon->setName("icon");
            n.node->addChild(n.icon);
            n.iconURL = url;
        }
        const auto iconSize = n.icon->getContentSize();
        if (!n.portName) {
            n.portName = portLabel(model.baseData.name, font, campColour(camp));
            n.portName->setName("portName");
            n.portName->setPosition(0, -iconSize.height / 2);
            n.node->addChild(n.portName);
        }
        n.portName->setColor(campColour(camp));
        if (!n.portNum) {
            n.portNum = portLabel("0", font, {255, 192, 0});
            n.portNum->setName("portNum");
            // Stacked under the name: with an icon 80 high the name sits at -40 and the count at
            // -40 - 17.85 - 5 = -62.85.
            n.portNum->setPosition(0, -iconSize.height / 2 - 35.7f / 2 - 5);
            n.node->addChild(n.portNum);
        }
        scenekit::setLabelText(*n.portNum, std::to_string(count));
        // Counts of other camps' ports, and of every centre, show only while scouting lasts.
        n.portNum->setVisible(scouting || (camp == own && type != portwar::PORT_CENTER));
        n.node->setPosition(static_cast<float>(model.baseData.x), static_cast<float>(-model.baseData.y));
        // preCamp is empty until the first draw has stored it, so opening the map plays no capture
        // effects. Later a port drawn as camp 1 and now held by camp 2 shows the effect for one
        // second.
        if (model.preCamp && *model.preCamp != camp) {
            auto capture = campImage("campBattle_capture_001");
            capture->setName("capture");
            capture->setPosition(0, 50);
            n.node->addChild(capture);
            capture->runAction(engine::Sequence::create({engine::DelayTime::create(1.0f), engine::RemoveSelf::create()}));
        }
        if (n.optTypeIcon) n.optTypeIcon->removeFromParent();
        n.optTypeIcon.reset();
        n.opt = CampPortList::checkCanOpt(model, current, own);
        if (n.opt && type != portwar::PORT_CENTER) {
            // The highlight's image also carries the camp number, so a change of holder drops it
            // here and the test further down makes the right one. An empty preCamp compares
            // unequal to any camp.
            if (model.preCamp != camp && n.canOpt) {
                n.canOpt->removeFromParent();
                n.canOpt.reset();
            }
            auto marker = campImage("campBattle_opt_mov");
            marker->setName("optTypeIcon");
            const Vec2 at{-2, iconSize.height / 2};
            marker->setPosition(at);
            const auto msize = marker->getContentSize();
            const bool atk = *n.opt == portwar::OPT_ATK;
            auto text = scenekit::label(scenekit::text(atk ? "ui_campBattle_opt_atk_name" : "ui_campBattle_opt_mov_name"), 18,
                                        atk ? Color3B{255, 39, 41} : Color3B{255, 222, 69}, {300, 35.7f},
                                        engine::TextHAlign::Center, 3);
            // Placed in the marker's own coordinates, as its child, so the text bobs along with
            // it.
            text->setPosition(msize.width / 2, msize.height + 10);
            marker->addChild(text);
            // Both moves have absolute targets: after the first rise the marker swings between 10
            // and 30 above its starting point and does not come back to it.
            marker->runAction(engine::RepeatForever::create(engine::Sequence::create(
                {engine::EaseIn::create(engine::MoveTo::create(0.5f, {at.x, at.y + 30}), 0.2f),
                 engine::EaseOut::create(engine::MoveTo::create(0.5f, {at.x, at.y + 10}), 0.2f)})));
            n.node->addChild(marker);
            n.optTypeIcon = marker;
            if (!n.canOpt) {
                auto high = campImage("campBattle_" + shape + "_high_" + std::to_string(camp));
                high->setName("canOpt");
                n.node->addChild(high, 100);
                high->runAction(engine::RepeatForever::create(
                    engine::Sequence::create({engine::FadeIn::create(0.5f), engine::FadeOut::create(0.5f)})));
                n.canOpt = high;
            }
        } else if (n.canOpt) {
            // Reached when no operation can start or the port is a centre, so a highlight from an
            // earlier draw must go.
            n.canOpt->removeFromParent();
            n.canOpt.reset();
        }
        if (n.boss) n.boss->removeFromParent();
        n.boss.reset();
        // The countdown label is a child of the boss holder, so its pointer is dropped too;
        // otherwise drawBossTimes would write to a label no longer on the map.
        n.bossTime.reset();
        // The loop does not stop at a match, so with two bosses on one port the later entry is
        // drawn.
        const msg::CampBossData* boss = nullptr;
        if (bosses)
            for (const auto& b : *bosses)
                if (b.port() == id) boss = &b;
        if (boss)
            if (auto row = CampBattleNPCDataLib::getDataById(static_cast<long long>(boss->id()))) {
                auto holder = engine::Node::create();
                holder->setName("boss");
                auto back = campImage("campBattle_boss_" + std::to_string(boss->camp()));
                back->setName("back");
                back->setPosition(-5, 0);
                holder->addChild(back);
                const float bh = back->getContentSize().height;
                auto name = portLabel(row->name, 18, campColour(camp));
                name->setName("name");
                name->setPosition(0, bh / 2);
                holder->addChild(name);
                // Left empty here; drawBossTimes fills it or hides it.
                auto left = portLabel("", 22, {255, 235, 15});
                left->setName("timeLeft");
                left->setPosition(0, bh / 2 + 20);
                holder->addChild(left);
                n.node->addChild(holder);
                n.boss = holder;
                n.bossTime = left;
            }
        // Must come after the capture and highlight tests, which compare the holder with the one
        // last drawn.
        model.preCamp = camp;
    }
    drawPlayerMarker();
}

// Keeps the marker while the player's port is unchanged and refreshes only the repair effect and
// boss times. On a change it takes the parts off the old port before building them on the new one.
void CampBattleScene::drawPlayerMarker() {
    const int current = side_.currentPort();
    // The count test comes before the index, because operator[] would otherwise insert an empty
    // PortNode for an unknown port.
    if (currentPortLite_ == current && currentPortLite_ != 0 && portList_.count(current) && portList_[current].myPoint) {
        drawBlood();
        drawBossTimes();
        return;
    }
    if (auto it = portList_.find(currentPortLite_); it != portList_.end()) {
        for (auto* part : {&it->second.myPoint, &it->second.headImgBack, &it->second.headImg, &it->second.headEffect}) {
            if (*part) (*part)->removeFromParent();
            part->reset();
        }
    }
    // Zero means no marker is placed. If the lookup below fails it stays so, and the next redraw
    // tries again.
    currentPortLite_ = 0;
    auto it = portList_.find(current);
    if (it == portList_.end()) {
        scenekit::toast(scenekit::text("ui_campBattle_portNotOnMap", {static_cast<long long>(current)}));
        return;
    }
    currentPortLite_ = current;
    auto& n = it->second;
    n.myPoint = campImage("zhenyingguangquan");
    n.myPoint->setName("myPoint");
    n.myPoint->setPosition(-2, 0);
    // Negative orders put these parts behind the icon: the repair effect at -1001, ring and head
    // frame at -1000, and the head at -999 over its frame.
    n.node->addChild(n.myPoint, -1000);
    const auto iconSize = n.icon ? n.icon->getContentSize() : engine::Size{};
    const bool centrePort = n.optData && n.optData->baseData.portType == portwar::PORT_CENTER;
    n.headImgBack = campImage("campBattle_headImg_back");
    n.headImgBack->setName("headImgBack");
    // On a centre port the frame sits 40 lower: an icon 120 high puts it at 80 there and at 120
    // elsewhere.
    n.headImgBack->setPosition(0, iconSize.height - (centrePort ? 40.f : 0.f));
    n.node->addChild(n.headImgBack, -1000);
    const int head = PlayerOptData::instance().getHead();
    n.headImg = scenekit::image(scenekit::headPath() + "head_yuan-" + std::to_string(head) + scenekit::resFormat());
    n.headImg->setName("headImg");
    n.headImg->setScale(0.6f);
    n.headImg->setPosition(n.headImgBack->getPosition().x - 1, n.headImgBack->getPosition().y + 10);
    n.node->addChild(n.headImg, -999);
    drawBlood();
    drawBossTimes();
}

void CampBattleScene::processBlood() {
    if (liveCampScene) liveCampScene->drawBlood();
}

void CampBattleScene::drawBlood() {
    auto it = portList_.find(currentPortLite_);
    // Without a placed marker there is no head frame to attach the effect to.
    if (it == portList_.end() || !it->second.headImgBack) return;
    auto& n = it->second;
    if (n.headEffect) n.headEffect->removeFromParent();
    n.headEffect.reset();
    if (side_.bloodTimes() > 0) {
        n.headEffect = campImage("campBattle_bloodEffect_001");
        n.headEffect->setName("headEffect");
        n.headEffect->setPosition(0, n.headImgBack->getPosition().y + 25);
        n.node->addChild(n.headEffect, -1001);
    }
}

void CampBattleScene::updateBossLeftTime() {
    if (liveCampScene) liveCampScene->drawBossTimes();
}

void CampBattleScene::drawBossTimes() {
    const auto* bosses = side_.bosses();
    if (!bosses) return;
    for (const auto& b : *bosses) {
        if (b.id() <= 0) continue;
        auto it = portList_.find(b.port());
        if (it == portList_.end() || !it->second.bossTime) continue;
        // cd is the moment the countdown ends: with cd 1000 and a clock of 910, 90 seconds are
        // shown, and from 1000 on the label is hidden.
        const long long left = b.cd() - CampBattleSystem::rawNow();
        const bool show = b.cd() > 0 && left > 0;
        if (show) scenekit::setLabelText(*it->second.bossTime, campwar::minutesSeconds(left));
        it->second.bossTime->setVisible(show);
    }
}

// ---- panning and taps

void CampBattleScene::touchBegan(Vec2 p) {
    mapStartPoint_ = p;
    mapMove = false;
}

void CampBattleScene::touchMoved(Vec2 p) {
    // When panMap reports no move the start point is kept, so the next event is again measured
    // from the same place.
    if (!warui::panMap(*container, mapStartPoint_, p, bounds())) return;
    mapMove = true;
    mapStartPoint_ = p;
}

void CampBattleScene::touchEnded(Vec2 p) {
    // A touch that has panned the map ends without an action.
    if (!mapMove && !side_.tapsOff()) {
        const int id = tapTarget(p);
        // The model is looked up again: the nodes outlive an emptied port list.
        if (const CampPort* port = id != 0 ? side_.models().port(id) : nullptr)
            side_.moveAndAtk(*port, CampPortList::checkCanOpt(*port, side_.currentPort(), side_.ownCamp())
                                        .value_or(portwar::OPT_MOV));
    }
    mapMove = false;
}

bool CampBattleScene::takesTap(int id) const {
    // The lookup gives null once the port list has been emptied, although the nodes are still
    // there.
    const CampPort* port = side_.models().port(id);
    return port && side_.canOpt(id) && port->baseData.portType != portwar::PORT_CENTER;
}

int CampBattleScene::tapTarget(Vec2 p) const {
    for (const auto& [id, n] : portList_) {
        // The node's origin is converted on each call, so the tap area follows the map as it is
        // panned. Where two areas overlap, the lowest port id that takes a tap wins, as the map is
        // ordered by id.
        const Vec2 s = n.node->convertToWorldSpace({0, 0});
        if (campwar::withinTap(p.x - s.x, p.y - s.y, campwar::kPortTapRadius) && takesTap(id)) return id;
    }
    return 0;
}

std::vector<scenekit::MapSpot> CampBattleScene::tapSpots() const {
    std::vector<scenekit::MapSpot> out;
    for (const auto& [id, n] : portList_)
        if (takesTap(id)) out.push_back({n.node->getName(), n.node->convertToWorldSpace({0, 0})});
    return out;
}

void CampBattleScene::moveToCurrentPosition(bool isNow) {
    if (liveCampScene) liveCampScene->centre(isNow);
}

void CampBattleScene::centre(bool isNow) {
    auto it = portList_.find(side_.currentPort());
    if (it == portList_.end() || !container) return;
    // Centring during a touch counts as a pan, so lifting the finger then starts no move; the next
    // touchBegan clears the flag.
    if (warui::centreMap(*container, *it->second.node, bounds(), isNow)) mapMove = true;
}

}  // namespace kh
