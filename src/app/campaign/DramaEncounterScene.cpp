/*
 * Draws the plot board from the map points of DramaEncounterSystem and turns touches into a map
 * drag or a request to the server. The constructor builds the container, background and point
 * nodes and then brings the player's point into view. Later changes come through the static
 * updatePortList and moveToCurrentPosition, which work on the scene held in liveScene and do
 * nothing without one. Point nodes are reused from one redraw to the next and refilled from the
 * controller. A tap stores the selected point and sends a request, but does not redraw the board.
 */
#include "app/campaign/DramaEncounterScene.h"

#include <algorithm>
#include <cmath>

#include "app/campaign/DramaEncounterSystem.h"
#include "app/kit/GlobalSystem.h"
#include "app/campaign/PveCommon.h"
#include "app/shell/core/Config.h"
#include "app/requests/SocketSender.h"
#include "app/tables/ShipTables.h"
#include "app/tables/TowerPlotTables.h"
#include "app/kit/FileManager.h"
#include "app/kit/GuiManager.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ShipOptData.h"
#include "app/base/MapSpots.h"
#include "app/base/SceneKit.h"
#include "app/campaign/DramaEncounterUI.h"
#include "app/campaign/screens/DramaEncounterScreens.h"
#include "engine/CompositeActions.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/EaseActions.h"
#include "engine/IntervalActions.h"
#include "engine/TouchDispatcher.h"
#include "platform/Log.h"

