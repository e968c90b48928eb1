// The explorer's own cases (Explorer.h, ExplorerJudge.h): what it takes for
// a text a player cannot read, the form of its lists, a drag that brings a
// control past the screen's edge into reach, where it sees texts drawn over
// texts, how its thumb comes down on a control and a list's rows, and the
// world's first controls it must meet. Its walks of the worlds are
// ExplorerWalkTest.cpp.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include <httplib.h>

#include "../app/client/AppWorld.h"
#include "DevRun.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "Explorer.h"
#include "ExplorerJudge.h"
#include "app/base/MapSpots.h"
#include "app/base/SceneKit.h"
#include "app/campaign/screens/ActiveGamePanel.h"
#include "app/contests/screens/ArenaPanel.h"
#include "app/home/BaseUI.h"
#include "app/kit/List.h"
#include "engine/Button.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "app/campaign/screens/ShownCards.h"

using namespace kh;

namespace {

namespace inv = test::judge::invariant;

// From the home port, once it has settled, the combat hub by one of its
// buttons (the challenge's, or the fleet's, which opens it on the arena's side).
void openHub(test::AppWorld& world, const std::string& button) {
    ASSERT_TRUE(world.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 30)) << world.status();
    ASSERT_TRUE(world.runUntil([] { return test::settled(); }, 20)) << world.status();
    auto* home = BaseUIState::instance().screen;
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(test::touchNode(home->find("bottomRight", button)));
    ASSERT_TRUE(world.runUntil([] { return ActiveGamePanel::isOpen() && test::settled(); }, 10)) << world.status();
}

}  // namespace

TEST(ExplorerJudge, TellsTheTextsAPlayerCannotRead) {
    struct Case {
        const char* text;
        const char* invariant;  // nullptr: it reads
    };
    const Case cases[] = {
        // Keys: of a shipped table, or of a key's shape.
        {"battleResult_5", inv::kKey},
        {"battleResult_1", inv::kKey},
        {"  panel_ActivityAtlanticeBattle_wind_9 ", inv::kKey},
        {"ui_campBattle_optError4", inv::kKey},
        {"This battle is not open yet.", nullptr},
        {"Tidewatch", nullptr},
        {"Sea Wolf_", nullptr},
        {"UI_dianjianniu.mp3", nullptr},
        // Han characters on the English build.
        {"\xe6\x9b\xb4\xe6\x96\xb0\xe6\x9c\x89\xe5\xa5\x96", inv::kHan},
        {"Reward: \xe5\xa5\x96", inv::kHan},
        {"\xc3\xa9t\xc3\xa9", nullptr},
        // A number where a name belongs, a placeholder left in.
        {"0 x50", inv::kNameless},
        {"Got: 1005 x3", inv::kNameless},
        {"Gold x50", nullptr},
        {"Points today: #0#", inv::kNameless},
        {"%s joined", inv::kNameless},
        // Durations: over a year is a fault, a long one is not.
        {"Ends in 4038d 5h 6m 7s", inv::kDuration},
        {"Opens in 4038 days", inv::kDuration},
        {"96912:04:05", inv::kDuration},
        {"Ends in 300d 5h", nullptr},
        {"1257 days ago", nullptr},
        {"23:59:59", nullptr},
        {"5 diamonds", nullptr},
        // Epoch seconds where a time belongs; other long numbers read.
        {"Starts at 1690000000", inv::kEpoch},
        {"1699963800000", inv::kEpoch},
        {"Power 18200", nullptr},
        {"1,250,000", nullptr},
        {"9999999999", nullptr},
        {"", nullptr},
    };
    const auto& tables = test::judge::TextTables::shipped();
    ASSERT_TRUE(tables.keys.contains("battleResult_1")) << "the shipped text tables were not read";
    for (const auto& c : cases) {
        const auto got = test::judge::unreadable(c.text, tables, {});
        if (c.invariant == nullptr) EXPECT_FALSE(got.has_value()) << "\"" << c.text << "\" taken for " << got.value_or("");
        else EXPECT_EQ(got.value_or("(reads)"), c.invariant) << "\"" << c.text << "\"";
    }
    // A finding names a figure's text by its form: a clock that moves on is one finding.
    EXPECT_EQ(test::judge::shownAs(inv::kDuration, "Ends in 4038d 5h 6m 7s"), "Ends in Nd Nh Nm Ns");
    EXPECT_EQ(test::judge::shownAs(inv::kNameless, "Got: 0 x50\nand more"), "Got: N xN\\nand more");
    EXPECT_EQ(test::judge::shownAs(inv::kKey, " battleResult_5 "), "battleResult_5");
    // A prescribed literal text in Han characters reads.
    EXPECT_FALSE(test::judge::unreadable("\xe5\xa5\x96", tables, {"\xe5\xa5\x96"}).has_value());
}

