// The ship's own screen, opened from its fleet cell, under the guided
// tutorial: each of its views moves the tutorial on to the row that names the
// next control, the red button does what the shown view offers (the part's
// upgrade, its remould and the skill's upgrade as their checkpoints or
// requests, the training's result kept), and the way back ends a phase at the
// home port. With the tutorial off the way back returns to the fleet.

#include <algorithm>
#include <functional>
#include <optional>

#include "TutorialTestWorld.h"
#include "app/base/TutorialManager.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/PartsSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/MarineShipPanel.h"
#include "app/models/PartsOptData.h"
#include "equipment.pb.h"

using namespace kh;
using kh::test::TutorialTestWorld;
using kh::test::kTutorialShip;
using kh::test::addTutorialShip;
using Focus = MarineShipPanel::Focus;
using View = MarineShipPanel::View;

namespace {

constexpr const char* kPart = "p-7";
constexpr int kNormalSkill = 1001;

void addPart() {
    google::protobuf::RepeatedPtrField<msg::PartsData> list;
    auto* p = list.Add();
    p->set_id(kPart);
    p->set_partsid(1001);
    p->set_upgradelevel(1);
    PartsOptData::instance().processData(list);
}

// The request inside a checkpoint's combined frame, and the step it carries.
struct Checkpoint {
    std::string action;
    int step = 0;
};
std::optional<Checkpoint> checkpointOf(const test::BytesSink& bytes) {
    if (bytes.sent.size() != 1) return std::nullopt;
    msg::DceCombineProto m;
    if (!m.ParseFromString(bytes.sent[0].wire) || m.proto_list_size() != 2) return std::nullopt;
    msg::DceGuideStep step;
    if (!step.ParsePartialFromString(m.proto_list(1).substr(6))) return std::nullopt;
    // The inner frame starts with the action's two-byte id.
    const auto& inner = m.proto_list(0);
    const int id = (static_cast<unsigned char>(inner[0]) << 8) | static_cast<unsigned char>(inner[1]);
    auto* pkg = TutorialManager::instance().registry()->GetPkg(id);
    return Checkpoint{pkg ? pkg->GetDescriptor()->name() : "?", step.guidestep()};
}

struct WorldWithShip {
    explicit WorldWithShip(int stored, int normalSkill = kNormalSkill, int level = 15) {
        w.set.add<ShipSystem>();
        w.set.add<PartsSystem>();
        w.home(level, stored);
        addTutorialShip(normalSkill);
        addPart();
    }
    // The ship screen on top with the tutorial at a counter.
    std::shared_ptr<MarineShipPanel> at(int counter, Focus focus = Focus::Ship) {
        auto ship = MarineShipPanel::open(1, kTutorialShip, focus);
        if (!ship) return nullptr;
        if (focus == Focus::Weapon) {
            // Without the fleet's positions the fitted part is set by hand.
            ship->focus = Focus::Weapon;
            ship->partId = kPart;
            ship->fill();
        }
        w.state().model = true;
        w.state().step = counter;
        w.bytes->sent.clear();
        w.sink->sent.clear();
        return ship;
    }
    void press(MarineShipPanel& ship, const char* name) { TutorialTestWorld::click(ship.layout->findPath(name).get()); }
    int plain(const std::string& name) { return static_cast<int>(std::count(w.sink->sent.begin(), w.sink->sent.end(), name)); }
    TutorialTestWorld w;
};

}  // namespace