namespace kh {

using engine::Node;
using engine::Vec2;

namespace {

// The scene built last. The destructor and clear reset it only while it still names their own
// scene, so an older scene that goes away late does not cut off a newer one.
DramaEncounterScene* liveScene = nullptr;


std::string campBattlePath() { return Config::instance().RES_CAMPBATTLE_PATH; }
std::string shipPath() { return Config::instance().RES_SHIP_PATH; }

std::vector<std::string> atlases() {
    return {campBattlePath() + "campBattleSceneLite", scenekit::uiPath() + "ui_dramaEnconter/ui_dramaEnconter"};
}

// Text that is no number, or one too large for int, gives 0 instead of an exception, so a bad
// table cell cannot stop the drawing.
int toInt(const std::string& s) {
    try {
        return std::stoi(s);
    } catch (...) {
        return 0;
    }
}

// A missing coordinate counts as 0. The cells "300" and "120" give the point (300, -120).
Vec2 positionOf(const PlotInstanceMidwayMapDatalib& row) {
    const float x = row.position.size() > 0 ? static_cast<float>(toInt(row.position[0])) : 0;
    const float y = row.position.size() > 1 ? static_cast<float>(toInt(row.position[1])) : 0;
    return {x, -y};  // the table's y grows downward
}

float visibleHeight() {
    auto* e = engine::Engine::currentOrNull();
    return e ? e->director().getVisibleSize().height : engine::Director::kDesignSize.height;
}

// A ship picture made 110 wide; h is its height after scaling. Without a
// ship model (no flagship among the first ten, an unknown fleet) the board's
// own ship marker stands in.
std::shared_ptr<engine::Sprite> shipPicture(const std::string& side, int modelId, float& h) {
    auto model = ShipModelDataLib::getModelById(modelId);
    auto pic = model ? FileManager::loadImg(shipPath() + side + model->url + scenekit::resFormat(), std::nullopt, std::nullopt, true).first
                     : scenekit::image(scenekit::uiPath() + "ui_dramaEnconter/" +
                                       (side == "z_" ? "ui_drama_icon_flagship" : "ui_drama_icon_npc") + scenekit::resFormat());
    const float w = pic->getContentSize().width;
    // A picture without width keeps scale 1, which avoids a division by zero. One of 220 by 300
    // gets scale 0.5, and h becomes 150.
    const float k = w > 0 ? 110 / w : 1;
    pic->setScale(k);
    h = pic->getContentSize().height * k;
    return pic;
}

void addLabel(Node& node, const std::string& text, Vec2 at, engine::Color3B color = {255, 255, 255}) {
    auto l = scenekit::label(text, 18, color, {}, engine::TextHAlign::Center, 3);
    l->setPosition(at);
    node.addChild(l, 50);
}

}  // namespace

DramaEncounterScene* DramaEncounterScene::current() { return liveScene; }

DramaEncounterScene::DramaEncounterScene(bool isShow) {
    // Must be set before the end of the constructor, because moveToCurrentPosition is static and
    // finds the scene through this pointer.
    liveScene = this;
    GuiManager::addResource(atlases());
    rightLimit = GlobalSystem::getLeftAndRight().second;
    container = Node::create();
    container->setName("DramaEncounterScene");
    engine::TouchListener l;
    l.hitTest = false;
    l.onBegan = [this](const engine::Touch& t) {
        mapStartPoint = t.location;
        mapMove = false;
        return true;
    };
    l.onMoved = [this](const engine::Touch& t) {
        // The difference runs from the finger back to the start, so subtracting it from the
        // container's position moves the map along with the finger.
        const Vec2 d{mapStartPoint.x - t.location.x, mapStartPoint.y - t.location.y};
        // The start point stays where it was on this return, so slow small moves add up until one
        // axis reaches the threshold. A move of (3, 4) is still a tap, one of (6, 0) is a drag.
        if (std::abs(d.x) < kDragThreshold && std::abs(d.y) < kDragThreshold) return;
        mapMove = true;
        const Vec2 p = container->getPosition();
        container->setPosition(clamp({p.x - d.x, p.y - d.y}));
        // The next move is measured from here. Without this the whole distance since the touch
        // began would be added again at each step.
        mapStartPoint = t.location;
    };
    l.onEnded = [this](const engine::Touch& t) {
        if (!mapMove) tapAt(t.location);
        mapMove = false;
    };
    container->addTouchListener(std::move(l));
    // The board's points a tap acts on: every shown point but the player's own.
    scenekit::listMapSpots(*container, [layer = container.get()] {
        std::vector<scenekit::MapSpot> out;
        auto* live = liveScene;
        // The callback can be asked after this scene is gone. The stored layer pointer is
        // therefore compared and not dereferenced, and a scene that is no longer live reports no
        // spots.
        if (live == nullptr || live->container.get() != layer) return out;
        for (const auto& pn : live->portList)
            if (pn.node->isVisible() && !pn.isPlayer)
                out.push_back({pn.node->getName(), live->container->convertToWorldSpace(pn.node->getPosition())});
        return out;
    });
    bg = scenekit::image(scenekit::uiPath() + "ui_dramaEnconter/ui_drama_bg" + scenekit::resFormat());
    bg->setName("bg");
    container->addChild(bg);
    // The order matters: clamp needs the background's size, and redraw sets plyerNode, without
    // which moveToCurrentPosition returns at once.
    redraw();
    moveToCurrentPosition(true);
    if (isShow) {
        auto& b = DramaEncounterSystem::instance();
        // Name and power are those BattleEnd stored for the last opponent, and the index is the
        // point chosen by the last tap.
        const auto [name, power] = b.getValue();
        GuardDramaEncounterAlertPanel::open(5, b.getCurItemIndex(), power, name);
    }
}

DramaEncounterScene::~DramaEncounterScene() {
    if (liveScene == this) liveScene = nullptr;
}

void DramaEncounterScene::clear() {
    if (liveScene == this) liveScene = nullptr;
    portList.clear();
    // This is a bare pointer to a node that portList holds, so it is dropped together with the
    // list and cannot outlive its node.
    plyerNode = nullptr;
    SceneObject::clear();
    GuiManager::removeResourceCache(atlases());
}

// The container's origin is taken as the middle of the map, so the limits are symmetric. With a
// map 2000 wide and R = 568, x stays within -432 to 432; with a map 1200 high and a view of 640, y
// stays within -280 to 280. The map has to be at least 2 * R wide and as high as the view,
// otherwise the lower limit lies above the upper one.
Vec2 DramaEncounterScene::clamp(Vec2 p) const {
    const auto size = bg ? bg->getContentSize() : engine::Size{};
    const float W = size.width * (bg ? bg->getScaleX() : 1), H = size.height * (bg ? bg->getScaleY() : 1);
    const float R = rightLimit, h = visibleHeight();
    if (p.x < R - W / 2) p.x = R - W / 2;
    else if (p.x > W / 2 - R) p.x = W / 2 - R;
    if (p.y < h / 2 - H / 2) p.y = h / 2 - H / 2;
    else if (p.y > H / 2 - h / 2) p.y = H / 2 - h / 2;
    return p;
}

void DramaEncounterScene::updatePortList() {
    if (liveScene) liveScene->redraw();
}

void DramaEncounterScene::redraw() {
    auto& b = DramaEncounterSystem::instance();
    if (!container) return;
    const auto& points = b.getCurPoltMapData();
    std::vector<std::string> nearby;
    bool hasPlayer = false;
    // Cleared first, since the new map may have no player's point and the old node may now stand
    // for another point.
    plyerNode = nullptr;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& entry = points[i];
        if (!entry.baseData) continue;
        // Nodes are created when the map has more points than nodes so far. Otherwise the existing
        // node at this index is emptied and filled again.
        if (i >= portList.size()) {
            auto n = Node::create();
            n->setName("point_" + std::to_string(entry.baseData->id));
            container->addChild(n);
            portList.push_back({n, entry.baseData->id});
        }
        auto& pn = portList[i];
        pn.id = entry.baseData->id;
        pn.isPlayer = entry.isPlayer;
        // One branch below sets this to true, so it must be reset here or a reused node would keep
        // the answer of its former point.
        pn.isOtherPlayer = false;
        Node& node = *pn.node;
        node.setVisible(true);
        node.removeAllChildren();
        // addPlayerShipIcon raises its node to 101. The reset brings the node back down once the
        // player has moved on.
        node.setLocalZOrder(0);
        node.setPosition(positionOf(*entry.baseData));
        const std::string ui = scenekit::uiPath() + "ui_dramaEnconter/";
        auto icon = [&node, &ui](const std::string& name, Vec2 at = {}, float scale = 1) {
            auto s = scenekit::image(ui + name);
            s->setName("icon");
            s->setPosition(at);
            s->setScale(scale);
            node.addChild(s);
        };
        const auto& ser = entry.serData;
        const bool done = ser && ser->ispass();
        const int moving = ser ? ser->movenpc() : 0;
        // The player's point comes before the point's type: whatever lies there, the flagship is
        // drawn in its place.
        if (entry.isPlayer) {
            addPlayerShipIcon(node);
            nearby = entry.baseData->siteNearby;
            hasPlayer = true;
            plyerNode = &node;
        } else if (entry.baseData->type == 0) {
            icon("ui_drama_icon_battle_1.png");
        } else if (entry.baseData->type == 1) {
            auto event = ser ? PlotInstanceRandEventDataLib::getItemById(ser->event_id()) : nullptr;
            // A moving fleet on the point hides the event, even one already passed.
            if (moving > 0) {
                addNpcShipIcon(node, moving);
            } else if (done) {
                // A passed event of type 2 leaves isOtherPlayer false, so a tap on it asks for a
                // move and not for battle information.
                if (event && event->type == 1) icon("ui_drama_icon_battle_box_cl_open.png");
                else if (event && event->type == 2) {
                    icon("ui_drama_icon_hui.png");
                    icon("ui_drama_icon_pao_hui.png", {-7, 5});
                } else {
                    icon("ui_drama_icon_wenhao_hui.png");
                }
            } else if (event) {
                icon(event->icon.empty() ? "ui_drama_icon_wenhao.png" : event->icon + ".png");
                if (event->type == 2) {
                    icon("ui_drama_icon_battle_pao.png", {-7, 5});
                    // Makes tapAt ask for the battle information instead of a move.
                    pn.isOtherPlayer = true;
                }
            } else {
                // An event point the server has not described yet: a question mark.
                icon("ui_drama_icon_wenhao.png");
            }
        } else if (entry.baseData->type == 2) {
            if (done) icon("ui_drama_icon_battle_ship_broken.png", {}, 0.5f);
            else addNpcShipIcon(node, entry.baseData->typeId);
        }
    }
    // Nodes beyond a smaller map (another plot) are kept but not shown.
    for (std::size_t i = points.size(); i < portList.size(); ++i) {
        portList[i].node->removeAllChildren();
        // Hidden nodes are passed over by tapAt and by the list of map spots, so points of the
        // former map cannot be hit.
        portList[i].node->setVisible(false);
        portList[i].isPlayer = portList[i].isOtherPlayer = false;
    }
    if (!hasPlayer) return;
    // The markers need a second pass, because a neighbour can come before the player's point in
    // the list. With the player at index 5, the neighbour at index 2 was drawn before nearby was
    // known. The bound on points keeps hidden nodes out.
    for (std::size_t i = 0; i < portList.size() && i < points.size(); ++i) {
        auto& pn = portList[i];
        if (std::find_if(nearby.begin(), nearby.end(), [&pn](const std::string& s) { return toInt(s) == pn.id; }) == nearby.end())
            continue;
        const auto& entry = points[i];
        const bool done = entry.serData && entry.serData->ispass();
        // The condition groups as (type 0 or passed) ? 1 : 2, so kind 2 marks a neighbour with an
        // event or fleet not yet passed.
        addActionToIcon(*pn.node, entry.baseData->type == 0 || done ? 1 : 2);
    }
}

