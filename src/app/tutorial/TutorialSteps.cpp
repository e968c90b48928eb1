#include "app/tutorial/TutorialSteps.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>

#include "app/base/SceneSystem.h"
#include "app/kit/BasePanel.h"
#include "app/ports/activities/ActivityCalendar.h"
#include "app/ports/TutorialAnchorLookup.h"
#include "app/tutorial/TutorialMarks.h"
#include "app/tutorial/TutorialOverlay.h"
#include "app/tutorial/TutorialSystem.h"
#include "engine/ClippingNode.h"
#include "engine/Pressable.h"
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
    Shop,         // P 5 up over the touch window, width S.w - 10; B 2 right and 5 up, width B.w - 30
    Middle,       // height 295 at P; touch B's x and width from screen y 150, 295 high
    LimitButton,  // P 10 up, 80 x 70, touch the highlight
    LimitList,    // P 58 right and 50 down, 80 x 80, touch the highlight
    RewardBox,    // measured 10 above, S, touch B
    ReturnHome,   // measured 15 below, 80 x 50, touch B
    Pvp,          // S at P, touch B 95 x 95 from its origin
    Close50,      // 50 x 50 at P, touch B
    Up5Box95,     // P and B 5 up, touch 95 x 95 from B's origin
    Box95,        // touch 95 x 95 from B's origin
    Refinery,     // P 20 right and 20 up, 190 x 90, touch the highlight
    Right10Down5, // P and B 10 right and 5 down
    Middle300,    // centre y 300.95, height 295; touch from screen y 150, 295 high
    Tech,         // P 20 down, 200 x 100, touch the highlight
    Fixed70,      // 70 x 70 at P, touch B
    Piece,        // P and B 10 left and 15 up, 100 x 100
    Staff,        // the building picture's size at P, touch B
};

enum class Kind { Empty, Close, Standard, Dimmed, Rerun, End, TalkOnly };
enum class AnchorKind { None, Building, Screen, Top, Accessor };

struct Row {
    Kind kind = Kind::Empty;
    AnchorKind anchor = AnchorKind::None;
    std::vector<std::string> path;
    std::function<Node*()> accessor;
    Where where = Where::TopPanel;
    Adjust adjust = Adjust::None;
    bool skip = false;      // passes over the next counter (the next position in a branch)
    int building = kShipFactory;
    bool mark = true;       // hands its name to the marks
    std::string talk;       // talk key when not the function's name
    // A branch step whose control leads to nothing that moves the tutorial
    // (no screen of its own calls it): the use itself moves it on.
    bool movesOnUse = false;
    bool leadsHome = false;  // the return-to-home control of a branch
    std::function<void()> close;
    std::function<void()> before;
    std::function<void()> after;
};

