// The ships, blueprints and parts families and the captains' all-upgrade,
// table-driven on messages in the
// text form a recording of the wire gives: which screens and controllers
// each reply calls, which toasts it shows, whether it ends the wait, and
// what it does to the lists (list replies replace, pushes amend, operation
// replies change no list).

#include "FleetWorld.h"
#include "app/base/CanUseSystem.h"
#include "app/fleet/AtlasSystem.h"
#include "app/models/FormationOptData.h"
#include "app/models/WarehouseOptData.h"
#include "app/models/PaperOptData.h"
#include "app/models/PartsOptData.h"
#include "app/fleet/screens/AtlasMainPanel.h"
#include "app/base/BagTenOpenPanel.h"
#include "app/fleet/screens/AtlasScreens.h"
#include "app/fleet/screens/ShipScreens.h"
#include "app/fleet/screens/ShipyardShipGet.h"
#include "app/fleet/screens/ShopSpyHavOnePanel.h"
#include "app/fleet/GearModules.h"
#include "app/ports/fleet/BlueprintDraw.h"
#include "app/ports/fleet/KeptAtlasNotices.h"
#include "platform/Places.h"
#include "engine/Pressable.h"

namespace kh::test {
namespace {

struct Case {
    const char* type;
    const char* text;
    std::vector<std::string> calls;   // the fakes' calls, in order (only these), named by the contract ("Home.*")
    std::vector<std::string> toasts;  // toast texts, in order
    bool endsWait;
    std::vector<std::string> plunder = {};  // what the contests' plunder was told, in order
    bool (*screens)() = nullptr;            // whether the screens after the reply are as it must leave them
};

void runCases(const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        FleetWorld w;
        w.setPlayer(30);
        w.loading().LoadingFrame_SetCallback_falg(1);
        w.loading().LoadingFrame_Show();
        w.clearSent();
        // What the models asked of the features while the player was set up is not the reply's.
        forgetModelNeedsCalls();
        ASSERT_TRUE(w.deliverText(c.type, c.text)) << c.type << " " << c.text;
        const auto expected = splitExpected(c.calls);
        EXPECT_EQ(w.tutorial->named(), expected.tutorial) << c.type << " " << c.text;
        EXPECT_EQ(w.home->named(), expected.home) << c.type << " " << c.text;
        EXPECT_EQ(w.campaign->named(), expected.campaign) << c.type << " " << c.text;
        EXPECT_EQ(modelNeedsCalls(), expected.models) << c.type << " " << c.text;
        EXPECT_EQ(ContestsFake::instance().calls, c.plunder) << c.type << " " << c.text;
        EXPECT_EQ(w.toasts(), c.toasts) << c.type << " " << c.text;
        EXPECT_EQ(w.loading().shown() == LoadingFrame::Kind::None, c.endsWait) << c.type << " " << c.text;
        if (c.screens) {
            EXPECT_TRUE(c.screens()) << c.type << " " << c.text;
        }
    }
}

TEST(ShipReplies, EachReplyCallsItsScreensShowsItsToastsAndEndsItsWait) {
    runCases({
        {"DseCreateShip", "res: 0", {"Tutorial.ShipBuildAnswered(0)"}, {"The ship was built"}, true},
        {"DseCreateShip", "res: 2", {"Tutorial.ShipBuildAnswered(2)"}, {"The dock is full"}, true},
        {"DseUpdateShip", "ships { id: 's-1' level: 3 }", {}, {}, false},
        {"DseRemouldShip", "res: 1", {}, {"Not enough blueprints to remould"}, true},
        {"DseUpgradeShip", "res: 0 alltactic: false", {}, {"The ship was upgraded"}, true},
        // Upgrading every fleet ship: the result dialog, and the hint when some ship can still rise.
        {"DseUpgradeShip", "res: 0 alltactic: true", {}, {}, true, {}, [] { return MarineAllUpgradeResultPanel::isOpen(); }},
        {"DseUpgradeShip", "res: 2 alltactic: true", {}, {"No ship in the fleet can be upgraded"}, true},
        {"DseUpgradeShip", "res: 3 alltactic: true", {}, {"Not enough gold"}, true},
        {"DseUpgradeShip", "res: 1 alltactic: true", {}, {"Failed (1)"}, true},
        {"DseRetireShip", "res: 1 type: 1", {}, {"A ship in the fleet cannot be retired"}, false},
        {"DseTrain", "res: 1 type: 2", {}, {"Not enough training items"}, false},
        {"DseTrainInherit", "res: 0", {}, {"The training was passed on"}, true},
        {"DseTrainInherit", "res: 5", {}, {"ERROR 5"}, true},
        {"DseRenameShip", "res: 0", {}, {"The name is changed."}, true},
        // The role's and the guild's renames share its texts (their own families end their waits).
        {"DseRenameRole", "res: 3", {}, {"That name is taken."}, false},
        {"DseRenameGuild", "res: 2", {}, {"Only the leader may rename the guild."}, false},
        {"DseShipLockOperation", "sucess: 1", {}, {"The lock could not be changed"}, true},
        {"DseUpgradeSkill", "res: 0 byauto: true", {"Tutorial.SkillUpgradeAnswered"}, {}, true, {}, [] { return SkillUpResultPanel::isOpen(); }},
        {"DseUpgradeSkill", "res: 1 restore: true", {"Tutorial.SkillUpgradeAnswered"}, {"The skill cannot be restored"}, true},
        {"DseUpgradeSkill", "res: 1", {"Tutorial.SkillUpgradeAnswered"}, {"Not enough skill items"}, true},
        // An automatic upgrade that failed shows its text and no result dialog.
        {"DseUpgradeSkill", "res: 2 byauto: true", {"Tutorial.SkillUpgradeAnswered"}, {"The skill is at its highest level"}, true, {},
         [] { return !SkillUpResultPanel::isOpen(); }},
        {"DseGetTactic", "tactic { captionid: 's-1' }", {}, {}, false},
        // A set ship is told, whatever the answer.
        {"DseSetSoldier", "res: 0", {"Tutorial.SoldierSetAnswered(0)"}, {}, false},
        // Placing, assisting, the line-up and the flagship: a refusal shows the
        // player nothing (the lists that follow show what the server kept).
        {"DseSetSoldier", "res: 2", {"Tutorial.SoldierSetAnswered(2)"}, {}, false},
        {"DseAssistShip", "ret: 1", {}, {}, true},
        {"DseSetTactic", "result: 0", {}, {}, false},
        {"DseSetTactic", "result: 1", {}, {}, false},
        {"DseSetCaption", "res: 1", {}, {}, false},
        {"DseSetCaption", "res: 0", {}, {}, false},
        {"DseAutoEquipSoldier", "res: 1", {}, {"Nothing to equip"}, false},
        {"DseShipFormationInfo", "data { id: 1 level: 2 } starlevel: 3 selectformation: 1", {}, {}, false},
        {"DseShipFormationChoose", "errorcode: 1", {}, {"Formation chosen"}, true},
        {"DseShipFormationChoose", "errorcode: 0", {}, {"The formation cannot be used"}, true},
        {"DseShipFormationChoose", "errorcode: 7", {}, {}, true},
        {"DseShipFormationLevelUp", "errorcode: -1", {}, {"The formation was upgraded"}, true},
        {"DseShipFormationLevelUp", "errorcode: 0", {}, {"The formation cannot be used"}, true},
        {"DseShipFormationLevelUp", "errorcode: 4", {}, {"The part has reached its highest level"}, true},
        {"DseShipFormationLevelUp", "errorcode: 9", {}, {}, true},
        {"DseShipFormationStarUp", "level: 4", {}, {}, false, {}, [] { return FormationUpgrade::isOpen(); }},
    });
}

TEST(ShipReplies, ListsReplacePushesAmendAndOperationRepliesChangeNoList) {
    FleetWorld w;
    auto& ships = ShipOptData::instance();
    w.deliverText("DseShipList", fleetworld::kShips);
    EXPECT_EQ(ships.getShipList().size(), 3u);
    w.deliverText("DseAddShip", "ship { id: 's-2001' shipid: 130100 level: 1 }");
    EXPECT_EQ(ships.getShipList().size(), 4u);
    w.deliverText("DseUpdateShip", "ships { id: 's-2001' shipid: 130100 level: 2 }");
    EXPECT_EQ(ships.getShipDataByServerId("s-2001")->level(), 2);
    w.deliverText("DseUpgradeShip", "id: 's-2001' res: 0");
    w.deliverText("DseRetireShip", "id: 's-1003' res: 0 type: 1");
    EXPECT_EQ(ships.getShipList().size(), 4u) << "operation replies change no list";
    w.deliverText("DseDelShip", "shipid: 's-1003'");
    EXPECT_EQ(ships.getShipList().size(), 3u);
    w.deliverText("DseShipList", "shiplist { id: 's-9' shipid: 110100 }");
    EXPECT_EQ(ships.getShipList().size(), 1u) << "a list replaces";
}

TEST(ShipReplies, FleetPositionsOneToFourteenAndTheRedDot) {
    struct Case {
        int records;       // records in the reply
        int filled;        // of which hold a ship
        int level;         // player level (poslevel 3 at 1-9, 4 at 10-19)
        std::size_t roster;
        bool redDot;
    };
    for (const auto& c : {Case{0, 0, 1, 0, true}, Case{14, 0, 10, 0, true}, Case{14, 4, 10, 4, false},
                          Case{16, 16, 10, 14, false}, Case{3, 2, 10, 2, true}}) {
        FleetWorld w;
        w.setPlayer(c.level);
        std::string ships, soldiers;
        for (int i = 1; i <= 16; ++i) ships += "shiplist { id: 's-" + std::to_string(i) + "' shipid: 110100 } ";
        for (int i = 1; i <= c.records; ++i)
            soldiers += "soldierlist { shipid: '" + (i <= c.filled ? "s-" + std::to_string(i) : std::string("0")) + "' } ";
        w.deliverText("DseShipList", ships);
        w.deliverText("DseSoldierList", soldiers + "captionid: 's-1'");
        EXPECT_EQ(ShipOptData::instance().getSoliderList().size(), c.roster) << c.records << "/" << c.filled;
        EXPECT_EQ(CanUseSystem::instance().getSoldierUseFlag(), c.redDot) << c.records << "/" << c.filled;
        const auto& pos = MarineSystem::instance().positions();
        EXPECT_EQ(pos[0], c.filled >= 1 ? "s-1" : "0");
        EXPECT_EQ(pos[13], c.filled >= 14 ? "s-14" : "0") << "position 14 is the last read";
    }
}

TEST(ShipReplies, TheLineupFillsEightBattleSlotsAndTwoReserves) {
    FleetWorld w;
    std::string ships, line;
    for (int i = 1; i <= 12; ++i) ships += "shiplist { id: 's-" + std::to_string(i) + "' shipid: 110100 } ";
    w.deliverText("DseShipList", ships);
    for (int i = 1; i <= 9; ++i) line += "shiplist { id: 's-" + std::to_string(i) + "' } ";
    w.deliverText("DseGetTactic", "tactic { " + line + "reserveshiplist { id: 's-10' } reserveshiplist { id: '0' } reserveshiplist { id: 's-12' } captionid: 's-2' }");
    const auto& slots = ShipOptData::instance().getActiveShipList();
    for (int i = 0; i < 8; ++i) EXPECT_NE(slots[i], nullptr) << i;
    EXPECT_EQ(slots[8]->id(), "s-10");
    EXPECT_EQ(slots[9], nullptr) << "an id of 0 empties the reserve slot; the third reserve is ignored";
    EXPECT_EQ(ShipOptData::instance().getOwnCaptionid(), "s-2");
    // A shorter line-up empties the rest.
    w.deliverText("DseGetTactic", "tactic { shiplist { id: 's-1' } }");
    EXPECT_EQ(slots[1], nullptr);
    EXPECT_EQ(slots[8], nullptr);
}

TEST(ShipReplies, TheBuildReplyClosesThePresentationAndGivesTheTouchesBack) {
    FleetWorld w;
    msg::ShipData shown;
    shown.set_shipid(130100);
    const auto& locks = SceneSystem::instance().lockOwners();
    ShipSystem::instance().OpenShipGet(shown);
    EXPECT_EQ(locks.count(ShipyardShipGet::kTouchOwner), 1u) << "touches are off while it shows";
    w.frame();
    w.frame();
    EXPECT_TRUE(ShipyardShipGet::isOpen());
    w.deliverText("DseCreateShip", "res: 0");
    EXPECT_FALSE(ShipyardShipGet::isOpen());
    EXPECT_TRUE(locks.empty());
    // A reply before the presentation was shown gives the touches back, and
    // the presentation does not come up after it.
    ShipSystem::instance().OpenShipGet(shown);
    w.deliverText("DseCreateShip", "res: 0");
    EXPECT_TRUE(locks.empty()) << "nothing left locked";
    w.frame();
    w.frame();
    EXPECT_FALSE(ShipyardShipGet::isOpen());
}

TEST(BlueprintReplies, EachReplyCallsItsScreensShowsItsToastsAndEndsItsWait) {
    runCases({
        {"DseChargePaper", "id: 1101 res: 1 count: 3", {}, {"Not enough gems"}, true},
        {"DseSalePaper", "res: 0", {}, {"The blueprints were sold"}, false},
        {"DsePaperLockOperation", "sucess: 0", {}, {"Done"}, true},
        {"DsePaperChange", "res: 2 mode: 1", {}, {"The blueprint could not be exchanged."}, true},
        {"DsePaperChange", "res: 0 mode: 1", {}, {"The blueprint was exchanged"}, true},
        {"DsePaperChange", "res: 0 mode: 3 changepaperleft: 4", {}, {}, true},
        {"DseOwnedPaper", "ownedpaper: [1101]", {}, {}, true},
        {"DseAddOwnedPaper", "paperID: 1101 newpower: 50", {}, {"New in the atlas: Nagato blueprint (power +50)"}, false},
        {"DseUsePaperPieceGift", "sucess: true", {}, {}, true},
        {"DseCaptainPaperAdd", "id: 999 fight: 5", {}, {"New captain in the atlas: 999 (power +5)"}, false},
        {"DseCollectionSuitOp", "op_type: 1 res: 2", {}, {"The collection set's level is too low"}, true},
        {"DseSpyData", "midprice: 200", {}, {}, true},
    });
}

TEST(BlueprintReplies, ConversionStoresItsCountAndAModeTwoSuccessAsksForItOnce) {
    FleetWorld w;
    w.clearSent();
    w.deliverText("DsePaperChange", "res: 0 mode: 3 changepaperleft: 4");
    EXPECT_EQ(ShipSystem::instance().PaperChangeDiscountTime, 4);
    w.deliverText("DsePaperChange", "res: 0 mode: 1");
    EXPECT_EQ(w.sentCount("DcePaperChange"), 0);
    w.deliverText("DsePaperChange", "res: 0 mode: 2");
    EXPECT_EQ(w.sentCount("DcePaperChange"), 1);
    w.deliverText("DsePaperChange", "res: 3 mode: 3 changepaperleft: 9");
    EXPECT_EQ(ShipSystem::instance().PaperChangeDiscountTime, 4) << "a failure keeps the count";
}

TEST(BlueprintReplies, ANewBlueprintDuringABattleWaitsAndIsNotMarkedForATenDraw) {
    FleetWorld w;
    // A ten draw is running: the blueprints that become owned until its result are marked new there.
    PaperSystem::instance().drawPapers(3, true);
    BattleFake::instance().answer("isStart", true);
    w.clearSent();
    w.deliverText("DseAddOwnedPaper", "paperID: 1201 newpower: 5");
    EXPECT_TRUE(w.toasts().empty());
    BattleFake::instance().answer("isStart", false);
    w.deliverText("DseAddOwnedPaper", "paperID: 1101 newpower: 6");
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{"New in the atlas: Kongo blueprint (power +5)",
                                                    "New in the atlas: Nagato blueprint (power +6)"}));
    // The shop's ten-draw result, as the shop opens it.
    places::open(ports::BlueprintDraw{.papers = {1201, 1101}, .ten = true, .kind = 3});
    auto p = ShopSpyHavTenForType3Panel::panel();
    ASSERT_NE(p, nullptr);
    const auto row = [&p](int i) {
        auto* l = p->layout->getNode("list")->getChildByName("paper_" + std::to_string(i));
        return l ? static_cast<engine::Label*>(l)->getString() : std::string();
    };
    EXPECT_EQ(row(1), "Kongo blueprint") << "owned during a battle: not marked";
    EXPECT_EQ(row(2), "Nagato blueprint  (new)") << "owned after it: marked new";
}

