/*
 * Draws the ocean battle's map and turns touches on it into port selection, target choice and
 * panel openings. The constructor builds the layers, ports and buttons and becomes the live scene
 * that the static functions act on; the target lists, own actions and selection are kept at file
 * level. update() repaints ports and buttons from AtlanticeBattleSystem and rebuilds the route
 * lines only when LineFreshFlag is set. A touch runs through touchEnded, portAt and tapPort, whose
 * meaning depends on which target list is filled; a plain selection then shows the buttons that
 * end in pressButton.
 */
#include "app/mapwars/screens/AtlanticeBattleScene.h"

#include <algorithm>
#include <cmath>

#include "app/base/MapSpots.h"
#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/tables/OceanBattleTables.h"
#include "app/models/ServerClock.h"
#include "app/kit/GlobalSystem.h"
#include "app/mapwars/screens/AtlanticeBattleUI.h"
#include "app/mapwars/screens/OceanPanels.h"
#include "engine/Button.h"
#include "engine/CompositeActions.h"
#include "engine/EaseActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"

namespace kh {

using engine::Color3B;
using engine::Node;
using engine::Vec2;

namespace {

// The module state of the map: one live scene, and the lists that live without one.
AtlanticeBattleScene* livePanel = nullptr;
// A non-empty list puts the map in that target mode: tapPort then accepts only listed ports, and
// canFight is looked at before canTransport. Emptying both returns taps to plain selection.
std::vector<int> canFight, canTransport;
std::vector<OceanAction> selfActions;
// The selected port, 0 for none. Dragging the map and most button presses set it back to 0, and
// the next refreshButtons then hides the buttons.
int lastPointPortId = 0;
// Set by a tap and used up by the next refreshButtons, so the flip plays once per selection and
// not on every update.
bool showButtonsPopIn = false;
// The action buttons' flip over the selected port, in seconds.
constexpr float kButtonsFlip = 0.1f;

constexpr Color3B kMapGrey{204, 204, 204};
constexpr Color3B kMapNumbers{228, 243, 243};
enum : int { kTagBg = 901, kTagPath = 902, kTagPort = 903, kTagButtons = 904, kTagFire = 111, kTagMask = 222 };

AtlanticeBattleSystem& mapSys() { return AtlanticeBattleSystem::instance(); }

// Without a running engine a fixed size stands in, so the clamping of the map still has numbers to
// work with.
engine::Size mapScreenSize() {
    auto* e = engine::Engine::currentOrNull();
    return e ? e->director().getVisibleSize() : engine::Size{1136, 640};
}

long long mapRawNow() { return ServerClock::instance().getOldServerTime(); }

std::shared_ptr<engine::Label> mapLabel(const std::string& s, float size, Color3B color, const std::string& name) {
    auto l = scenekit::label(s, size, color, {}, engine::TextHAlign::Center, 3);
    l->setName(name);
    return l;
}

// A null parent, a missing child or a child that is not a label is passed over, so callers need no
// checks. Without a colour the label keeps the one it has.
void mapSetLabel(Node* parent, const std::string& name, const std::string& s, std::optional<Color3B> color = std::nullopt) {
    auto* l = parent ? dynamic_cast<engine::Label*>(parent->getChildByName(name)) : nullptr;
    if (!l) return;
    scenekit::setLabelText(*l, s);
    if (color) l->setTextColor(*color);
}

// Accepts a null parent, which the loops over port ids rely on: portNode gives null for an id that
// has no table row.
void mapShow(Node* parent, const std::string& name, bool on) {
    if (auto* n = parent ? parent->getChildByName(name) : nullptr) n->setVisible(on);
}

// The links are stored as text. An entry that does not parse as a number is dropped and the rest
// are kept; an unknown port has no links.
std::vector<int> mapNearOf(int id) {
    std::vector<int> out;
    if (auto row = oceanBattleMapDataLib::getDataById(id))
        for (const auto& n : row->near) try {
                out.push_back(std::stoi(n));
            } catch (...) {
            }
    return out;
}

bool mapContains(const std::vector<int>& l, int v) { return std::find(l.begin(), l.end(), v) != l.end(); }

// A scouting report of the port younger than six hours.
bool mapValidScout(int portId) {
    auto& s = mapSys();
    // A report created at 1000 counts while the raw clock reads up to 22599 and no longer at
    // 22600.
    for (const auto& sc : s.data().scouts())
        if (sc.portid() == portId && sc.createtime() + 21600 > mapRawNow()) return true;
    return false;
}

// This is the highest id, not the number of rows, so a loop from 1 to it also covers tables with
// gaps. An empty table gives 0 and the loop does not run.
int mapMaxPortId() {
    int m = 0;
    for (const auto& [id, row] : oceanBattleMapDataLib::getDataList()) m = std::max(m, id);
    return m;
}

}  // namespace

AtlanticeBattleScene::AtlanticeBattleScene() {
    // Set before anything else because updatePortList and SetMapPositionByPort, called at the end,
    // reach the scene through livePanel and would do nothing without it.
    livePanel = this;
    container = Node::create();
    container->setName("AtlanticeBattleScene");
    auto layer = [this](const char* name, int tag) {
        auto n = Node::create();
        n->setName(name);
        n->setTag(tag);
        container->addChild(n);
        return n;
    };
    bg_ = layer("bg", kTagBg);
    path_ = layer("path", kTagPath);
    port_ = layer("port", kTagPort);
    btnwidget_ = layer("btnwidget", kTagButtons);
    lastPointPortId = 0;
    showButtonsPopIn = false;

    // The action buttons on their background: scout and port on the left, view and fleets on the right.
    auto back = scenekit::image("altbattle_opt_btn_bg.png");
    back->setName("btn_bg");
    back->setTag(999);
    btnwidget_->addChild(back);
    const char* keys[] = {"panel_ActivityAtlanticeBattle_map_btn_1", "panel_ActivityAtlanticeBattle_map_btn_2",
                          "panel_ActivityAtlanticeBattle_map_btn_3", "panel_ActivityAtlanticeBattle_map_btn_4"};
    for (int i = 1; i <= 4; ++i) {
        const std::string img = "altbattle_opt_btn_" + std::to_string(i);
        auto b = engine::Button::create(img + ".png", img + "_a.png");
        b->setName("btn_" + std::to_string(i));
        // Odd buttons stand on the left and even ones on the right, so 1 and 3 share a place, as
        // do 2 and 4. refreshButtons keeps to this by not showing both of a pair together.
        b->setPosition(i % 2 == 1 ? Vec2{40, 81} : Vec2{215, 81});
        auto caption = mapLabel(scenekit::text(keys[i - 1]), 16, kMapNumbers, "txt_name");
        caption->setPosition({-15, -21});
        b->addChild(caption);
        b->addEventListener([i](engine::Button&, engine::Button::Event e) {
            if (e == engine::Button::Event::Click) pressButton(i);
        });
        back->addChild(b);
        buttons_.push_back(b);
    }
    btnwidget_->setVisible(false);

    // The map takes every touch the screen above leaves: drags pan it, taps pick a port.
    engine::TouchListener l;
    l.hitTest = false;
    l.onBegan = [](const engine::Touch&) { return true; };
    l.onMoved = [this](const engine::Touch& t) {
        const Vec2 total = t.location - t.startLocation;
        // A finger that has strayed less than 5 from its start still counts as a tap: an offset of
        // (3, 3) is about 4.2 and ignored, (3, 4) is exactly 5 and pans. Once moved_ is set, every
        // further move pans, even back near the start.
        if (!moved_ && std::hypot(total.x, total.y) < 5) return;
        moved_ = true;
        moveBy(t.getDelta());
    };
    l.onEnded = [this](const engine::Touch& t) { touchEnded(t.location, t.startLocation); };
    container->addTouchListener(std::move(l));
    // The ports a tap acts on, for the tools that walk the screen.
    scenekit::listMapSpots(*container, [layer = container.get()] {
        // The callback goes through livePanel instead of holding this scene, and compares
        // containers, so a container that is no longer the live one reports no spots.
        auto* live = livePanel;
        return live && live->container.get() == layer ? live->tapSpots() : std::vector<scenekit::MapSpot>{};
    });

    // The sea: three tiles by two, the map extent fixed to them.
    const float w = kMapWidth / 3, h = kMapHeight / 2;
    for (int i = 1; i <= 6; ++i) {
        auto sea = engine::LayerColor::create({18, 58, 96, 255}, {w, h});
        sea->setName("panel_cannon_map_" + std::to_string(i));
        // x and y are the tile's centre and the position is its lower left corner. Tile 1 has x =
        // -w and y = h / 2, which puts its corner at (-1.5w, 0), the left edge of the map; tiles 4
        // to 6 form the lower row.
        const float x = (static_cast<float>((i - 1) % 3) - 1) * w, y = i <= 3 ? h / 2 : -h / 2;
        sea->setPosition({x - w / 2, y - h / 2});
        bg_->addChild(sea);
    }
    bg_->setContentSize({kMapWidth, kMapHeight});

    updatePortList();
    int start = 0;
    auto& s = mapSys();
    // tapPort stores the port whose battle the player went to watch, and the map comes back over
    // it. The value serves once; otherwise the map starts at the player's bornport.
    start = s.FightPortIDForPos != 0 ? s.FightPortIDForPos : s.data().bornport();
    s.FightPortIDForPos = 0;
    SetMapPositionByPort(start, false);
}

AtlanticeBattleScene::~AtlanticeBattleScene() {
    // A newer scene may already have taken livePanel when an older one is destroyed, so only the
    // scene's own pointer is cleared.
    if (livePanel == this) livePanel = nullptr;
}

void AtlanticeBattleScene::resetModuleState() {
    canFight.clear();
    canTransport.clear();
    selfActions.clear();
    lastPointPortId = 0;
    showButtonsPopIn = false;
}

AtlanticeBattleScene* AtlanticeBattleScene::current() { return livePanel; }

void AtlanticeBattleScene::clear() {
    // livePanel goes first, so the static functions find no scene while the nodes are released.
    // The target lists are emptied too, or the next map would open in a target mode.
    if (livePanel == this) livePanel = nullptr;
    portList_.clear();
    buttons_.clear();
    canFight.clear();
    canTransport.clear();
    SceneObject::clear();
}

// Builds or rebuilds one port's node with placeholder values; refreshPort fills in holder,
// garrison and marks. portList_ is indexed by port id, so slot 0 and ids without a row stay null.
void AtlanticeBattleScene::makePort(int id) {
    auto row = oceanBattleMapDataLib::getDataById(id);
    if (!row) return;
    if (portList_.size() <= static_cast<std::size_t>(id)) portList_.resize(static_cast<std::size_t>(id) + 1);
    auto& node = portList_[static_cast<std::size_t>(id)];
    if (!node) {
        node = Node::create();
        node->setName("port_" + std::to_string(id));
        port_->addChild(node);
    }
    // The node itself is reused and only its children are replaced, so its place in portList_ and
    // in the port layer holds across rebuilds.
    node->removeAllChildren();
    node->setPosition({static_cast<float>(row->posX), static_cast<float>(row->posY)});
    auto add = [&node](std::shared_ptr<Node> n, const std::string& name, Vec2 at, bool visible) {
        n->setName(name);
        n->setPosition(at);
        n->setVisible(visible);
        node->addChild(n);
        return n;
    };
    // An ifBig of 2 gives the larger marker. The same value keeps a port off the attack list and
    // under the mask while the protection lasts.
    const float size = row->ifBig == 2 ? 56 : 40;
    auto dot = engine::LayerColor::create({255, 255, 255, 255}, {size, size});
    add(dot, "marker", {-size / 2, -size / 2}, true);
    add(scenekit::image(row->icon.empty() ? "altbattle_port.png" : row->icon), "icon", {0, 0}, true);
    add(mapLabel(scenekit::text(row->name), 18, kMapGrey, "txt_port"), "txt_port", {0, -30}, true);
    auto info = Node::create();
    add(info, "info", {0, 0}, false);
    auto infoBg = scenekit::image("ui_common_num_bg.png");
    infoBg->setScaleX(6);
    infoBg->setPosition({0, 55});
    info->addChild(infoBg);
    auto fleets = mapLabel("0", 16, kMapNumbers, "txt_fleets");
    fleets->setPosition({-20, 57});
    info->addChild(fleets);
    auto crew = mapLabel("0", 16, kMapNumbers, "txt_crew");
    crew->setPosition({20, 57});
    info->addChild(crew);
    auto barBg = engine::LayerColor::create({40, 40, 40, 255}, {80, 10});
    barBg->setPosition({-40, 35});
    info->addChild(barBg);
    // The bar starts with no width; refreshPort widens it up to the 80 of the background behind
    // it.
    auto bar = engine::LayerColor::create({80, 200, 80, 255}, {0, 10});
    bar->setName("bar");
    bar->setPosition({-40, 35});
    info->addChild(bar);
    auto garrison = mapLabel("0/0", 16, kMapNumbers, "txt_garrison");
    garrison->setPosition({0, 40});
    info->addChild(garrison);
    add(mapLabel("", 18, Color3B::white(), "txt_holder"), "txt_holder", {0, -50}, false);
    add(scenekit::image("altbattle_arrow_red.png"), "arrow_attack", {0, 75}, false);
    add(scenekit::image("altbattle_arrow_yello.png"), "arrow_transport", {0, 75}, false);
    add(scenekit::image("Indication-marks3_03.png"), "under_attack", {-30, -5}, false);
    auto fire = add(scenekit::image("altbattle_burn_001.png"), "fire", {0, 40}, false);
    fire->setTag(kTagFire);
    auto mask = add(scenekit::image("altbattle_mask_001.png"), "mask", {0, 25}, false);
    mask->setTag(kTagMask);
}

void AtlanticeBattleScene::updatePortList() {
    auto* p = livePanel;
    if (!p) return;
    for (int id = 1; id <= mapMaxPortId(); ++id) p->makePort(id);
    // Only the widget is hidden, the selection stays. The next refreshButtons shows the buttons
    // again if a port is still selected.
    p->btnwidget_->setVisible(false);
}

// Gives null for 0, negative ids, ids past the list and gaps in the table, so callers must check
// the result or hand it to a helper that does.
Node* AtlanticeBattleScene::portNode(int portId) const {
    return portId > 0 && static_cast<std::size_t>(portId) < portList_.size() ? portList_[static_cast<std::size_t>(portId)].get()
                                                                               : nullptr;
}

Vec2 AtlanticeBattleScene::portScreenPoint(int portId) const {
    auto* n = portNode(portId);
    return n ? n->convertToWorldSpace({0, 0}) : Vec2{};
}

std::size_t AtlanticeBattleScene::lineCount() const { return path_ ? path_->getChildren().size() : 0; }

void AtlanticeBattleScene::refreshPort(int id) {
    Node* node = portNode(id);
    auto& s = mapSys();
    if (!node) return;
    mapShow(node, "under_attack", false);
    // Below, record is read without a check wherever there is a holder, so getPortMasterData has
    // to return a record along with every holder.
    auto [record, holder] = s.getPortMasterData(id);
    const bool own = holder && holder->uid() == AtlanticeBattleSystem::selfUid();
    const bool ally = holder && holder->ally();
    if (auto* marker = node->getChildByName("marker")) {
        if (holder) {
            const auto c = s.GetColorByPerson(holder->uid());
            marker->setColor({static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b)});
        } else {
            marker->setColor({120, 120, 120});
        }
    }
    if (holder) {
        const auto c = s.GetColorByPerson(holder->uid());
        const Color3B color{static_cast<std::uint8_t>(c.r), static_cast<std::uint8_t>(c.g), static_cast<std::uint8_t>(c.b)};
        mapSetLabel(node, "txt_holder", holder->name(), color);
        mapShow(node, "txt_holder", true);
        // The label gets its own text back; the call is there for the holder's colour.
        mapSetLabel(node, "txt_port", static_cast<engine::Label*>(node->getChildByName("txt_port"))->getString(), color);
        // Actions are kept on the port they are aimed at, so an action of type 1 on an own port is
        // an attack coming in. Other holders' ports do not show the warning.
        if (own)
            for (const auto& a : record->actions())
                if (a.type() == 1) mapShow(node, "under_attack", true);
    } else {
        // The label may still carry the colour of an earlier holder, so a port that has none is
        // set back to grey.
        if (auto* l = dynamic_cast<engine::Label*>(node->getChildByName("txt_port"))) l->setTextColor(kMapGrey);
        mapShow(node, "txt_holder", false);
    }
    // Both arrows follow the target lists on each refresh, so clearing a list takes its arrows off
    // the map at the next update.
    mapShow(node, "arrow_attack", mapContains(canFight, id));
    mapShow(node, "arrow_transport", mapContains(canTransport, id));
    auto* info = node->getChildByName("info");
    if (info) info->setVisible(own || ally);
    if (info && (own || ally)) {
        const int capacity = [] {
            auto row = oceanBattleBaseDataLib::getDataById(1);
            return row ? row->chuanYuan : 0;
        }();
        mapSetLabel(info, "txt_fleets", std::to_string(record->fleetsnum()));
        mapSetLabel(info, "txt_crew", std::to_string(record->fleetssoldiernum()));
        mapSetLabel(info, "txt_garrison", std::to_string(record->soldiernum()) + "/" + std::to_string(capacity));
        if (auto* bar = info->getChildByName("bar")) {
            // 150 soldiers of a capacity of 200 give 0.75 and a bar 60 wide; more than the
            // capacity stops at 80. A missing settings row makes the capacity 0, which is caught
            // before the division.
            const float ratio = capacity > 0 ? std::clamp(static_cast<float>(record->soldiernum()) / capacity, 0.0f, 1.0f) : 0;
            bar->setContentSize({80 * ratio, 10});
        }
    }
}