Node* findBelow(Node* root, const std::string& name);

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
Row building(int id = kShipFactory, Adjust adjust = Adjust::Building) {
    Row r;
    r.kind = Kind::Standard;
    r.anchor = AnchorKind::Building;
    r.where = Where::CurrentScreen;
    r.adjust = adjust;
    r.building = id;
    return r;
}
// The end of a level branch, after an optional action.
Row ender(std::function<void()> action = nullptr) {
    Row r;
    r.kind = Kind::End;
    r.close = std::move(action);
    return r;
}
Row talkOnly(std::string key, std::function<void()> read) {
    Row r;
    r.kind = Kind::TalkOnly;
    r.talk = std::move(key);
    r.close = std::move(read);
    return r;
}
Row skipping(Row r) {
    r.skip = true;
    return r;
}
Row talking(Row r, std::string key) {
    r.talk = std::move(key);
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
Row used(Row r) {
    r.movesOnUse = true;
    return r;
}

// A control of another feature's screen, by the name its feature registered.
std::function<Node*()> anchorNamed(std::string name) {
    return [name = std::move(name)] { return ports::findTutorialAnchor(name); };
}
// An action a step runs on another feature's screen.
std::function<void()> actionNamed(std::string name, int which = 0) {
    return [name = std::move(name), which] { ports::runTutorialAnchor(name, which); };
}

const auto shipyardItem = anchorNamed("ShipyardPanel.getGuidestep");
const auto marineFirst = anchorNamed("MarinePanel.getTutorial_1");
const auto marineThird = anchorNamed("MarinePanel.getTutorial_3");
const auto lineupItem = anchorNamed("ShipChangePanel.getGuidestep");
const auto partsItem = anchorNamed("PartsChangePanel.getGuidestep");
const auto campaignIcon = anchorNamed("MainWorldCampaignScene.getGuidestep");
const auto stageFight = anchorNamed("MainWorldStageSelectNormalPanel.getGuidestep");
const auto rewardBox = anchorNamed("MainWorldCampaignUI.getGuidestep");
const auto returnHome = anchorNamed("MainWorldCampaignUI.getGuidestepClose");
const auto limitWarItem = anchorNamed("LimitWarPanel.getGuidestep");
const auto stageReward = anchorNamed("NormalStageRewardPanel.getGuidestep");
const auto stageRewardClose = anchorNamed("NormalStageRewardPanel.getGuidestepClose");
const auto shipyardSecond = anchorNamed("ShipyardPanel.getGuidestep_2");
const auto marineFourth = anchorNamed("MarinePanel.getTutorial_4");
const auto lineupSecond = anchorNamed("ShipChangePanel.getGuidestep_2");
const auto scienceUpgrade = anchorNamed("ScienceCenterPanel.getGuidestep");
const auto activityClaim = anchorNamed("ActivityPanel.getGuidestep");
const auto plunderFight = anchorNamed("PlunderFightPanel.getGuidestep");
const auto hubCard = anchorNamed("ActiveGamePanel.getGuidestep");
const auto arenaFight = anchorNamed("ArenaPanel.getGuidestep");
const auto limitList = anchorNamed("BaseUI.Getlimit_active_btn_list");

const auto closeShipyard = actionNamed("ShipyardPanel.onCloseBtnClicked");
const auto closeMarine = actionNamed("MarinePanel.close");
const auto closeShop = actionNamed("ShopPanel.onCloseBtnClicked");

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
    // The upgrade pointed at is the ship's own, whichever slot opened its screen.
    r["onStep37"].after = actionNamed("MarineShipPanel.focusShip");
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
    // The skill slot pointed at opens a ship that has a normal skill.
    r["onStep65"].after = actionNamed("MarinePanel.chooseShipWithSkill");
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
        TutorialSystem::instance().setPauseStep(1);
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
    // rest, arena and training
    r["onStep81"] = empty();
    r["onStep82"] = empty();
    r["onStep83"] = top({"topLeft"}, Adjust::SizeOfBox);
    r["onStep84"] = empty();
    r["onStep85"] = hud({"bottomRight", "btn_ship"}, Adjust::Pvp);
    r["onStep86"] = accessor(hubCard, panel);
    r["onStep87"] = accessor(arenaFight, panel);
    r["onStep88"] = empty();
    r["onStep89"] = empty();
    r["onStep90"] = top({"clise"}, Adjust::Close50);
    r["onStep91"] = hud(kMarine, Adjust::Up5);
    r["onStep91"].before = actionNamed("ActiveGamePanel.closePanelOnClick");
    r["onStep92"] = top({"middle"}, Adjust::Middle);
    r["onStep96"] = top({"btn_blue2"});
    r["onStep97"] = top({"btn_blue"});
    r["onStep98"] = top({"btn_red"});
    // level branches
    const auto topLeft = [] {
        Row r = top({"topLeft"}, Adjust::SizeOfBox);
        r.leadsHome = true;
        return r;
    };
    const auto activities = [](int page) { return actionNamed("ActivityPanel.showPanelByIndex", page); };
    const std::vector<std::string> kActivities = {"bottomRight", "btn_huodong"};
    const std::vector<std::string> kChallenge = {"bottomRight", "btn_challenge"};
    const std::vector<std::string> kPvp = {"bottomRight", "btn_ship"};
    // level 8
    r["lvl8_onStep01"] = empty();
    r["lvl8_onStep02"] = empty();
    r["lvl8_onStep03"] = topLeft();
    r["lvl8_onStep04"] = used(hud(kActivities, Adjust::Up5Box95));
    r["lvl8_onStep05"] = ender(activities(5));
    // level 9
    r["lvl9_onStep01"] = empty();
    r["lvl9_onStep02"] = empty();
    r["lvl9_onStep03"] = skipping(topLeft());
    r["lvl9_onStep04"] = empty();
    r["lvl9_onStep05"] = used(building(6, Adjust::Refinery));
    r["lvl9_onStep06"] = used(talking(top({"supply_node", "middle_up", "btn_normal_supply"}, Adjust::Right10Down5), "lvl9_onStep08"));
    r["lvl9_onStep07"] = used(talking(top({"btn_strong_supply"}), "lvl9_onStep06"));
    r["lvl9_onStep08"] = ender();
    // level 10
    r["lvl10_onStep01"] = empty();
    r["lvl10_onStep02"] = empty();
    r["lvl10_onStep03"] = topLeft();
    r["lvl10_onStep04"] = used(hud(kActivities, Adjust::Up5Box95));
    r["lvl10_onStep05"] = used(accessor(activityClaim, panel));
    r["lvl10_onStep05"].before = activities(6);
    r["lvl10_onStep06"] = empty();
    r["lvl10_onStep07"] = closer(actionNamed("ActivityPanel.ChangeSuccess"));
    r["lvl10_onStep08"] = building();
    r["lvl10_onStep09"] = accessor(shipyardSecond, panel);
    r["lvl10_onStep10"] = empty();
    r["lvl10_onStep11"] = closer(closeShipyard);
    r["lvl10_onStep12"] = hud(kMarine, Adjust::Up5);
    // The fleet's cells stand in a fixed grid (nothing scrolls them), so the
    // windows stay on the fourth cell where it is measured.
    r["lvl10_onStep13"] = accessor(marineFourth, panel);
    r["lvl10_onStep13"].before = actionNamed("MarinePanel.LeftPositionChange");
    r["lvl10_onStep14"] = accessor(lineupSecond, panel);
    r["lvl10_onStep15"] = empty();
    r["lvl10_onStep15"].kind = Kind::Rerun;
    // The fleet's ships as the ship upgrade points at them (the flagship,
    // whose picture opens its own screen and moves the branch on), then on
    // that screen its refit button and the refit's draw on the screen that
    // button opens (neither of these two screens moves the tutorial itself).
    r["lvl10_onStep16"] = top({"middle"}, Adjust::Middle300);
    r["lvl10_onStep17"] = used(top({"btn_red1"}));
    r["lvl10_onStep18"] = used(top({"btn_change"}));
    r["lvl10_onStep19"] = ender();
    // level 11
    r["lvl11_onStep01"] = empty();
    r["lvl11_onStep02"] = empty();
    r["lvl11_onStep03"] = topLeft();
    r["lvl11_onStep04"] = hud(kChallenge, Adjust::Box95);
    r["lvl11_onStep05"] = used(accessor(hubCard, panel));
    // The card is the ocean cruise: its first island, then on the island's
    // screen the fight against its pirate and, the island taken, the button
    // that sends a ship on a cruise.
    r["lvl11_onStep06"] = used(top({"island_1"}));
    r["lvl11_onStep07"] = used(top({"attack", "btn"}));
    r["lvl11_onStep08"] = empty();
    r["lvl11_onStep09"] = used(top({"green"}));
    r["lvl11_onStep10"] = ender();
    // level 12
    r["lvl12_onStep01"] = empty();
    r["lvl12_onStep02"] = empty();
    r["lvl12_onStep03"] = skipping(topLeft());
    r["lvl12_onStep04"] = empty();
    r["lvl12_onStep05"] = hud(kChallenge, Adjust::Box95);
    r["lvl12_onStep06"] = used(accessor(hubCard, panel));
    r["StepFinishLvl12"] = ender();
    r["StepFinishLvl8"] = ender();
    // level 13
    r["lvl13_onStep01"] = empty();
    r["lvl13_onStep02"] = empty();
    r["lvl13_onStep03"] = skipping(topLeft());
    r["lvl13_onStep04"] = empty();
    r["lvl13_onStep05"] = used(hud(kActivities, Adjust::Up5Box95));
    r["lvl13_onStep06"] = ender();
    // level 14
    r["lvl14_onStep01"] = empty();
    r["lvl14_onStep02"] = empty();
    r["lvl14_onStep03"] = skipping(topLeft());
    r["lvl14_onStep04"] = empty();
    r["lvl14_onStep05"] = used(building(3, Adjust::Tech));
    r["lvl14_onStep06"] = used(accessor(scienceUpgrade, panel));
    r["lvl14_onStep07"] = ender();
    // level 17
    r["lvl17_onStep01"] = empty();
    r["lvl17_onStep02"] = used(top({"btn_close"}));
    r["lvl17_onStep03"] = used(top({"topRight"}, Adjust::Fixed70));
    r["lvl17_onStep04"] = used(hud({"top", "btn_special"}, Adjust::None));
    r["lvl17_onStep05"] = talkOnly("lvl17_onStep05", [] {
        TutorialSystem::instance().runNamed("StepFinish_lvl17");
    });
    r["lvl17_onStep06"] = empty();
    r["lvl17_onStep07"] = empty();
    r["StepFinish_lvl17"] = ender();
    // level 18
    r["lvl18_onStep01"] = empty();
    r["lvl18_onStep02"] = empty();
    r["lvl18_onStep03"] = skipping(topLeft());
    r["lvl18_onStep04"] = empty();
    r["lvl18_onStep05"] = used(building(2, Adjust::Staff));
    r["lvl18_onStep06"] = ender();
    r["lvl18_onStep07"] = empty();
    // level 19
    r["lvl19_onStep01"] = empty();
    r["lvl19_onStep02"] = empty();
    r["lvl19_onStep03"] = skipping(topLeft());
    r["lvl19_onStep04"] = empty();
    r["lvl19_onStep05"] = hud(kPvp, Adjust::Up5Box95);
    r["lvl19_onStep06"] = used(accessor(hubCard, panel));
    r["lvl19_onStep07"] = used(top({"piece_kongjian", "piece_6"}, Adjust::Piece));
    r["lvl19_onStep09"] = used(accessor(plunderFight, panel));
    r["lvl19_onStep10"] = used(top({"item1Container"}));
    r["lvl19_onStep11"] = empty();
    r["lvl19_onStep12"] = used(top({"btn_hecheng"}));
    r["lvl19_onStep13"] = ender();
    r["lvl19_onStep14"] = empty();
    // level 20
    r["lvl20_onStep01"] = empty();
    r["lvl20_onStep02"] = empty();
    r["lvl20_onStep03"] = used(silent(top({"topRight"}, Adjust::Fixed70)));
    r["lvl20_onStep04"] = silent(talkOnly("lvl20_onStep05", [] {
        TutorialSystem::instance().runNamed("lvl20_onStep05");
    }));
    r["lvl20_onStep05"] = ender();
    r["lvl20_onStep06"] = empty();
    // level 25
    r["lvl25_onStep01"] = empty();
    r["lvl25_onStep02"] = used(top({"btn_close"}));
    r["lvl25_onStep03"] = skipping(topLeft());
    r["lvl25_onStep04"] = empty();
    r["lvl25_onStep05"] = hud(kPvp, Adjust::Box95);
    r["lvl25_onStep06"] = used(accessor(hubCard, panel));
    r["lvl25_onStep06"].before = [] {
        if (Node* hub = BasePanel::topPanelLayout())
            if (Node* row = findBelow(hub, "liteContainer")) row->setPositionX(-420);
    };
    r["lvl25_onStep07"] = ender();
    r["lvl25_onStep08"] = empty();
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
    if (!SceneSystem::instance().currentUI) return nullptr;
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
            w.width = m.s.width - 10;
            w.touch.origin = {m.b.origin.x + 2, m.b.origin.y + 5};
            w.touch.size.width = m.b.size.width - 30;
            // The drawn window stands over the touch window: measured from the
            // button's centre, 50 to the left would hang it off the button.
            w.centre = {w.touch.getMidX(), m.p.y + 5};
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
        case Adjust::Up5Box95:
            w.centre.y += 5;
            w.touch.origin.y += 5;
            w.touch.size = {95, 95};
            break;
        case Adjust::Box95: w.touch.size = {95, 95}; break;
        case Adjust::Refinery:
            w.centre = {m.p.x + 20, m.p.y + 20};
            w.width = 190;
            w.height = 90;
            touchIsWindow();
            break;
        case Adjust::Right10Down5:
            w.centre = {m.p.x + 10, m.p.y - 5};
            w.touch.origin = {m.b.origin.x + 10, m.b.origin.y - 5};
            break;
        case Adjust::Middle300:
            w.centre.y = 300.95f;
            w.height = 295;
            w.touch.origin.y = 150;
            w.touch.size.height = 295;
            break;
        case Adjust::Tech:
            w.centre.y -= 20;
            w.width = 200;
            w.height = 100;
            touchIsWindow();
            break;
        case Adjust::Fixed70:
            w.width = 70;
            w.height = 70;
            break;
        case Adjust::Piece:
            w.centre = {m.p.x - 10, m.p.y + 15};
            w.touch.origin = {m.b.origin.x - 10, m.b.origin.y + 15};
            w.width = 100;
            w.height = 100;
            break;
        case Adjust::Staff: break;  // the picture's size, set by the caller
    }
    return w;
}