// The hundred draws' answer: drawn, the ten draw's screen reads the draw
// items the bag holds now and answers again; a refusal, or a draw of ten,
// leaves its count as it was.
TEST(BlueprintReplies, AHundredDrawnRedrawsTheTenDrawsCountOfDrawItems) {
    FleetWorld w;
    auto bag = [](int held) {
        msg::DsePropList list;
        auto* e = list.add_proplist();
        e->set_id(1007);
        e->set_count(held);
        WarehouseOptData::instance().processData(list.proplist());
    };
    bag(120);
    places::open(ports::BlueprintDraw{.papers = {1201}, .ten = true, .kind = 2, .drawItems = {1007, 1259}});
    auto p = ShopSpyHavTenForType3Panel::panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(FleetWorld::label(*p, "txt_dj"), "Draw items held: 120");
    const struct {
        const char* answer;
        const char* count;
    } cases[] = {
        {"id: 2 res: 3 hundred: true", "Draw items held: 120"},
        {"id: 2 res: 0 tencount: true paperlist: [1101]", "Draw items held: 120"},
        {"id: 2 res: 0 hundred: true paperlist: [1101]", "Draw items held: 20"},
    };
    bag(20);  // the bag as the server leaves it, told before the answer
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        ASSERT_TRUE(w.deliverText("DseSpy", c.answer));
        EXPECT_EQ(FleetWorld::label(*p, "txt_dj"), c.count);
        EXPECT_TRUE(dynamic_cast<engine::Pressable*>(FleetWorld::find(*p, "btn_hundred"))->isEnabled());
    }
}