// Rebuilds every line from the ports' actions: type 3 lights the fire on the port, 1 draws a red
// attack line, 2 a yellow transport line, and other types draw nothing.
void AtlanticeBattleScene::redrawLines() {
    auto& s = mapSys();
    path_->removeAllChildren();
    // Both marks start hidden. The fire comes back in the loop below, the mask in update(), which
    // sets it after calling this function.
    for (const auto& n : portList_)
        if (n) {
            mapShow(n.get(), "fire", false);
            mapShow(n.get(), "mask", false);
        }
    for (int id = 1; id < static_cast<int>(portList_.size()); ++id) {
        const auto* record = s.getPortData(id);
        auto a = oceanBattleMapDataLib::getDataById(id);
        if (!record || !a) continue;
        for (const auto& act : record->actions()) {
            if (act.type() == 3) {
                mapShow(portNode(id), "fire", true);
                continue;
            }
            if (act.type() != 1 && act.type() != 2) continue;
            auto b = oceanBattleMapDataLib::getDataById(act.srcport());
            if (!b) continue;
            // arrowLine wants the port holding the action first and the source second, so the
            // target's coordinates lead.
            const auto line = sea::arrowLine(static_cast<float>(a->posX), static_cast<float>(a->posY),
                                             static_cast<float>(b->posX), static_cast<float>(b->posY));
            auto node = Node::create();
            node->setName("line_" + std::to_string(act.srcport()) + "_" + std::to_string(id));
            node->setPosition({line.midX, line.midY});
            node->setRotation(line.rotation);
            const bool attack = act.type() == 1;
            for (float x : line.arrowX) {
                auto arrow = engine::LayerColor::create(attack ? engine::Color4B{230, 40, 40, 255} : engine::Color4B{240, 220, 40, 255},
                                                        {10, 4});
                // Each bar is 10 by 4, so this offset centres it on the line: an arrow at x = 16
                // covers 11 to 21.
                arrow->setPosition({x - 5, -2});
                node->addChild(arrow);
            }
            path_->addChild(node);
        }
    }
    updateSelfActionPortList();
}