Vec2 offsetOf(Adjust a) {
    if (a == Adjust::RewardBox) return {0, 10};
    if (a == Adjust::ReturnHome) return {0, -15};
    return {};
}

// The control a step's anchor stands for: the anchor when it is a button or
// a check box, else the first one below it (a group of a button and its
// caption); nullptr for an anchor that holds none (a building, a picture).
Node* pressableAt(Node* anchor) {
    if (!anchor) return nullptr;
    std::deque<Node*> queue{anchor};
    while (!queue.empty()) {
        Node* n = queue.front();
        queue.pop_front();
        if (dynamic_cast<engine::Pressable*>(n)) return n;
        for (const auto& c : n->getChildren()) queue.push_back(c.get());
    }
    return nullptr;
}

std::string currentSceneName() {
    const auto* scenes = SceneSystem::find();
    return scenes && scenes->currentScene ? scenes->currentScene->className() : std::string{};
}
bool inBattle() { return currentSceneName() == "BattleScene"; }
bool atHomePort() { return currentSceneName() == "BaseScene"; }

bool isBranchStep(const std::string& name) { return name.rfind("lvl", 0) == 0; }

void show(TutorialSystem& system, const std::string& name, const Row& row) {
    const bool branch = isBranchStep(name);
    // A step waiting for its control does its preparing action once.
    if (row.before && !system.retrying(name)) row.before();
    Node* anchor = nullptr;
    switch (row.anchor) {
        case AnchorKind::Building:
            anchor = ports::findTutorialAnchor("BaseScene.getBuildingList", row.building);
            break;
        case AnchorKind::Screen: anchor = TutorialSteps::findPath(currentScreen(), row.path); break;
        case AnchorKind::Top: anchor = TutorialSteps::findPath(BasePanel::topPanelLayout(), row.path); break;
        case AnchorKind::Accessor: anchor = row.accessor ? row.accessor() : nullptr; break;
        case AnchorKind::None: break;
    }
    const Where where = row.anchor == AnchorKind::Building ? Where::CurrentScreen : row.where;
    auto m = TutorialSteps::measure(anchor, offsetOf(row.adjust));
    // An activity bar's item is placed by its top-left point, its button 57.5
    // right of and 58 below it: the window's offsets count from that point,
    // not from the middle of what the item draws. A building's node stands
    // at the middle of its picture, where its window's offsets count from.
    if (m && (row.adjust == Adjust::LimitList || row.anchor == AnchorKind::Building) && anchor->getParent())
        m->p = anchor->getParent()->convertToWorldSpace(anchor->getPosition());
    // A branch's step on the home port is for the bare port: a screen over
    // it would stand between the player and the control.
    if (m && branch && where == Where::CurrentScreen && BasePanel::getPanelCount() > 0) m.reset();
    // A branch's way home is on the screen the player comes back to from the
    // levelling battle, not on the battle's result.
    if (branch && row.leadsHome && inBattle()) m.reset();
    if (!m) {
        if (branch && row.leadsHome && atHomePort()) {
            // The player is home already.
            if (row.skip) system.state().branch_index += 1;
            system.RunStep();
            return;
        }
        system.waitFor(name);
        return;
    }
    {
        std::shared_ptr<TutorialOverlay> overlay;
        if (row.kind == Kind::Dimmed) {
            overlay = TutorialOverlay::createDimmed(m->p, m->s, m->b);
        } else {
            Windows w = adjust(*m, row.adjust);
            if (row.adjust == Adjust::Staff)
                if (Node* picture = findBelow(anchor, "img")) {
                    w.width = picture->getContentSize().width;
                    w.height = picture->getContentSize().height;
                }
            overlay = TutorialOverlay::CreateClippingNode(w.centre, w.width, w.height, w.touch,
                                                          row.talk.empty() ? name : row.talk);
        }
        // The engine drops the overlay's touches before a restart ends the set.
        if (row.movesOnUse) overlay->onUse = [] { TutorialSystem::instance().controlUsed(); };
        // Only a touch on the control itself uses it: a touch the window lets
        // through beside a smaller button must not move the step on while the
        // button never acted.
        if (Node* control = pressableAt(anchor)) overlay->useArea = engine::drawnPart(*control, control->getCascadeBoundingBox());
        system.attach(overlay, where);
    }
    if (row.skip) {
        if (branch) system.state().branch_index += 1;
        else system.state().step += 1;
    }
    if (row.after) row.after();
    const std::string markKey = row.talk.empty() ? name : row.talk;
    if (row.mark) TutorialMarks::instance().WebMark(markKey);
}