void DramaEncounterScene::addPlayerShipIcon(Node& node) {
    int modelId = 0;
    const auto& ships = ShipOptData::instance();
    const auto flag = ships.getCaptionid();
    const auto& list = ships.getSoliderList();
    for (std::size_t i = 0; i < list.size() && i < 10; ++i) {
        const auto& e = list[i].shipdata;
        if (e && flag && e->id() == *flag && e->modelData) modelId = e->modelData->id;
    }
    float h = 0;
    auto pic = shipPicture("z_", modelId, h);
    pic->setName("flagship");
    node.addChild(pic);
    auto back = scenekit::image(campBattlePath() + "campBattle_headImg_back.png");
    // The offsets start from the upper edge of the scaled ship. With h = 80 the back sits at 60
    // and the face at 70.
    back->setPosition(0, h / 2 + 20);
    node.addChild(back);
    const int head = PlayerOptData::instance().getHead();
    auto face = scenekit::image(scenekit::headPath() + "Picture-" + std::to_string(head) + scenekit::resFormat());
    face->setName("head");
    face->setScale(0.6f);
    face->setPosition(0, h / 2 + 30);
    node.addChild(face);
    // The other points stay at 0, so the flagship and portrait are drawn over neighbours that
    // overlap them.
    node.setLocalZOrder(101);
}