void AtlanticeBattleScene::update() {
    auto& s = mapSys();
    for (int id = 1; id < static_cast<int>(portList_.size()); ++id) refreshPort(id);
    refreshButtons();
    if (s.LineFreshFlag) {
        // Lines are costly to rebuild, so update() does it only when flagged; lowering the flag
        // first leaves a new request raised during the redraw standing.
        s.LineFreshFlag = false;
        redrawLines();
    }
    AtlanticeBattleUI::UpdateACPanel();
    // The masks are set last because redrawLines hides them all.
    const bool protect = s.protecting();
    for (int id = 1; id < static_cast<int>(portList_.size()); ++id) {
        auto row = oceanBattleMapDataLib::getDataById(id);
        mapShow(portNode(id), "mask", protect && row && row->ifBig == 2);
    }
}

void AtlanticeBattleScene::refreshButtons() {
    auto& s = mapSys();
    if (lastPointPortId == 0) {
        btnwidget_->setVisible(false);
        return;
    }
    btnwidget_->setVisible(true);
    auto [record, holder] = s.getPortMasterData(lastPointPortId);
    const bool own = holder && holder->uid() == AtlanticeBattleSystem::selfUid();
    const bool ally = holder && !own && holder->ally();
    // Indexed by button number, slot 0 unused. An own port offers 3 and 4, an ally's only 2. An
    // enemy or unheld port offers 1, and also 2 while there is a scouting report younger than six
    // hours.
    bool on[5] = {false, false, false, false, false};
    if (own) on[3] = on[4] = true;
    else if (ally) on[2] = true;
    else {
        on[1] = true;
        on[2] = mapValidScout(lastPointPortId);
    }
    for (int i = 1; i <= 4; ++i) buttons_[static_cast<std::size_t>(i - 1)]->setVisible(on[i]);
    if (showButtonsPopIn) {
        showButtonsPopIn = false;
        auto row = oceanBattleMapDataLib::getDataById(lastPointPortId);
        auto* back = btnwidget_->getChildByName("btn_bg");
        if (row && back) {
            // The buttons flip open over the port, mirrored first, and take
            // no press until they stand.
            back->stopAllActions();
            back->setPosition({static_cast<float>(row->posX), static_cast<float>(row->posY)});
            back->setScaleX(-1);
            // Weak pointers keep the running flip from holding the buttons alive; after clear()
            // has dropped them, the callbacks simply find nothing to enable.
            std::vector<std::weak_ptr<engine::Node>> buttons(buttons_.begin(), buttons_.end());
            const auto enable = [buttons](bool on) {
                for (const auto& weak : buttons)
                    if (auto* b = dynamic_cast<engine::Button*>(weak.lock().get())) b->setEnabled(on);
            };
            back->runAction(engine::Sequence::create(
                {engine::CallFunc::create([enable] { enable(false); }),
                 engine::EaseSineIn::create(engine::ScaleTo::create(kButtonsFlip, 1, back->getScaleY())),
                 engine::CallFunc::create([enable] { enable(true); })}));
        }
    }
}