void run(TutorialSystem& system, const std::string& name, const Row& row) {
    switch (row.kind) {
        case Kind::Empty: return;
        case Kind::Close:
            if (row.close) row.close();
            // The closed panel is gone: the next phase starts on the screen below.
            if (system.isRun()) system.RunStep();
            return;
        case Kind::Rerun: system.RunStep(); return;
        case Kind::End:
            if (row.close) row.close();
            system.endBranch();
            return;
        case Kind::TalkOnly: {
            auto overlay = TutorialOverlay::createFinalDialogue(row.talk, row.close);
            system.attach(overlay, Where::CurrentScreen);
            if (row.mark) TutorialMarks::instance().WebMark(name);
            return;
        }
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
    // Only the part of the control that is drawn takes its touches: a control
    // half out of its list's view is measured by its shown part, and one
    // wholly out of view is not on screen.
    const engine::Rect whole = node->getCascadeBoundingBox();
    m.b = engine::drawnPart(*node, whole);
    const bool clipped = m.b.size.width < whole.size.width || m.b.size.height < whole.size.height;
    if (clipped && (m.b.size.width <= 0 || m.b.size.height <= 0)) return std::nullopt;
    if (clipped) {
        m.s = m.b.size;
        m.p = {m.b.getMidX(), m.b.getMidY()};
    } else if (m.s.width <= 0 || m.s.height <= 0) {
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
    const bool limitWar = ports::ActivityCalendar::get().getLimitWarFlag();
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
            TutorialSystem::reportFinished();
        }
    }
    m.step = 82;
}