TEST(TutorialShipScreenSteps, EachViewMovesTheTutorialToTheRowThatNamesItsNextControl) {
    struct Case {
        const char* what;
        int stored;     // the stored guide step
        int counter;    // the counter before the player's touch
        Focus focus;    // what the screen looks at when it opens
        const char* button;
        View view;            // the view shown after it
        const char* next;     // the step shown after it
    };
    const Case cases[] = {
        {"ship upgrade view", 34, 37, Focus::Ship, "btn_red2", View::Upgrade, "onStep38"},
        // The part's upgrade view passes over the counter its step skipped.
        {"part upgrade view", 48, 54, Focus::Weapon, "btn_red2", View::Upgrade, "onStep55"},
        {"part remould view", 78, 81, Focus::Weapon, "btn_red1", View::Refit, "onStep79"},
        {"training view", 93, 96, Focus::Ship, "btn_blue2", View::Training, "onStep97"},
        {"skill slot", 64, 66, Focus::Ship, "bottom/normal_skill/bg", View::None, "onStep66"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorldWithShip s(c.stored);
        auto ship = s.at(c.counter, c.focus);
        ASSERT_NE(ship, nullptr);
        s.press(*ship, c.button);
        EXPECT_EQ(ship->view, c.view);
        EXPECT_EQ(s.w.lastShown(), c.next);
        EXPECT_NE(s.w.overlay(), nullptr) << "the next control is on screen";
    }
}

TEST(TutorialShipScreenSteps, TheRedButtonDoesWhatTheShownViewOffers) {
    struct Case {
        const char* what;
        int stored;
        Focus focus;
        std::function<void(WorldWithShip&, MarineShipPanel&)> view;  // the view the player opened
        const char* checkpoint;  // the action inside the combined request, or nullptr
        int step;                // its step
        const char* plain;       // else the ordinary request
    };
    const auto press = [](const char* button) {
        return [button](WorldWithShip& s, MarineShipPanel& ship) { s.press(ship, button); };
    };
    const Case cases[] = {
        {"ship level up", 34, Focus::Ship, press("btn_red2"), "DceUpgradeShip", 41, nullptr},
        {"ship level up past its phase", 60, Focus::Ship, press("btn_red2"), nullptr, 0, "DceUpgradeShip"},
        {"part upgrade, never a checkpoint", 48, Focus::Weapon, press("btn_red2"), nullptr, 0, "DceUpgradeParts"},
        {"part remould", 78, Focus::Weapon, press("btn_red1"), "DceRemouldParts", 82, nullptr},
        {"normal skill upgrade", 64, Focus::Ship, press("bottom/normal_skill/bg"), "DceUpgradeSkill", 65, nullptr},
        {"second skill upgrade", 65, Focus::Skill, [](WorldWithShip&, MarineShipPanel&) {}, "DceUpgradeSkill", 66, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorldWithShip s(c.stored);
        auto ship = s.at(70, c.focus);
        ASSERT_NE(ship, nullptr);
        c.view(s, *ship);
        s.w.bytes->sent.clear();
        s.w.sink->sent.clear();
        s.press(*ship, "btn_red");
        if (c.checkpoint) {
            auto cp = checkpointOf(*s.w.bytes);
            ASSERT_TRUE(cp);
            EXPECT_EQ(cp->action, c.checkpoint);
            EXPECT_EQ(cp->step, c.step);
        } else {
            EXPECT_TRUE(s.w.bytes->sent.empty());
            EXPECT_EQ(s.plain(c.plain), 1);
        }
    }
}

// A ship at the commander's level rises no higher, and its Level up sends
// nothing; the tutorial's upgrade still goes out as its checkpoint, as the
// upgrade phase waits on its answer.
TEST(TutorialShipScreenSteps, AShipAtTheCommandersLevelStillGoesOutAsTheUpgradesCheckpoint) {
    for (const int stored : {34, 60}) {
        SCOPED_TRACE(stored);
        WorldWithShip s(stored, kNormalSkill, /*level=*/12);
        test::loadShippedEnglish();
        auto ship = s.at(38);
        ASSERT_NE(ship, nullptr);
        s.press(*ship, "btn_red2");
        s.w.bytes->sent.clear();
        s.w.sink->sent.clear();
        s.press(*ship, "btn_red");
        if (stored == 34) {
            auto cp = checkpointOf(*s.w.bytes);
            ASSERT_TRUE(cp);
            EXPECT_EQ(cp->action, "DceUpgradeShip");
            EXPECT_EQ(cp->step, 41);
        } else {
            EXPECT_TRUE(s.w.bytes->sent.empty());
            EXPECT_EQ(s.plain("DceUpgradeShip"), 0);
            ASSERT_FALSE(s.w.toasts().empty());
            EXPECT_EQ(s.w.toasts().back(), test::english("panel_ship_upgrade_res_2"));
        }
    }
}

// The ship in the first position may have no skill when the tutorial's skill
// steps come: the red button says so and each of those steps moves on to the
// next, up to the way back, so that the player is not held on the screen.
TEST(TutorialShipScreenSteps, AShipWithoutASkillLetsTheSkillStepsMoveOn) {
    WorldWithShip s(64, /*normalSkill=*/0);
    test::loadShippedEnglish();
    auto ship = s.at(66, Focus::Skill);
    ASSERT_NE(ship, nullptr);
    s.w.tutorial().RunStep();
    ASSERT_EQ(s.w.lastShown(), "onStep66");
    for (const char* next : {"onStep66_1", "onStep66_2", "onStep67"}) {
        s.press(*ship, "btn_red");
        EXPECT_EQ(s.w.lastShown(), next);
        EXPECT_EQ(s.w.toasts().back(), test::english("panel_skill_none"));
    }
    EXPECT_TRUE(s.w.bytes->sent.empty());
    EXPECT_EQ(s.plain("DceUpgradeSkill"), 0);
}

TEST(TutorialShipScreenSteps, TheAnswersOfThePartsUpgradeAndTheTrainingLeadOn) {
    struct Case {
        const char* what;
        int counter;
        Focus focus;
        const char* view;
        std::function<void(int)> answer;
        const char* next;
        bool refusalLeadsOn;  // the step is stored with the request whatever its answer
    };
    const Case cases[] = {
        {"part upgraded", 55, Focus::Weapon, "btn_red2", MarineShipPanel::partUpgraded, "onStep56", false},
        {"ship trained", 97, Focus::Ship, "btn_blue2", MarineShipPanel::trained, "onStep98", false},
        {"ship upgraded", 38, Focus::Ship, "btn_red2", MarineShipPanel::shipUpgraded, "onStep39", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WorldWithShip s(30);
        auto ship = s.at(c.counter - 1, c.focus);
        ASSERT_NE(ship, nullptr);
        s.press(*ship, c.view);
        ASSERT_EQ(s.w.state().step, c.counter);
        c.answer(3);
        if (c.refusalLeadsOn) {
            EXPECT_EQ(s.w.lastShown(), c.next);
            continue;
        }
        EXPECT_EQ(s.w.state().step, c.counter) << "a refusal leaves the step where it is";
        c.answer(0);
        EXPECT_EQ(s.w.lastShown(), c.next);
    }
    // The ship upgrade's answer with the ship's screen gone (an upgrade from
    // another screen) moves nothing, though a control of the next step's name
    // stands on the screen on top.
    {
        WorldWithShip s(34);
        auto ship = s.at(37);
        ASSERT_NE(ship, nullptr);
        s.press(*ship, "btn_red2");
        ASSERT_EQ(s.w.lastShown(), "onStep38");
        MarineShipPanel::close();
        auto other = s.w.topPanelWith("back");
        ASSERT_NE(other, nullptr);
        MarineShipPanel::shipUpgraded(0);
        EXPECT_EQ(s.w.lastShown(), "onStep38");
    }
    // The training's result kept ends the tutorial.
    WorldWithShip s(93);
    auto ship = s.at(97);
    ASSERT_NE(ship, nullptr);
    s.press(*ship, "btn_blue2");
    ASSERT_EQ(s.w.lastShown(), "onStep98");
    s.press(*ship, "btn_red");
    EXPECT_EQ(s.w.lastShown(), "onStep99");
    EXPECT_FALSE(s.w.tutorial().isRun());
    EXPECT_EQ(s.w.overlay(), nullptr);
}

TEST(TutorialShipScreenSteps, TheWayBackEndsAPhaseAtTheHomePortWhileTheTutorialRuns) {
    struct Case {
        int stored;  // the checkpoint of the phase just done
        int pause;   // the sub-step counter (the refit arms the sub-sequence)
        const char* next;
    };
    for (const Case c : {Case{41, 0, "onStep42"}, Case{58, 0, "onStep58"}, Case{71, 0, "onStep69"}, Case{82, 2, "onStep80_2"}}) {
        SCOPED_TRACE(c.next);
        WorldWithShip s(c.stored);
        ASSERT_TRUE(MarinePanel::open());
        auto ship = s.at(c.stored - 1);
        ASSERT_NE(ship, nullptr);
        s.w.tutorial().setPauseStep(c.pause);
        s.press(*ship, "back");
        EXPECT_FALSE(MarineShipPanel::isOpen());
        EXPECT_FALSE(MarinePanel::isOpen());
        EXPECT_EQ(s.w.lastShown(), c.next);
        EXPECT_NE(s.w.overlay(), nullptr) << "the next phase points at the home port";
    }
}

// A level branch moves on from its own controls and from the home port's
// entry, never from the ship screen's way back, which no branch points at:
// there the way back only closes the ship screen.
TEST(TutorialShipScreenSteps, InALevelBranchTheWayBackOnlyClosesTheShipScreen) {
    struct Case {
        int stored;  // the main sequence's checkpoint (150: done)
        int branch, position;
    };
    for (const Case c : {Case{150, 1003, 15}, Case{150, 1012, 4}, Case{82, 1004, 3}}) {
        SCOPED_TRACE(std::to_string(c.branch) + " at " + std::to_string(c.position));
        WorldWithShip s(c.stored);
        ASSERT_TRUE(MarinePanel::open());
        auto ship = MarineShipPanel::open(1, kTutorialShip);
        ASSERT_NE(ship, nullptr);
        s.w.state().branch_type = c.branch;
        s.w.state().branch_index = c.position;
        ASSERT_TRUE(s.w.tutorial().isRun());
        const auto shown = s.w.tutorial().shown.size();
        s.press(*ship, "back");
        EXPECT_FALSE(MarineShipPanel::isOpen());
        EXPECT_TRUE(MarinePanel::isOpen()) << "the fleet screen beneath stays";
        EXPECT_EQ(s.w.state().branch_type, c.branch);
        EXPECT_EQ(s.w.state().branch_index, c.position) << "the branch stays where it was";
        EXPECT_EQ(s.w.tutorial().shown.size(), shown) << "no step is shown";
    }
}

TEST(TutorialShipScreenSteps, TheShipsPictureInItsFleetCellOpensItsScreen) {
    TutorialTestWorld w;
    w.home(15, 150);
    addTutorialShip();
    ASSERT_TRUE(MarinePanel::open());
    auto fleet = MarinePanel::panel();
    auto* cells = fleet->layout->getNode("positions");
    ASSERT_NE(cells, nullptr);
    w.state().model = true;
    w.state().step = 35;
    w.tutorial().RunStep();
    ASSERT_EQ(w.lastShown(), "onStep36");
    // An empty position has no picture to press.
    EXPECT_FALSE(cells->getChildByName("pos_2")->getChildByName("btn_ship")->isVisible());
    // MarineSystem keeps the line-up; without it the cells stay empty, so the
    // ship screen is reached through the cell's own handler on a placed ship.
    fleet->openShip(1, kTutorialShip);
    auto ship = MarineShipPanel::panel();
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->shipId, kTutorialShip);
    EXPECT_EQ(w.lastShown(), "onStep37");
    // With the tutorial over the way back returns to the fleet screen.
    w.state().model = false;
    TutorialTestWorld::click(ship->layout->findPath("back").get());
    EXPECT_EQ(MarineShipPanel::panel(), nullptr);
    EXPECT_NE(MarinePanel::panel(), nullptr);
}

// The skill steps show a ship that has a skill: the player may have put one
// without a skill in the first position, and its screen would offer nothing
// to upgrade. The step on the fleet's skill slot chooses the ship; outside
// the tutorial the chosen position stands.
TEST(TutorialShipScreenSteps, TheSkillStepsShowTheFirstShipThatHasASkill) {
    for (bool guided : {true, false}) {
        SCOPED_TRACE(guided ? "guided" : "after the tutorial");
        TutorialTestWorld w;
        w.home(15, 150);
        addTutorialShip(kNormalSkill);
        msg::ShipData plain;
        plain.set_id("s-plain");
        plain.set_shipid(130100);
        plain.set_name("Fubuki");
        plain.set_level(10);
        ShipOptData::instance().addShip(plain);
        msg::DseSoldierList lineUp;
        lineUp.add_soldierlist()->set_shipid("s-plain");
        lineUp.add_soldierlist()->set_shipid(kTutorialShip);
        MarineSystem::instance().setPositions(lineUp);
        ASSERT_TRUE(MarinePanel::open());
        w.state().model = guided;
        w.state().step = 65;
        w.tutorial().RunStep();
        EXPECT_EQ(w.lastShown(), guided ? "onStep65" : "");
        TutorialTestWorld::click(MarinePanel::panel()->layout->findPath("bottom/normal_skill/bg").get());
        auto ship = MarineShipPanel::panel();
        ASSERT_NE(ship, nullptr);
        EXPECT_EQ(ship->shipId, guided ? kTutorialShip : "s-plain");
        EXPECT_EQ(ship->pos, guided ? 2 : 1);
        EXPECT_EQ(MarinePanel::panel()->chosenPos, 1) << "the fleet screen keeps the position the player chose";
    }
}

TEST(TutorialShipScreenSteps, AShipNotInTheListHasNoScreenAndAPartFocusNeedsAFittedPart) {
    TutorialTestWorld w;
    w.home(15, 150);
    EXPECT_EQ(MarineShipPanel::open(1, kTutorialShip), nullptr);
    EXPECT_EQ(MarineShipPanel::open(1, ""), nullptr);
    addTutorialShip();
    auto ship = MarineShipPanel::open(1, kTutorialShip, Focus::Weapon);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->focus, Focus::Ship) << "no part is fitted to the first position";
    EXPECT_TRUE(ship->partId.empty());
}