// Keeps the screen inside the map. With a map 2000 wide and a screen of 1136, x may run from -432
// to 432; a map smaller than the screen gets 0 and stays centred. The range is symmetric, so it
// serves both container positions and map points, which have opposite signs.
Vec2 AtlanticeBattleScene::clampMap(Vec2 p) const {
    const auto size = mapScreenSize();
    const float maxX = std::max(0.0f, kMapWidth / 2 - size.width / 2), maxY = std::max(0.0f, kMapHeight / 2 - size.height / 2);
    return {std::clamp(p.x, -maxX, maxX), std::clamp(p.y, -maxY, maxY)};
}

void AtlanticeBattleScene::moveBy(Vec2 delta) {
    container->setPosition(clampMap(container->getPosition() + delta));
    // Panning drops the selection, so the buttons do not stay open over a port that is sliding
    // away.
    lastPointPortId = 0;
}

void AtlanticeBattleScene::touchEnded(Vec2 end, Vec2 start) {
    (void)start;
    const bool dragged = moved_;
    // Reset at the end of every touch, or the next tap would be taken for a drag.
    moved_ = false;
    if (!dragged && !AtlanticePortInFoPanel::isopen())
        if (const int id = portAt(end)) tapPort(id);
    // Runs after drags and missed taps as well, since a drag has just cleared the selection.
    AtlanticeBattleUI::refresh();
}