void DramaEncounterScene::addNpcShipIcon(Node& node, int npcId) {
    auto npc = PlotInstanceNpcDataLib::getItemById(npcId);
    int modelId = 0;
    if (npc)
        if (auto ship = NpcDataLib::getDataById(npc->pos1)) modelId = ship->modelId;
    float h = 0;
    auto pic = shipPicture("y_", modelId, h);
    pic->setName("npc");
    node.addChild(pic);
    // Unset means no fleet row names this npc, and the reward line is left out. An empty string
    // means a row was found without a reward to show, and the line is still drawn.
    std::optional<std::string> reward;
    for (const auto& [id, row] : PlotInstanceMovingFleetDataLib::getItemList()) {
        if (row->npcId != npcId) continue;
        if (row->type == 1) {
            const auto items = pve::giftItems(row->typeId);
            if (!items.empty()) {
                const auto& it = items.front();
                const std::string name = pve::rewardName(it.type, it.item);
                // A currency shows its name alone, other items show name and count. Just the first
                // item of the gift is named.
                const bool currency = it.type == DROP_TYPE_GOLD || it.type == DROP_TYPE_CASH || it.type == DROP_TYPE_SCIENCE;
                reward = currency ? name
                                  : scenekit::text("panel_day_mission_reward_line", {name, static_cast<long long>(it.count)});
            } else {
                reward = "";
            }
        } else if (row->type == 2) {
            const auto lines = DramaEncounterUI::showBuffForShipByData(BuffDataLib::getBuffDataById(row->typeId));
            reward = lines && !lines->empty() ? lines->front() : "";
        } else {
            platform::logError("plot board: moving fleet " + std::to_string(id) + " has reward kind " + std::to_string(row->type));
            reward = "";
        }
        // The first row for this npc decides, and later rows with the same npcId are ignored.
        break;
    }
    if (reward) addLabel(node, scenekit::text("panel_guard_drama_lable_txt_comment_18", {*reward}), {0, h / 2});
    // The name moves up to make room for the reward line. With h = 80 the reward stands at 40 and
    // the name at 60; without a reward the name takes 40.
    addLabel(node, npc ? npc->name : "", {0, h / 2 + (reward ? 20.0f : 0.0f)});
}