TEST(BlueprintReplies, TheEndOfABattleShowsTheNoticesKeptWhileItRanOnce) {
    FleetWorld w;
    BattleFake::instance().answer("isStart", true);
    w.deliverText("DseAddOwnedPaper", "paperID: 1201 newpower: 5");
    EXPECT_TRUE(w.toasts().empty());
    places::open(ports::KeptAtlasNotices{.power = 42});
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{"New in the atlas: Kongo blueprint (power +5)"}));
    places::open(ports::KeptAtlasNotices{});
    EXPECT_EQ(w.toasts().size(), 1u) << "each kept notice shows once";
}

TEST(BlueprintReplies, NewAircraftAndMedalEntriesAreAnnouncedAndJoinTheirAtlasPages) {
    FleetWorld w;
    AtlasSystem::instance().OpenTuJianSocket(2);
    w.deliverText("DseOwnedPaper", "ownedpaper: 1101");
    ASSERT_TRUE(AtlasMainPanel::isOpen());
    w.deliverText("DseAddSoulOwnedPaper", "paperid: 987654 newpower: 3");
    w.deliverText("DseAirPlanePaperAdd", "id: 876543 fight: 4");
    EXPECT_EQ(w.toasts(), (std::vector<std::string>{"New medal in the atlas: 987654 (power +3)",
                                                    "New aircraft in the atlas: 876543 (power +4)"}));
    const auto& owned = *AtlasSystem::instance().owned;
    EXPECT_EQ(std::vector<int>(owned.ownedsoulpaper().begin(), owned.ownedsoulpaper().end()), std::vector<int>{987654});
    EXPECT_EQ(std::vector<int>(owned.ownedairplanepaper().begin(), owned.ownedairplanepaper().end()), std::vector<int>{876543});
    EXPECT_NE(AtlasMainPanel::panel()->layout->getNode("grid")->getChildByName("entry_1"), nullptr)
        << "the medal page lists the new entry";
}