// Returns the first port in id order within kTapRadius, not the nearest, so the lowest id wins
// where circles overlap. 0 means no port, which touchEnded relies on.
int AtlanticeBattleScene::portAt(Vec2 p) const {
    for (int id = 1; id < static_cast<int>(portList_.size()); ++id) {
        if (!portList_[static_cast<std::size_t>(id)]) continue;
        const Vec2 at = portScreenPoint(id);
        if (std::hypot(at.x - p.x, at.y - p.y) < kTapRadius) return id;
    }
    return 0;
}

std::vector<scenekit::MapSpot> AtlanticeBattleScene::tapSpots() const {
    std::vector<scenekit::MapSpot> out;
    if (AtlanticePortInFoPanel::isopen()) return out;
    for (int id = 1; id < static_cast<int>(portList_.size()); ++id) {
        // For a gap in the table this is the zero point, but portAt does not return an id without
        // a node, so the comparison below drops it.
        const Vec2 at = portScreenPoint(id);
        // A port whose point another port takes, or the minimap over it, is no spot there.
        if (portAt(at) != id || AtlanticeBattleUI::minimapTakes(at)) continue;
        // Follows the same precedence as tapPort: attack targets if there are any, else transport
        // ports if there are any, else every port.
        if (!canFight.empty() ? !mapContains(canFight, id) : !canTransport.empty() && !mapContains(canTransport, id)) continue;
        out.push_back({portList_[static_cast<std::size_t>(id)]->getName(), at});
    }
    return out;
}

