#include "app/tutorial/TutorialSteps.h"

#include <deque>
#include <functional>
#include <map>

#include "app/base/SceneSystem.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/kit/BasePanel.h"
#include "app/ports/Activities.h"
#include "app/ports/Campaign.h"
#include "app/ports/Fleet.h"
#include "app/ports/Home.h"
#include "app/ports/Services.h"
#include "app/tutorial/TutorialMarks.h"
#include "app/tutorial/TutorialOverlay.h"
#include "app/tutorial/TutorialSystem.h"
#include "platform/Log.h"

namespace kh {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using Where = TutorialSystem::Where;

namespace tutorial_steps {

constexpr int kShipFactory = 4;  // the shipyard building's id

// How a step turns the measure into its two windows.
enum class Adjust {
    None,         // highlight P and S, touch B
    Building,     // P 35 left and 10 up, 170 x 150, touch the highlight
    Up5,          // P and B 5 up
    Up5Left5,     // P and B 5 up and 5 left
    Fixed110x85,  // 110 x 85 at P, touch B
    SizeOfBox,    // highlight of B's size at P, touch B
    Shop,         // P 50 left and 5 up, width S.w - 10; B 2 right and 5 up, width B.w - 30
    Middle,       // height 295 at P; touch B's x and width from screen y 150, 295 high
    LimitButton,  // P 10 up, 80 x 70, touch the highlight
    LimitList,    // P 58 right and 50 down, 80 x 80, touch the highlight
    RewardBox,    // measured 10 above, S, touch B
    ReturnHome,   // measured 15 below, 80 x 50, touch B
    Pvp,          // S at P, touch B 95 x 95 from its origin
    Close50,      // 50 x 50 at P, touch B
};

enum class Kind { Empty, Close, Standard, Dimmed, Rerun };
enum class AnchorKind { None, Building, Screen, Top, Accessor };

struct Row {
    Kind kind = Kind::Empty;
    AnchorKind anchor = AnchorKind::None;
    std::vector<std::string> path;
    std::function<Node*()> accessor;
    Where where = Where::TopPanel;
    Adjust adjust = Adjust::None;
    bool skip = false;      // passes over the next counter
    bool mark = true;       // hands its name to the marks
    std::string talk;       // talk key when not the function's name
    std::function<void()> close;
    std::function<void()> after;
};

Row empty() { return {}; }
Row closer(std::function<void()> fn) {
    Row r;
    r.kind = Kind::Close;
    r.close = std::move(fn);
    return r;
}
Row hud(std::vector<std::string> path, Adjust adjust) {
    Row r;
    r.kind = Kind::Standard;
    r.anchor = AnchorKind::Screen;
    r.path = std::move(path);
    r.where = Where::CurrentScreen;
    r.adjust = adjust;
    return r;
}
Row top(std::vector<std::string> path, Adjust adjust = Adjust::None, bool skip = false) {
    Row r;
    r.kind = Kind::Standard;
    r.anchor = AnchorKind::Top;
    r.path = std::move(path);
    r.adjust = adjust;
    r.skip = skip;
    return r;
}
Row accessor(std::function<Node*()> fn, Where where, Adjust adjust = Adjust::None) {
    Row r;
    r.kind = Kind::Standard;
    r.anchor = AnchorKind::Accessor;
    r.accessor = std::move(fn);
    r.where = where;
    r.adjust = adjust;
    return r;
}
Row building() {
    Row r;
    r.kind = Kind::Standard;
    r.anchor = AnchorKind::Building;
    r.where = Where::CurrentScreen;
    r.adjust = Adjust::Building;
    return r;
}
Row dimmed(std::vector<std::string> path) {
    Row r = top(std::move(path));
    r.kind = Kind::Dimmed;
    return r;
}
Row silent(Row r) {
    r.mark = false;
    return r;
}

Node* shipyardItem() { return ports::fleet().ShipyardPanel.getGuidestep(); }
Node* marineFirst() { return ports::fleet().MarinePanelAnchors.getTutorial_1(); }
Node* marineThird() { return ports::fleet().MarinePanelAnchors.getTutorial_3(); }
Node* lineupItem() { return ports::fleet().ShipChangePanel.getGuidestep(); }
Node* partsItem() { return ports::fleet().PartsChangePanel.getGuidestep(); }
Node* campaignIcon() { return ports::campaign().MainWorldCampaignSceneAnchors.getGuidestep(); }
Node* stageFight() { return ports::campaign().MainWorldStageSelectNormalPanelAnchors.getGuidestep(); }
Node* rewardBox() { return ports::campaign().MainWorldCampaignUIAnchors.getGuidestep(); }
Node* returnHome() { return ports::campaign().MainWorldCampaignUIAnchors.getGuidestepClose(); }
Node* limitWarItem() { return ports::campaign().LimitWarPanelAnchors.getGuidestep(); }
Node* stageReward() { return ports::campaign().NormalStageRewardPanelAnchors.getGuidestep(); }
Node* stageRewardClose() { return ports::campaign().NormalStageRewardPanelAnchors.getGuidestepClose(); }
Node* limitList() { return ports::home().BaseUIAnchors.Getlimit_active_btn_list(); }

void closeShipyard() { ports::fleet().ShipyardPanel.onCloseBtnClicked(); }
void closeMarine() {
    if (ReplyPorts::exists()) ReplyPorts::instance().PlaneScreens.marineClose();
}
void closeShop() { ports::services().ShopPanelClose.onCloseBtnClicked(); }

const std::vector<std::string> kMarine = {"bottomRight", "btn_marine"};
const std::vector<std::string> kCampaign = {"bottomRight", "btn_campaign"};
const std::vector<std::string> kShop = {"bottomLeft", "btn_shop"};

// The rows by function name.
std::map<std::string, Row> rows() {
    const Where panel = Where::TopPanel, screen = Where::CurrentScreen;
    std::map<std::string, Row> r;
    // opening
    r["onStep01"] = building();
    r["onStep02"] = accessor(shipyardItem, panel);
    r["onStep03"] = empty();
    r["onStep04"] = closer(closeShipyard);
    r["onStep05"] = hud(kMarine, Adjust::Up5);
    r["onStep06"] = accessor(marineFirst, panel);
    r["onStep07"] = accessor(lineupItem, panel);
    r["onStep08"] = closer(closeMarine);
    r["onStep09"] = hud(kCampaign, Adjust::Up5Left5);
    r["onStep10"] = accessor(campaignIcon, screen, Adjust::Fixed110x85);
    r["onStep11"] = accessor(stageFight, panel);
    r["onStep12"] = empty();
    r["onStep13"] = empty();
    r["onStep14"] = top({"topLeft", "btn"}, Adjust::SizeOfBox, true);
    r["onStep15"] = empty();
    // scouting
    r["onStep16"] = hud(kShop, Adjust::Shop);
    r["onStep17"] = dimmed({"panel_spy", "panel_spy_zj"});
    r["onStep18"] = top({"panel_btn", "btn_1"});
    r["onStep19"] = closer(closeShop);
    // shipyard
    r["onStep20"] = building();
    r["onStep21"] = accessor(shipyardItem, panel);
    r["onStep22"] = empty();
    r["onStep23"] = closer(closeShipyard);
    // lineup
    r["onStep24"] = hud(kMarine, Adjust::Up5);
    r["onStep25"] = accessor(marineThird, panel);
    r["onStep26"] = accessor(lineupItem, panel);
    r["onStep27"] = closer(closeMarine);
    // campaign 1
    r["onStep28"] = hud(kCampaign, Adjust::Up5Left5);
    r["onStep29"] = accessor(campaignIcon, screen, Adjust::Fixed110x85);
    r["onStep30"] = accessor(stageFight, panel);
    r["onStep31"] = empty();
    r["onStep32"] = empty();
    r["onStep33"] = top({"topLeft"}, Adjust::SizeOfBox, true);
    r["onStep34"] = empty();
    // ship upgrade
    r["onStep35"] = hud(kMarine, Adjust::Up5);
    r["onStep36"] = top({"middle"}, Adjust::Middle);
    r["onStep37"] = top({"btn_red2"});
    r["onStep38"] = top({"btn_red"});
    r["onStep39"] = top({"back"}, Adjust::SizeOfBox);
    r["onStep40"] = empty();
    r["onStep41"] = empty();
    // campaign 2
    r["onStep42"] = hud(kCampaign, Adjust::Up5Left5);
    r["onStep43"] = accessor(campaignIcon, screen, Adjust::Fixed110x85);
    r["onStep44"] = accessor(stageFight, panel);
    r["onStep45"] = empty();
    r["onStep46"] = empty();
    r["onStep47"] = top({"topLeft", "btn"}, Adjust::SizeOfBox, true);
    r["onStep48"] = empty();
    // parts
    r["onStep49"] = hud(kMarine, Adjust::Up5);
    r["onStep50"] = top({"up", "weapon", "bg"});
    r["onStep51"] = accessor(partsItem, panel);
    r["onStep52"] = top({"up", "weapon", "bg"});
    r["onStep53"] = top({"btn_red2"}, Adjust::None, true);
    r["onStep54"] = empty();
    r["onStep55"] = top({"btn_red"});
    r["onStep56"] = top({"back"}, Adjust::SizeOfBox, true);
    r["onStep57"] = empty();
    // campaign 3
    r["onStep58"] = hud(kCampaign, Adjust::Up5Left5);
    r["onStep59"] = accessor(campaignIcon, screen, Adjust::Fixed110x85);
    r["onStep60"] = accessor(stageFight, panel);
    r["onStep61"] = empty();
    r["onStep62"] = top({"topLeft"}, Adjust::SizeOfBox, true);
    r["onStep63"] = empty();
    // skills
    r["onStep64"] = hud(kMarine, Adjust::Up5);
    r["onStep65"] = top({"bottom", "normal_skill", "bg"});
    r["onStep66"] = top({"btn_red"});
    r["onStep66_1"] = top({"btn_red"});
    r["onStep66_2"] = top({"btn_red"});
    r["onStep67"] = top({"back"}, Adjust::SizeOfBox);
    r["onStep68"] = empty();
    // campaign 4
    r["onStep69"] = hud(kCampaign, Adjust::Up5Left5);
    r["onStep70"] = accessor(campaignIcon, screen, Adjust::Fixed110x85);
    r["onStep71"] = accessor(stageFight, panel);
    r["onStep72"] = empty();
    r["onStep72"].kind = Kind::Rerun;
    r["onStep73"] = empty();
    r["onStep74"] = top({"topLeft"}, Adjust::SizeOfBox);
    r["onStep75"] = empty();
    // part refit
    r["onStep76"] = hud(kMarine, Adjust::Up5);
    r["onStep77"] = top({"up", "weapon", "bg"});
    r["onStep78"] = top({"btn_red1"});
    r["onStep79"] = top({"btn_red"});
    r["onStep79"].after = [] {
        if (TutorialSystem::exists()) TutorialSystem::instance().setPauseStep(1);
    };
    // the step-80 sub-sequence's own steps
    r["onStep80_1"] = top({"back"}, Adjust::SizeOfBox);
    r["onStep80_2"] = hud(kCampaign, Adjust::Up5Left5);
    r["onStep80_14"] = silent(accessor(campaignIcon, screen, Adjust::Fixed110x85));
    r["onStep80_3"] = accessor(stageFight, panel);
    r["onStep80_4"] = silent(hud({"topLeft", "btn_limt_active"}, Adjust::LimitButton));
    r["onStep80_5"] = silent(accessor(limitList, screen, Adjust::LimitList));
    r["onStep80_6"] = silent(accessor(limitWarItem, panel));
    r["onStep80_7"] = silent(accessor(rewardBox, screen, Adjust::RewardBox));
    r["onStep80_8"] = silent(accessor(stageReward, panel));
    r["onStep80_9"] = silent(accessor(stageRewardClose, panel, Adjust::ReturnHome));
    r["onStep80_10"] = silent(accessor(returnHome, screen, Adjust::ReturnHome));
    r["onStep80_11"] = silent(hud(kShop, Adjust::Shop));
    r["onStep80_12"] = silent(dimmed({"panel_spy", "panel_spy_gj"}));
    r["onStep81"] = empty();
    r["onStep82"] = empty();
    // the two steps outside the counter
    r["first_onStep01"] = silent(top({"btn_close"}));
    r["first_onStep01"].talk = "onStep13";
    r["first_onStep02"] = silent(hud({"topRight"}, Adjust::None));
    r["first_onStep02"].talk = "onStep15";
    return r;
}

// Breadth-first: the first descendant of that name.
Node* findBelow(Node* root, const std::string& name) {
    if (!root) return nullptr;
    std::deque<Node*> queue{root};
    while (!queue.empty()) {
        Node* n = queue.front();
        queue.pop_front();
        for (const auto& c : n->getChildren()) {
            if (c->getName() == name) return c.get();
            queue.push_back(c.get());
        }
    }
    return nullptr;
}

Node* currentScreen() {
    if (!SceneSystem::exists() || !SceneSystem::instance().currentUI) return nullptr;
    return SceneSystem::instance().currentUI->container.get();
}

struct Windows {
    Vec2 centre;
    float width = 0, height = 0;
    Rect touch;
};

Windows adjust(const TutorialSteps::Measure& m, Adjust a) {
    Windows w{m.p, m.s.width, m.s.height, m.b};
    auto touchIsWindow = [&w] {
        w.touch = Rect(w.centre.x - w.width / 2, w.centre.y - w.height / 2, w.width, w.height);
    };
    switch (a) {
        case Adjust::None: break;
        case Adjust::Building:
            w.centre = {m.p.x - 35, m.p.y + 10};
            w.width = 170;
            w.height = 150;
            touchIsWindow();
            break;
        case Adjust::Up5:
            w.centre.y += 5;
            w.touch.origin.y += 5;
            break;
        case Adjust::Up5Left5:
            w.centre = {m.p.x - 5, m.p.y + 5};
            w.touch.origin = {m.b.origin.x - 5, m.b.origin.y + 5};
            break;
        case Adjust::Fixed110x85:
            w.width = 110;
            w.height = 85;
            break;
        case Adjust::SizeOfBox:
            w.width = m.b.size.width;
            w.height = m.b.size.height;
            break;
        case Adjust::Shop:
            w.centre = {m.p.x - 50, m.p.y + 5};
            w.width = m.s.width - 10;
            w.touch.origin = {m.b.origin.x + 2, m.b.origin.y + 5};
            w.touch.size.width = m.b.size.width - 30;
            break;
        case Adjust::Middle:
            w.height = 295;
            w.touch.origin.y = 150;
            w.touch.size.height = 295;
            break;
        case Adjust::LimitButton:
            w.centre.y += 10;
            w.width = 80;
            w.height = 70;
            touchIsWindow();
            break;
        case Adjust::LimitList:
            w.centre = {m.p.x + 58, m.p.y - 50};
            w.width = 80;
            w.height = 80;
            touchIsWindow();
            break;
        case Adjust::RewardBox: break;  // measured 10 above
        case Adjust::ReturnHome:
            w.width = 80;
            w.height = 50;
            break;
        case Adjust::Pvp:
            w.touch.size = {95, 95};
            break;
        case Adjust::Close50:
            w.width = 50;
            w.height = 50;
            break;
    }
    return w;
}

Vec2 offsetOf(Adjust a) {
    if (a == Adjust::RewardBox) return {0, 10};
    if (a == Adjust::ReturnHome) return {0, -15};
    return {};
}

void show(TutorialSystem& system, const std::string& name, const Row& row) {
    Node* anchor = nullptr;
    switch (row.anchor) {
        case AnchorKind::Building:
            anchor = ports::Home::exists() ? ports::home().BaseSceneAnchors.getBuildingList(kShipFactory) : nullptr;
            break;
        case AnchorKind::Screen: anchor = TutorialSteps::findPath(currentScreen(), row.path); break;
        case AnchorKind::Top: anchor = TutorialSteps::findPath(BasePanel::topPanelLayout(), row.path); break;
        case AnchorKind::Accessor: anchor = row.accessor ? row.accessor() : nullptr; break;
        case AnchorKind::None: break;
    }
    const Where where = row.anchor == AnchorKind::Building ? Where::CurrentScreen : row.where;
    auto m = TutorialSteps::measure(anchor, offsetOf(row.adjust));
    if (!m) {
        platform::logWarning("tutorial: the control of " + name + " is not on screen");
    } else {
        std::shared_ptr<TutorialOverlay> overlay;
        if (row.kind == Kind::Dimmed) {
            overlay = TutorialOverlay::createDimmed(m->p, m->s, m->b);
        } else {
            const Windows w = adjust(*m, row.adjust);
            overlay = TutorialOverlay::CreateClippingNode(w.centre, w.width, w.height, w.touch,
                                                          row.talk.empty() ? name : row.talk);
        }
        system.attach(overlay, where);
    }
    if (row.skip) system.state().step += 1;
    if (row.after) row.after();
    if (row.mark && TutorialMarks::exists()) TutorialMarks::instance().WebMark(name);
}

void run(TutorialSystem& system, const std::string& name, const Row& row) {
    switch (row.kind) {
        case Kind::Empty: return;
        case Kind::Close:
            if (row.close) row.close();
            return;
        case Kind::Rerun: system.RunStep(); return;
        case Kind::Standard:
        case Kind::Dimmed: show(system, name, row); return;
    }
}

}  // namespace tutorial_steps

engine::Node* TutorialSteps::findPath(engine::Node* root, const std::vector<std::string>& path) {
    Node* at = root;
    for (const auto& name : path) {
        if (!at) return nullptr;
        Node* direct = at->getChildByName(name);
        at = direct ? direct : tutorial_steps::findBelow(at, name);
    }
    return at == root ? nullptr : at;
}

std::optional<TutorialSteps::Measure> TutorialSteps::measure(engine::Node* node, engine::Vec2 offset) {
    if (!node) return std::nullopt;
    for (Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return std::nullopt;
    Measure m;
    m.s = node->getContentSize();
    m.b = node->getCascadeBoundingBox();
    if (m.s.width <= 0 || m.s.height <= 0) {
        m.s = m.b.size;
        m.p = {m.b.getMidX(), m.b.getMidY()};
    } else {
        m.p = node->convertToWorldSpace({m.s.width / 2, m.s.height / 2});
    }
    if (Node* parent = node->getParent(); parent && (offset.x != 0 || offset.y != 0)) {
        const Vec2 at = node->getPosition();
        const Vec2 moved = parent->convertToWorldSpace(at + offset) - parent->convertToWorldSpace(at);
        m.p = m.p + moved;
    }
    return m;
}

void TutorialSteps::onStep80(TutorialSystem& system) {
    auto& m = system.state();
    m.step = 82;
    if (m.Tutorial_middle_pause_step == 0) {
        system.RemovePanel();
        m.step = 82;
        return;
    }
    m.Tutorial_middle_pause_step += 1;
    const int v = m.Tutorial_middle_pause_step;
    const bool limitWar = ports::Activities::exists() && ports::activities().ActivitySystemFlags.getLimitWarFlag();
    static const std::map<int, std::string> kLimitWarRoad = {
        {2, "onStep80_1"},  {3, "onStep80_4"},  {4, "onStep80_5"},  {5, "onStep80_6"},
        {7, "onStep80_3"},  {9, "onStep80_7"},  {10, "onStep80_8"}, {11, "onStep80_9"},
        {12, "onStep80_10"}, {13, "onStep80_11"}, {14, "onStep80_12"}, {15, "onStep80_13"}};
    static const std::map<int, std::string> kCampaignRoad = {
        {2, "onStep80_1"}, {3, "onStep80_2"},  {4, "onStep80_14"},  {5, "onStep80_3"},
        {7, "onStep80_7"}, {8, "onStep80_8"},  {9, "onStep80_9"},   {10, "onStep80_10"},
        {11, "onStep80_11"}, {12, "onStep80_12"}, {13, "onStep80_13"}};
    const auto& road = limitWar ? kLimitWarRoad : kCampaignRoad;
    if (auto it = road.find(v); it != road.end()) {
        system.runNamed(it->second);
        if (it->second == "onStep80_13") {
            m.Tutorial_middle_pause_step = 0;
            if (ports::Home::exists()) ports::home().SDKManager.FinishTutorial();
        }
    }
    m.step = 82;
}

void TutorialSteps::StepFinish80(TutorialSystem& system) {
    system.RemovePanel();
    system.state().step = 82;
    if (TutorialMarks::exists()) TutorialMarks::instance().WebMark("onStep80");
}

void TutorialSteps::registerAll(TutorialSystem& system) {
    for (auto& [name, row] : tutorial_steps::rows()) {
        system.steps[name] = [&system, name = name, row = row] { tutorial_steps::run(system, name, row); };
    }
    system.steps["onStep80"] = [&system] { onStep80(system); };
    system.steps["onStep80_13"] = [&system] {
        auto dialogue = TutorialOverlay::createFinalDialogue([&system] { StepFinish80(system); });
        system.attach(dialogue, Where::TopPanel);
    };
}

}  // namespace kh