// Upgrading every fitted precision part: the result dialog, and its text by
// whether a fitted part is still below the player's level.
TEST(ShipReplies, TheSeikoAllUpgradeOpensItsResultAndSaysWhetherAPartCanRise) {
    struct Case {
        const char* what;
        const char* pieces;  // the precision parts, fitted to the fleet's one ship
        const char* toast;
    };
    for (const auto& c : {Case{"no fleet: nothing can rise further", "", "All precision parts are at their highest level"},
                          Case{"a fitted part below the player's level", "list { id: 'k-1' seikoid: 1 upgradelevel: 1 }",
                               "The precision parts were upgraded; some can be upgraded further"}}) {
        FleetWorld w;
        w.setPlayer(30);
        if (*c.pieces != 0) {
            w.deliverText("DseShipList", "shiplist { id: 's-1' shipid: 110100 level: 30 }");
            w.deliverText("DseSeikoList", std::string("Seiko { ") + c.pieces + " }");
            w.deliverText("DseSoldierList", "soldierlist { shipid: 's-1' seikolist: ['k-1', '0', '0', '0'] }");
        }
        w.clearSent();
        ASSERT_TRUE(w.deliverText("DseUpgradeSeiko", "res: 0 allseiko: true")) << c.what;
        EXPECT_TRUE(MarineAllUpgradeResultPanel::isOpen()) << c.what;
        EXPECT_EQ(w.toasts(), std::vector<std::string>{c.toast}) << c.what;
    }
}