void AtlanticeBattleScene::SetMapPositionByPort(int portId, bool isother) {
    auto* p = livePanel;
    if (!p) return;
    // The container returns to zero first so that portScreenPoint below measures the port with the
    // map unshifted. An unknown port leaves the map there.
    p->container->setPosition({0, 0});
    auto row = oceanBattleMapDataLib::getDataById(portId);
    if (!row) return;
    Vec2 s{static_cast<float>(row->posX), static_cast<float>(row->posY)};
    if (isother) {
        const auto size = mapScreenSize();
        s = p->portScreenPoint(portId) - Vec2{size.width / 2, size.height / 2};
    }
    const Vec2 c = p->clampMap(s);
    // The container moves opposite to the point being shown: a port at (300, 100) is centred by
    // placing the container at (-300, -100), as far as the clamp allows.
    p->container->setPosition({-c.x, -c.y});
}

std::optional<Vec2> AtlanticeBattleScene::getMapPoint() {
    if (!livePanel) return std::nullopt;
    return livePanel->container->getPosition();
}

void AtlanticeBattleScene::ResetMapPos(float x, float y) {
    if (livePanel) livePanel->container->setPosition({20 * x, 20 * y});
}

// ---- target modes ----

void AtlanticeBattleScene::updateCanFightPortList() {
    // Candidates are the neighbours of every passable port, then narrowed by holder, fire, route
    // and protection. JianDuiPanelPortId must already name the port the fleet leaves from.
    canFight.clear();
    auto& s = mapSys();
    const bool protect = s.protecting();
    for (const auto& port : s.data().ports()) {
        if (!s.passable(port.portid())) continue;
        for (int t : mapNearOf(port.portid())) {
            // A port may border several passable ones and must be listed only once.
            if (mapContains(canFight, t)) continue;
            // A port without a record has no holder or actions to check, but still has to pass the
            // route and protection tests.
            if (const auto* rec = s.getPortData(t)) {
                if (rec->owner() == AtlanticeBattleSystem::selfUid()) continue;
                if (const auto* holder = s.getMasterData(rec->owner()); holder && holder->ally()) continue;
                if (std::any_of(rec->actions().begin(), rec->actions().end(), [](const auto& a) { return a.type() == 3; }))
                    continue;
            }
            // Bordering a passable port is not enough: the route has to start at the fleet's own
            // port, so a target beside a holding that is cut off from it drops out.
            if (s.A_StartFunc(s.JianDuiPanelPortId, t, false) == sea::kUnreachable) continue;
            auto row = oceanBattleMapDataLib::getDataById(t);
            if (row && row->ifBig == 2 && protect) continue;
            canFight.push_back(t);
        }
    }
}