void DramaEncounterScene::addActionToIcon(Node& node, int kind) {
    using namespace engine;
    auto marker = scenekit::image(campBattlePath() + "campBattle_opt_mov" + scenekit::resFormat());
    marker->setName("marker");
    const Vec2 base{-2, 0};
    marker->setPosition(base);
    node.addChild(marker, 100);
    // The first climb starts at the base, later ones 10 above it, so the marker swings between 10
    // and 30 with one round a second.
    auto up = EaseIn::create(MoveTo::create(0.5f, {base.x, base.y + 30}), 0.2f);
    auto down = EaseOut::create(MoveTo::create(0.5f, {base.x, base.y + 10}), 0.2f);
    marker->runAction(RepeatForever::create(Sequence::create({up, down})));
    const auto size = marker->getContentSize();
    auto l = scenekit::label(scenekit::text(kind == 1 ? "panel_guard_drama_lable_txt_comment_17" : "panel_guard_drama_lable_txt_comment_17_1"),
                             18, {255, 39, 41}, {}, TextHAlign::Center, 3);
    l->setName("marker_text");
    l->setPosition(size.width / 2, size.height + 10);
    // As a child of the marker the text bobs along with it and goes when redraw empties the point.
    marker->addChild(l);
}

void DramaEncounterScene::moveToCurrentPosition(bool isNow) {
    if (!liveScene || !liveScene->plyerNode || !liveScene->container) return;
    const Vec2 d = liveScene->plyerNode->getPosition();  // the point's place in the map
    // A point this close to the map's origin causes no move at all, and mapMove stays unchanged.
    if (std::abs(d.x) < kDragThreshold && std::abs(d.y) < kDragThreshold) return;
    // A touch still held during this move then ends without counting as a tap. The next touch sets
    // the flag back to false.
    liveScene->mapMove = true;
    const Vec2 p = liveScene->container->getPosition();
    // With the container at (0, 0) and the player at (200, -150) the target is (-200, 150), before
    // clamp holds it inside the map.
    const Vec2 target = liveScene->clamp({p.x - d.x, p.y - d.y});
    if (isNow) liveScene->container->setPosition(target);
    else liveScene->container->runAction(engine::EaseIn::create(engine::MoveTo::create(0.5f, target), 0.2f));
}

void DramaEncounterScene::tapAt(Vec2 screen) {
    auto& b = DramaEncounterSystem::instance();
    for (const auto& pn : portList) {
        if (!pn.node->isVisible()) continue;
        const Vec2 s = container->convertToWorldSpace(pn.node->getPosition());
        const float dist = std::hypot(screen.x - s.x, screen.y - s.y);
        // The first point in list order wins, not the nearest: with two points 30 and 10 away, the
        // earlier one is taken.
        if (dist >= kTapRadius) continue;
        // The player's own point ends the search, so a tap there does not reach a neighbour later
        // in the list.
        if (pn.isPlayer) return;
        b.setCurItemIndex(pn.id);
        const int plot = b.getCurPolt(), pos = pn.id;
        // The two requests take their arguments in opposite order: position then plot here, plot
        // then position for the move. Both are ints, so the compiler would not notice a swap.
        if (pn.isOtherPlayer) scenekit::send([pos, plot](SocketSender& s) { s.PlotCopyWarBattleInfo(pos, plot); });
        else scenekit::send([plot, pos](SocketSender& s) { s.PlotCopyWarMove(plot, pos, false); });
        return;
    }
}

}  // namespace kh