void TutorialSteps::StepFinish80(TutorialSystem& system) {
    system.RemovePanel();
    system.state().step = 82;
    TutorialMarks::instance().WebMark("onStep80");
}

void TutorialSteps::onStep99(TutorialSystem& system) {
    system.RemovePanel();
    system.state().step = TutorialManager::TutorialSteps;
    system.state().model = false;
    TutorialMarks::instance().WebMark("onStep99");
}

bool TutorialSteps::onHomePort(const std::string& step) {
    static const auto kRows = tutorial_steps::rows();
    auto it = kRows.find(step);
    if (it == kRows.end()) return false;
    const auto& row = it->second;
    return row.anchor == tutorial_steps::AnchorKind::Building ||
           (row.anchor == tutorial_steps::AnchorKind::Screen && row.where == Where::CurrentScreen);
}

void TutorialSteps::registerAll(TutorialSystem& system) {
    for (auto& [name, row] : tutorial_steps::rows()) {
        if (row.kind == tutorial_steps::Kind::Empty) system.emptySteps.insert(name);
        system.steps[name] = [&system, name = name, row = row] { tutorial_steps::run(system, name, row); };
    }
    system.steps["onStep80"] = [&system] { onStep80(system); };
    system.steps["onStep99"] = [&system] { onStep99(system); };
    system.steps["onStep80_13"] = [&system] {
        auto dialogue = TutorialOverlay::createFinalDialogue("onStep80_13", [&system] { StepFinish80(system); });
        system.attach(dialogue, Where::TopPanel);
    };
}

}  // namespace kh