void AtlanticeBattleScene::updateCanTransPortList() {
    canTransport.clear();
    auto& s = mapSys();
    for (const auto& port : s.data().ports()) {
        // The route is asked from each own port towards JianDuiPanelPortId, so the list holds
        // possible starting ports, and the destination itself is left out.
        if (!s.isOwn(port.portid()) || port.portid() == s.JianDuiPanelPortId) continue;
        if (s.A_StartFunc(port.portid(), s.JianDuiPanelPortId, true) != sea::kUnreachable)
            canTransport.push_back(port.portid());
    }
}

void AtlanticeBattleScene::CleanCanFightportList() { canFight.clear(); }
void AtlanticeBattleScene::CleanCanTransportList() { canTransport.clear(); }
const std::vector<int>& AtlanticeBattleScene::getCanFightportList() { return canFight; }
const std::vector<int>& AtlanticeBattleScene::getCanTransportList() { return canTransport; }

void AtlanticeBattleScene::updateSelfActionPortList() {
    auto& s = mapSys();
    // Without a live scene the function returns before clearing, so the previous list stays as it
    // was.
    if (!livePanel) return;
    selfActions.clear();
    const std::string me = AtlanticeBattleSystem::selfUid();
    for (const auto& port : s.data().ports())
        for (const auto& a : port.actions())
            if (a.uid() == me && (a.type() == 1 || a.type() == 2)) selfActions.push_back({a, port.portid()});
    // Oldest first; the stable sort keeps actions with the same start time in the order of the
    // ports, so entries do not swap places between updates.
    std::stable_sort(selfActions.begin(), selfActions.end(),
                     [](const auto& a, const auto& b) { return a.data.starttime() < b.data.starttime(); });
}