// A tap on the top screen may close one beneath it (a tutorial's step closes
// the fleet under the ship screen): the screen that left is the one closed,
// and the one tapped, still on top, did not leave to come back.
TEST(ExplorerJudge, NamesTheScreenThatClosedNotTheOneTapped) {
    using Stack = std::vector<std::string>;
    struct Case {
        Stack before, after;
        const char* closed;
    };
    const Case cases[] = {
        {{"MarinePanel", "MarineShipPanel"}, {"MarineShipPanel"}, "MarinePanel"},
        {{"MarinePanel", "MarineShipPanel"}, {"MarinePanel"}, "MarineShipPanel"},
        {{"BagPanel"}, {}, "BagPanel"},
        {{"ShopPanel", "ShopPanel"}, {"ShopPanel"}, "ShopPanel"},
        {{"MarinePanel", "ShipChangePanel", "MarineShipPanel"}, {"MarinePanel", "MarineShipPanel"}, "ShipChangePanel"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(test::judge::closedScreen(c.before, c.after), c.closed)
            << c.before.size() << " screens to " << c.after.size() << ", the top " << c.before.back();
}

// Every line of the explorer's lists is of its form and names one screen and
// one control or text: no wildcard hides what a line claims.
TEST(ExplorerJudge, TheListsHoldOneClaimALine) {
    std::vector<std::string> problems;
    const auto known = test::judge::knownList(&problems);
    test::judge::inertList(&problems);
    test::judge::allowedHan(&problems);
    test::judge::meantOverlaps(&problems);
    for (const auto& p : problems) ADD_FAILURE() << "not of its list's form: " << p;
    const std::set<std::string> invariants = {inv::kKey, inv::kHan, inv::kNameless, inv::kDuration, inv::kEpoch,
                                              inv::kComesBack, inv::kNoWayOut, inv::kSilentWait, inv::kDeadEnd,
                                              inv::kNothing, inv::kStillWaiting, inv::kGuard, inv::kFirstNotMet,
                                              inv::kWrongRow, inv::kTextOverText, inv::kTextOffWindow,
                                              inv::kTextOffPanel, inv::kAfterLeaving, inv::kComesAgain,
                                              inv::kGainDiffers, inv::kPriceDiffers, inv::kDoneUnchanged,
                                              inv::kResultDiffers, inv::kNotRedrawn, inv::kPlaceholder,
                                              inv::kSampleName, inv::kCellCut};
    for (const auto& k : known) {
        EXPECT_TRUE(invariants.contains(k.invariant)) << "no such invariant: " << k.line;
        EXPECT_FALSE(k.worlds.empty()) << "no world: " << k.line;
        for (const auto& w : k.worlds) {
            const auto at = w.find('@');
            EXPECT_TRUE(std::filesystem::exists(test::sourceDir() + "/devserver/worlds/" + w.substr(0, at) + ".json"))
                << "no such world " << w << ": " << k.line;
        }
    }
}

// One result screen serves every kind of fight: the armada's Fight again
// rightly does nothing (the armada's fights start from its own screen), but
// the same button after a stage, an elite stage, the pirates, plunder or the
// world campaign starts a fight, and doing nothing there is a fault the walk
// reports.
TEST(ExplorerJudge, TheArmadasIdleFightAgainCoversNoOtherResult) {
    const auto inert = test::judge::inertList();
    struct Case {
        int battleType;
        bool inert;
    };
    const Case cases[] = {{14, true}, {1, false}, {2, false}, {4, false}, {8, false}, {40, false}};
    for (const auto& c : cases) {
        const test::Explorer::Record tap{"BattleOverPanel", "btn_fight", "nothing", "battle type " + std::to_string(c.battleType)};
        EXPECT_EQ(test::judge::isInert(inert, tap.screenWithCase(), tap.control), c.inert) << tap.screenWithCase();
    }
}

// The combat hub's cards run past the screen's right edge: the last open one is
// out of reach until a drag of the card row brings it in, and then a tap on
// it opens its mode's screen.
TEST(ExplorerE2e, ADragBringsTheHubCardPastTheScreensEdgeIntoReach) {
    test::DevRun run({"--quiet", "--player-level", "140"});
    auto& world = run.world;
    ASSERT_NO_FATAL_FAILURE(openHub(world, "btn_challenge/btn"));

    auto hub = ActiveGamePanel::panel();
    ASSERT_FALSE(hub->cards().empty());
    // The last card that opens its mode (a locked one only says why).
    const auto open = std::find_if(hub->cards().rbegin(), hub->cards().rend(), [](const ShownCard& c) { return !c.gate.locked; });
    ASSERT_NE(open, hub->cards().rend());
    const std::string last = open->card.key;
    auto* found = test::at(*hub, "cards/" + last + "/btn_card");
    ASSERT_NE(found, nullptr) << last;
    auto card = found->shared_from_this();
    EXPECT_FALSE(test::Explorer::withinReach(*card)) << "the last card lies past the screen's edge";
    test::Explorer explorer(world, run.control, {});
    ASSERT_TRUE(explorer.bringIntoReach(card)) << last;
    EXPECT_GT(explorer.drags(), 0);
    EXPECT_TRUE(ActiveGamePanel::isOpen()) << "the drag tapped nothing";
    const auto before = PanelStack::instance().Panel_Stack.size();
    ASSERT_TRUE(test::touchNode(card.get()));
    EXPECT_TRUE(world.runUntil([before] { return PanelStack::instance().Panel_Stack.size() > before ||
                                               !test::sceneIs("BaseScene", "BaseUI"); }, 10))
        << "the card " << last << " opened nothing";
}

// A card of no size of its own takes the touches over what it shows at the
// touch: the walk reaches it there, and aims where it is now, not where it
// stood when its handler was set (then over a wider picture, since hidden).
TEST(ExplorerE2e, ACardOfNoSizeIsReachedOverWhatItShowsNow) {
    test::DevRun run;
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    auto* scene = engine::Engine::current().director().getRunningScene();
    ASSERT_NE(scene, nullptr);
    auto card = engine::Node::create();
    card->setPosition(100, 100);
    const auto square = [&card](float x, float w) {
        auto n = engine::Sprite::create(engine::Size{w, 100});
        n->setAnchorPoint({0, 0});
        n->setPosition(x, 0);
        card->addChild(n);
        return n;
    };
    square(0, 100);
    auto wide = square(150, 300);
    scene->addChild(card, 10000);
    scenekit::onTap(*card, [](engine::Vec2, engine::Vec2) {});
    wide->setVisible(false);
    run.world.runUntil([] { return true; }, 1);
    EXPECT_TRUE(test::Explorer::withinReach(*card)) << "the card's shown picture is within reach";
    card->removeFromParent();
}

// A way out is what a player takes for one: the arena's close is named
// "clise" but shows the close icon, and the walk takes it as the screen's way
// out (it had called the arena a screen with no way out when its first tap
// on the close came as a late answer reopened the arena). The hub's close,
// named for its corner, is one too; a tab is none.
TEST(ExplorerE2e, TheCloseIconIsAWayOutWhateverTheButtonIsNamed) {
    test::DevRun run({"--quiet", "--player-level", "20"});
    auto& world = run.world;
    ASSERT_NO_FATAL_FAILURE(openHub(world, "btn_ship/btn"));
    ASSERT_TRUE(test::touchNode(test::at(*ActiveGamePanel::panel(), "cards/arena/btn_card")));
    ASSERT_TRUE(world.runUntil([] { return ArenaPanel::isOpen() && test::settled(); }, 10)) << world.status();
    auto arena = ArenaPanel::panel();

    struct Case {
        const BasePanel* screen;
        const char* path;
        bool leaves;
    };
    const Case cases[] = {
        {arena.get(), "clise", true},
        {arena.get(), "top/btn_2/btn", false},
        {ActiveGamePanel::panel().get(), "topRight", true},
    };
    for (const auto& c : cases) {
        auto* control = test::at(*c.screen, c.path);
        ASSERT_NE(control, nullptr) << c.path;
        EXPECT_EQ(test::Explorer::leavesItsScreen(*control, c.path), c.leaves) << c.path;
    }
}

namespace {

// A fixture drawn over the home port: what the explorer's eye and thumb are
// shown, on the scene shown, above its controls.
engine::Node& fixture() {
    auto* scene = engine::Engine::current().director().getRunningScene();
    auto node = engine::Node::create();
    node->setName("fixture");
    node->setLocalZOrder(10000);
    scene->addChild(node);
    return *node;
}
std::shared_ptr<engine::Label> label(engine::Node& on, const std::string& name, const std::string& text, engine::Vec2 at,
                                     float width = 0) {
    auto l = engine::Label::create(text, "", 20, {width, 0});
    l->setName(name);
    l->setAnchorPoint({0, 0.5f});
    l->setPosition(at);
    on.addChild(l);
    return l;
}
// The home port shown, its replies in.
bool homeSettled(test::AppWorld& world) {
    return world.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") && test::settled(); }, 30);
}
std::shared_ptr<engine::Button> button(engine::Node& on, const std::string& name, engine::Size size, engine::Vec2 at) {
    auto b = engine::Button::create("", "");
    b->setName(name);
    b->setContentSize(size);
    b->setPosition(at);
    on.addChild(b);
    return b;
}
std::shared_ptr<engine::Node> namedChild(engine::Node& on, const std::string& name) {
    auto n = engine::Node::create();
    n->setName(name);
    on.addChild(n);
    return n;
}
bool found(const test::Explorer& e, const std::string& invariant, const std::string& what) {
    return std::any_of(e.findings().begin(), e.findings().end(),
                       [&](const test::Explorer::Finding& f) { return f.invariant == invariant && f.what == what; });
}

}  // namespace

// The eye: two texts drawn over each other are a finding, apart they are
// none, nor is one under a picture drawn over it; a line the window's edge
// cuts is one, a line wholly past the window (a bar waiting to slide in)
// none.
TEST(ExplorerE2e, TheEyeSeesTextsOverTextsAndTextsTheWindowCuts) {
    test::DevRun run({"--quiet", "--player-level", "20"});
    auto& world = run.world;
    ASSERT_TRUE(world.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") && test::settled(); }, 30)) << world.status();
    auto& on = fixture();
    struct Case {
        const char* what;
        engine::Vec2 b;           // where the second label begins, the first at (300, 300)
        bool picture;             // a picture drawn between the two, over the first
        bool over;                // a finding of text over text
    };
    const Case cases[] = {
        {"one over the other", {310, 302}, false, true},
        {"side by side", {460, 300}, false, false},
        {"a line below, its box just touching", {300, 276}, false, false},
        {"the first under a picture", {310, 302}, true, false},
    };
    for (const auto& c : cases) {
        on.removeAllChildren();
        label(on, "a", "Harbour master", {300, 300});
        if (c.picture) {
            auto plate = engine::Sprite::create(engine::Size{300, 80});
            plate->setPosition(400, 300);
            on.addChild(plate);
        }
        label(on, "b", "Evening tide", c.b);
        world.advance(0.1);
        test::Explorer eye(world, run.control, {});
        eye.judgeTexts();
        EXPECT_EQ(found(eye, inv::kTextOverText, "fixture/a & fixture/b"), c.over) << c.what;
    }
    on.removeAllChildren();
    label(on, "cut", "Ends in 3 days", {1100, 300});
    label(on, "past", "Waiting above", {300, 700});
    world.advance(0.1);
    test::Explorer eye(world, run.control, {});
    eye.judgeTexts();
    EXPECT_TRUE(found(eye, inv::kTextOffWindow, "fixture/cut")) << "a line the window's right edge cuts";
    EXPECT_FALSE(found(eye, inv::kTextOffWindow, "fixture/past")) << "a line wholly above the window";
}

// The thumb: a push control is touched at points drawn inside its box, not
// at its centre alone; a tap on a row's control that a list runs for another
// row of the list is a finding, for its own row none.
TEST(ExplorerE2e, TheThumbTouchesAllOverTheBoxAndChecksTheRowActedOn) {
    test::DevRun run({"--quiet", "--player-level", "20"});
    auto& world = run.world;
    ASSERT_TRUE(homeSettled(world)) << world.status();
    auto& on = fixture();
    auto list = namedChild(on, "list");
    // Two rows; the second's button runs the first row's action (the fault),
    // the first's its own.
    std::vector<std::shared_ptr<engine::Node>> rows;
    std::vector<std::shared_ptr<engine::Button>> buttons;
    for (int r = 0; r < 2; ++r) {
        auto row = engine::Node::create();
        row->setName("row_" + std::to_string(r + 1));
        row->setContentSize({300, 80});
        row->setPosition(400, 300 - 100.0f * r);
        list->addChild(row);
        auto b = button(*row, "btn", {200, 60}, {150, 40});
        rows.push_back(row);
        buttons.push_back(b);
    }
    engine::Node* first = rows[0].get();
    for (auto& b : buttons) b->addEventListener([first](engine::Button&, engine::Button::Event e) {
        if (e == engine::Button::Event::Click) countRowActedOn(*first);
    });
    world.advance(0.1);
    test::Explorer thumb(world, run.control, {});
    const auto box = buttons[0]->getBoundingBox();
    std::set<std::pair<int, int>> points;
    for (int t = 0; t < 4; ++t) {
        const auto at = thumb.tapControl(buttons[0]);
        const auto world0 = rows[0]->convertToWorldSpace(box.origin);
        EXPECT_TRUE(engine::Rect(world0.x, world0.y, box.size.width, box.size.height).containsPoint(at)) << at.x << "," << at.y;
        points.insert({static_cast<int>(at.x), static_cast<int>(at.y)});
    }
    EXPECT_GT(points.size(), 1u) << "every tap came down on one point";
    EXPECT_FALSE(found(thumb, inv::kWrongRow, "fixture/list/row_1/btn")) << "the row tapped was the row acted on";
    thumb.tapControl(buttons[1]);
    EXPECT_TRUE(found(thumb, inv::kWrongRow, "fixture/list/row_2/btn")) << "the second row's tap ran the first's action";
}

// A map that picks its spot by the tap's point and shows its own buttons
// beside the spot chosen: a tap that shows them, or brings them beside
// another spot, changed the screen, though the nodes shown and their words
// stay the same; a tap on the spot already chosen did nothing. The buttons
// shown are controls within reach, and a tap on one reaches its handler.
TEST(ExplorerE2e, AMapsButtonsShownBesideTheSpotTappedAreAChangeAndControls) {
    test::DevRun run({"--quiet", "--player-level", "20"});
    auto& world = run.world;
    ASSERT_TRUE(homeSettled(world)) << world.status();
    auto& on = fixture();
    // The map alone on the screen: the home port's clocks and chat, which
    // change by themselves, hidden under it.
    std::vector<engine::Node*> hidden;
    for (const auto& c : on.getParent()->getChildren())
        if (c.get() != &on && c->isVisible()) {
            c->setVisible(false);
            hidden.push_back(c.get());
        }
    auto sea = namedChild(on, "sea");
    auto buttons = namedChild(*sea, "buttons");
    buttons->setVisible(false);
    int pressed = 0;
    auto fleets = button(*buttons, "btn_fleets", {120, 50}, {0, 80});
    fleets->addEventListener([&pressed](engine::Button&, engine::Button::Event e) {
        if (e == engine::Button::Event::Click) ++pressed;
    });
    const std::vector<scenekit::MapSpot> spots = {{"port_1", {300, 300}}, {"port_2", {800, 300}}};
    engine::TouchListener map;
    map.hitTest = false;
    map.onBegan = [](const engine::Touch&) { return true; };
    map.onEnded = [spots, b = buttons.get()](const engine::Touch& t) {
        for (const auto& spot : spots)
            if (std::hypot(spot.at.x - t.location.x, spot.at.y - t.location.y) < 50) {
                b->setVisible(true);
                b->setPosition(spot.at);
            }
    };
    sea->addTouchListener(std::move(map));
    scenekit::listMapSpots(*sea, [spots] { return spots; });
    world.advance(0.1);

    test::Explorer walker(world, run.control, {});
    struct Case {
        const char* spot;
        const char* outcome;
    };
    const Case cases[] = {{"port_1", "changed"}, {"port_2", "changed"}, {"port_2", "nothing"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(walker.tapSpot(c.spot)) << c.spot << " is out of reach";
        EXPECT_EQ(walker.records().back().outcome, c.outcome) << c.spot;
    }
    EXPECT_TRUE(test::Explorer::withinReach(*fleets)) << "the button beside the spot chosen";
    walker.tapControl(fleets);
    EXPECT_EQ(pressed, 1);
    on.removeFromParent();
    for (auto* n : hidden) n->setVisible(true);
}

// A control a world names to tap first that the walk never has within reach
// fails the walk, naming it.
TEST(ExplorerE2e, AFirstControlTheWalkNeverMeetsFailsIt) {
    test::DevRun run({"--quiet", "--player-level", "20"});
    auto& world = run.world;
    ASSERT_TRUE(world.runUntil([] { return test::sceneIs("BaseScene", "BaseUI") && test::settled(); }, 30)) << world.status();
    test::Explorer::Options options;
    options.maxSteps = 3;
    options.first = {"BaseScene/BaseUI | bottomLeft/btn_bag/btn_bag"};
    test::Explorer walker(world, run.control, options);
    const auto failures = walker.walk();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].substr(0, failures[0].find(':')), "first-not-met | BaseScene/BaseUI | bottomLeft/btn_bag/btn_bag");
}

// A world names a list's row by what it reads: the row's control is its
// first control wherever the row stands, and no other row's is. A control
// named again is due again once every control named before it was tapped.
TEST(ExplorerE2e, AFirstControlNamedByItsRowsWordsIsThatRowsControlWhereverItStands) {
    test::DevRun run({"--quiet", "--player-level", "20"});
    auto& world = run.world;
    ASSERT_TRUE(homeSettled(world)) << world.status();
    auto& on = fixture();
    auto home = button(on, "btn_home", {100, 60}, {100, 600});
    auto list = namedChild(on, "list");
    std::vector<std::shared_ptr<engine::Button>> goes;
    std::vector<std::shared_ptr<engine::Label>> names;
    for (int r = 0; r < 3; ++r) {
        auto row = engine::Node::create();  // unnamed: "#0", "#1", "#2"
        row->setContentSize({500, 80});
        row->setPosition(300, 400 - 100.0f * r);
        list->addChild(row);
        names.push_back(label(*row, "txt_name", "", {10, 40}));
        goes.push_back(button(*row, "btn_go", {120, 60}, {400, 40}));
    }
    auto read = [&](std::vector<std::string> texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) names[i]->setString(texts[i]);
    };
    read({"Win 3 campaign battles", "Climb the stage tower", "Offshore exercise"});
    world.advance(0.1);

    const std::string here = "BaseScene/BaseUI";  // the home port, no screen over it
    const std::string homeKey = here + " | fixture/btn_home";
    const std::string tower = here + " | fixture/list/*/btn_go @ Climb the stage tower";
    test::Explorer::Options options;
    options.first = {homeKey, tower, homeKey};
    options.rows[tower] = {here + " | fixture/list/*/btn_go", "Climb the stage tower"};
    test::Explorer walker(world, run.control, options);

    EXPECT_EQ(walker.firstFor(home), homeKey);
    EXPECT_EQ(walker.firstFor(goes[1]), tower);
    EXPECT_EQ(walker.firstFor(goes[0]), std::nullopt) << "a row that reads other words";
    EXPECT_EQ(walker.firstFor(goes[2]), std::nullopt) << "a row that reads other words";
    // The rows move (the list sorted anew): the words follow the row.
    read({"Climb the stage tower", "Win 3 campaign battles", "Offshore exercise"});
    EXPECT_EQ(walker.firstFor(goes[0]), tower);
    EXPECT_EQ(walker.firstFor(goes[1]), std::nullopt);

    walker.tapControl(home);
    EXPECT_EQ(walker.firstFor(home), std::nullopt) << "named again, it waits for the row named before it";
    walker.tapControl(goes[0]);
    EXPECT_EQ(walker.firstFor(goes[0]), std::nullopt) << "the row's control was tapped";
    EXPECT_EQ(walker.firstFor(home), homeKey) << "every control named before it was tapped: due again";
    walker.tapControl(home);
    EXPECT_EQ(walker.firstFor(home), std::nullopt);
}