// Training every fleet captain: the result dialog, and the hint while a
// fleet captain is below the player's limit.
TEST(CaptainReplies, TheCaptainsAllUpgradeOpensItsResultAndHintsWhileACaptainCanRise) {
    for (auto [level, hint] : {std::pair{1, true}, std::pair{999, false}}) {
        FleetWorld w;
        w.setPlayer(30);
        w.deliverText("DseShipList", "shiplist { id: 's-1' shipid: 110100 level: 30 }");
        w.deliverText("DseCaptainList", "captainlist { id: 101 upgradelevel: " + std::to_string(level) + " }");
        w.deliverText("DseSoldierList", "soldierlist { shipid: 's-1' captainid: 101 }");
        w.clearSent();
        ASSERT_TRUE(w.deliverText("DseUpgradeCaptain", "res: 0 alltactic: true"));
        EXPECT_TRUE(MarineAllUpgradeResultPanel::isOpen()) << level;
        EXPECT_EQ(w.toasts(), hint ? std::vector<std::string>{"Some ships can still be upgraded"} : std::vector<std::string>{})
            << level;
    }
}

// Upgrading every fleet ship: the hint follows the result dialog while a
// fleet ship is still below the player's level, counting the levels the
// answer says its ships reached whether the ships' update came before the
// answer or comes after it.
TEST(ShipReplies, TheShipsAllUpgradeHintsWhileAFleetShipIsBelowThePlayersLevel) {
    struct Case {
        const char* what;
        const char* held;     // the fleet's two ships as the client holds them
        const char* answer;   // the whole-fleet answer
        bool hint;
    };
    const char* before = "shiplist { id: 's-1' shipid: 110100 level: 12 } shiplist { id: 's-2' shipid: 120100 level: 11 }";
    const char* after = "shiplist { id: 's-1' shipid: 110100 level: 12 } shiplist { id: 's-2' shipid: 120100 level: 12 }";
    for (const auto& c : {
             Case{"the answer before the update: every ship reached the level", before,
                  "res: 0 alltactic: true sucids: ['s-2'] suclevels: [12] goldcost: '1000'", false},
             Case{"the update before the answer", after,
                  "res: 0 alltactic: true sucids: ['s-2'] suclevels: [12] goldcost: '1000'", false},
             Case{"a ship the answer names is still below", before,
                  "res: 0 alltactic: true sucids: ['s-2'] suclevels: [11] goldcost: '1000'", true},
             Case{"a ship the answer does not name is below", before, "res: 0 alltactic: true goldcost: '0'", true},
         }) {
        FleetWorld w;
        w.setPlayer(12);
        w.deliverText("DseShipList", c.held);
        w.deliverText("DseSoldierList", "soldierlist { shipid: 's-1' } soldierlist { shipid: 's-2' }");
        w.clearSent();
        ASSERT_TRUE(w.deliverText("DseUpgradeShip", c.answer)) << c.what;
        EXPECT_TRUE(MarineAllUpgradeResultPanel::isOpen()) << c.what;
        EXPECT_EQ(w.toasts(), c.hint ? std::vector<std::string>{"Some ships can still be upgraded"} : std::vector<std::string>{})
            << c.what;
    }
}