const std::vector<OceanAction>& AtlanticeBattleScene::getSelfActionPortList() { return selfActions; }

int AtlanticeBattleScene::selectedPort() { return lastPointPortId; }

// ---- taps and buttons ----

void AtlanticeBattleScene::tapPort(int p) {
    auto& s = mapSys();
    // In a target mode a tap on an unlisted port does nothing: the mode stays on and no port is
    // selected.
    if (!canFight.empty()) {
        if (!mapContains(canFight, p)) return;
        auto [record, holder] = s.getPortMasterData(p);
        const long long now = mapRawNow();
        const std::time_t t = static_cast<std::time_t>(now);
        std::tm local{};
        localtime_r(&t, &local);
        // Attacking a held port between 0:00 and 7:59 asks for confirmation first; from 8:00, or
        // for an unheld port, the panel opens directly. The hour is the raw server time read in
        // the process's own time zone.
        if (holder && local.tm_hour < 8)
            GlobalSystem::alertNormal(scenekit::text("panel_AtlanticeRankPanel_com_12"), [p] { AtlanticeChuZhengPanel::open(p); });
        else
            AtlanticeChuZhengPanel::open(p);
        return;
    }
    if (!canTransport.empty()) {
        if (mapContains(canTransport, p)) AtlanticeYunShuPanel::open(p);
        return;
    }
    // A port with a battleinfoid longer than two opens its battle instead of being selected.
    // FightPortIDForPos makes the next map that is built start over this port.
    if (const auto* record = s.getPortData(p); record && record->battleinfoid().size() > 2) {
        s.BattleFightPortID = p;
        s.FightPortIDForPos = p;
        s.watchPortBattle(record->battleinfoid());
        return;
    }
    // Only recorded here; the refresh at the end of touchEnded follows, and refreshButtons places
    // the buttons and starts the flip.
    lastPointPortId = p;
    showButtonsPopIn = true;
}

void AtlanticeBattleScene::pressButton(int button) {
    auto& s = mapSys();
    // Copied because the selection is cleared below, and the confirmation callback must keep this
    // port even if another is selected meanwhile.
    const int q = lastPointPortId;
    if (q == 0) return;
    if (button == 1) {
        auto row = oceanBattleBaseDataLib::getDataById(1);
        const long long cost = row ? row->zhenCha : 0;
        GlobalSystem::alertNormal(scenekit::text("panel_AtlanticeJiCePanel_desc_7", {cost}), [q] {
            mapSys().ZhenCha(20, q);
        });
        return;
    }
    // Button 1 returned above with the selection intact, so its buttons stay while the prompt is
    // up. The others open something else and close them.
    lastPointPortId = 0;
    if (button == 2) {
        s.ACtionPortId = q;
        s.IsZhenCha = true;
        if (s.isAlly(q) && !s.isOwn(q)) {
            s.ZhenCha(32, q);
        } else {
            // The loop runs on to the end, so the last report listed for the port wins; with none,
            // nothing is sent. Operations 21 and 32 are both answered by opening the scouting
            // panel.
            const msg::NOceanBattlePortScout* last = nullptr;
            for (const auto& sc : s.data().scouts())
                if (sc.portid() == q) last = &sc;
            if (last) s.ChaKan(21, last->scoutinfoid());
        }
        return;
    }
    // Buttons 3 and 4 are shown only for own ports, but the port can change hands between drawing
    // and press, so ownership is checked again.
    if (!s.isOwn(q)) {
        scenekit::toast(scenekit::text("panel_ActivityAtlanticeBattle_wind_1"));
        return;
    }
    if (button == 3) {
        AtlanticePortPanel::open(q);
    } else {
        // The flag and the port are set before the request: the fleets' answer, operation 7 in
        // onOceanBattle, takes the flag and opens the panel for JianDuiPanelPortId.
        s.IsOpenJianDuiPanel = true;
        s.JianDuiPanelPortId = q;
        s.GetFleetsData();
    }
}

}  // namespace kh