TEST(PartReplies, EachReplyCallsItsScreensShowsItsToastsAndEndsItsWait) {
    runCases({
        {"DseEquipParts", "res: 0", {"Tutorial.PartFitted(false)"}, {"The part was fitted"}, false},
        // A refusal is followed by no alloy list: the fitting's frame ends with it.
        {"DseEquipParts", "res: 1", {}, {"The part cannot be fitted to this ship"}, true},
        {"DseUnEquipParts", "res: 0", {}, {"The part was taken off"}, false},
        {"DseUnEquipParts", "res: 1", {}, {"The part cannot be taken off"}, false},
        {"DseUpgradeParts", "res: 1 alltactic: false", {}, {"Not enough gold"}, true},
        {"DseUpgradeParts", "res: 1 alltactic: true", {}, {"Failed (1)"}, true},
        {"DseUpgradeParts", "res: 2 alltactic: true", {}, {"No part can be upgraded"}, true},
        // Every fitted part at three times the player's level: the result screen and no hint.
        {"DseUpgradeParts", "res: 0 alltactic: true", {}, {}, true, {}, [] { return MarineAllUpgradeResultPanel::isOpen(); }},
        {"DseRemouldParts", "res: 0", {"Tutorial.PartsRemouldAnswered(0)"},
         {"The part was remoulded"}, false},
        {"DsePartsOperation", "res: 0 optype: 0", {}, {"The part was revolved"}, false},
        {"DsePartsOperation", "res: 2 optype: 0", {}, {}, false},
        {"DsePartsOperation", "res: 0 optype: 1", {}, {}, false},
        {"DseDecomposeParts", "res: 1 partsidlist: ['p-1']", {}, {}, false},
        {"DsePartsLockOpt", "sucess: 0", {}, {"Done"}, true},
        // The plunder's own listener opens its screen on the pieces.
        {"DsePartPieceList", "partpiecelist { id: 1010101 count: 2 }", {}, {}, true},
    });
}

TEST(PartReplies, AFittingSuccessAsksForPartsAlloysAndPositionsAgain) {
    FleetWorld w;
    w.clearSent();
    w.deliverText("DseEquipParts", "res: 0");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DcePartsList", "DceAlloyPartsList", "DceSoldierList"}));
    w.clearSent();
    w.deliverText("DseEquipParts", "res: 5");
    EXPECT_TRUE(w.sent().empty());
}

TEST(PartReplies, ARemovedPartLeavesItsNeighbourToBeUpdated) {
    FleetWorld w;
    w.deliverText("DsePartsList", "parts { list { id: 'p-1' partsid: 10101 } list { id: 'p-2' partsid: 10102 } list { id: 'p-3' partsid: 10103 } }");
    w.deliverText("DseDelParts", "partsid: 'p-2'");
    w.deliverText("DseUpdateParts", "parts { id: 'p-3' partsid: 10103 upgradelevel: 9 }");
    auto& parts = PartsOptData::instance();
    EXPECT_EQ(parts.getPartsList().size(), 2u);
    EXPECT_EQ(parts.GetPartByServerId("p-3")->serverData.upgradelevel(), 9);
    EXPECT_EQ(parts.GetPartByServerId("p-1")->serverData.upgradelevel(), 0);
}

// The challenge tasks' rewards open the fleet's reward display (the task
// lists are the campaign's, whose own listener redraws them).
TEST(ProgressRewards, AChallengeTasksRewardsOpenTheRewardDisplayOnTheirItems) {
    FleetWorld w;
    ASSERT_TRUE(w.deliverText("DseChallengeTaskData",
                              "ret: 0 opcode: 2 droplist { droplist { type: 1 id: 1001 count: 2 } droplist { type: 3 count: 500 } }"));
    auto shown = BagTenOpenPanel::panel();
    ASSERT_NE(shown, nullptr) << "the rewards open the reward display";
    EXPECT_EQ(shown->kind, 10);
    EXPECT_EQ(shown->items, (std::vector<std::pair<std::string, int>>{{"Small Gold Pack", 2}, {"Gold", 500}}));
}

}  // namespace
}  // namespace kh::test
