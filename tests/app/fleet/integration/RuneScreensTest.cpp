// The rune screens headless on their layouts: a ship's slots and levels read
// from its rune number, what the upgrade buttons send, the replies that close
// the upgrade dialog or leave it open under their toast, the gain of the
// ship's values rising whichever comes first (the upgraded record or the
// reply), and the ways in from the fleet screen and the dock.

#include "GearFleetWorld.h"
#include "RisingNumbers.h"
#include "app/fleet/MarineSystem.h"
#include "app/fleet/ShipSystem.h"
#include "app/kit/UiLayers.h"
#include "app/fleet/screens/DockPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/fleet/screens/FuWenPanel.h"
#include "app/fleet/screens/FuWenUpgradePanel.h"
#include "app/ports/Fleet.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

// Kongo (position 2) with runes at levels 3, 2, 1 and 0.
std::string kongo(int hp = 1500, int attack = 380, const std::string& runeid = "3020100") {
    // The rune number goes in as text, so a caller raises one slot by changing its digits:
    // "4020100" lifts only the first slot from 3 to 4. The result has no braces of its own;
    // callers wrap it as "shiplist { ... }" for the whole list or "ships { ... }" for a pushed
    // record.
    return "id: 's-1002' shipid: 120100 name: 'Kongo' level: 11 maxhp: " + std::to_string(hp) +
           " attack: " + std::to_string(attack) + " firedefence: 250 explosiondefence: 187 runeid: " + runeid;
}

// Fills the fleet every screen test starts from. ASSERT_TRUE needs a void function and on failure
// leaves only this helper, so the calling test still goes on.
void runeWorld(GearFleetWorld& w) {
    // Nagato's record has no runeid, which makes it the ship without runes; Kongo's has the
    // default one.
    ASSERT_TRUE(w.deliverText("DseShipList", "shiplist { id: 's-1001' shipid: 110100 name: 'Nagato' level: 12 maxhp: 1800 "
                                             "attack: 420 } shiplist { " + kongo() + " }"));
    // Positions follow the order of this list: s-1001 is at 1, s-1002 at 2, and 3 stays empty,
    // which the test of the ways in relies on.
    ASSERT_TRUE(w.deliverText("DseSoldierList", "soldierlist { shipid: 's-1001' } soldierlist { shipid: 's-1002' } "
                                                "captionid: 's-1001'"));
}

TEST(RuneScreens, AShipsRuneNumberHoldsTwoDigitsASlotTheFirstSlotHighest) {
    struct Case {
        long long runeid;
        FuWenPanel::Levels levels;
    };
    // Padded to eight digits, the number splits into pairs from the left: 3020100 is 03 02 01 00,
    // and 5 is 00 00 00 05, so a small number fills only the last slot. 99999999 is the largest
    // that four slots can hold.
    const Case cases[] = {
        {3020100, {3, 2, 1, 0}},
        {5, {0, 0, 0, 5}},
        {99999999, {99, 99, 99, 99}},
        {0, {0, 0, 0, 0}},
        {-3020100, {0, 0, 0, 0}},  // no runes rather than nonsense levels
    };
    for (const auto& c : cases) EXPECT_EQ(FuWenPanel::levelsOf(c.runeid), c.levels) << c.runeid;
}

TEST(RuneScreens, TheScreenShowsTheShipsSlotsAndValuesAndOnlyOpensOnAShipOfTheList) {
    GearFleetWorld w;
    runeWorld(w);
    w.clearSent();
    // An unknown ship gives a null panel and a toast, not an empty screen.
    EXPECT_EQ(FuWenPanel::open("s-9999"), nullptr);
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"This ship is not in your dock."});

    auto p = FuWenPanel::open("s-1002");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(GearFleetWorld::label(*p, "txt_ship"), "Kongo  Lv.11");
    EXPECT_EQ(GearFleetWorld::label(*p, "txt_value_1"), "Hit points 1500");
    EXPECT_EQ(GearFleetWorld::label(*p, "txt_value_4"), "Explosion defence 187");
    const char* levels[] = {"Lv.3", "Lv.2", "Lv.1", "Lv.0"};
    // Slots count from 1 in the layout and from 0 in the array, hence slot - 1.
    for (int slot = 1; slot <= 4; ++slot)
        EXPECT_EQ(GearFleetWorld::label(*p, "list/slot_" + std::to_string(slot) + "/txt_level"), levels[slot - 1]) << slot;
    EXPECT_EQ(GearFleetWorld::label(*p, "list/slot_2/txt_bonus"), "Raises the ship's attack.");
    // A second open on another ship shows that ship in the same screen.
    EXPECT_EQ(FuWenPanel::open("s-1001"), p);
    // Read through the old pointer, so the open screen itself must have been redrawn.
    EXPECT_EQ(GearFleetWorld::label(*p, "txt_ship"), "Nagato  Lv.12");
    EXPECT_EQ(GearFleetWorld::label(*p, "list/slot_1/txt_level"), "Lv.0") << "a ship without runes";
}

TEST(RuneScreens, ASingleUpgradeGoesThroughItsDialogWhichOnlyASuccessCloses) {
    struct Case {
        const char* reply;
        std::vector<std::string> toasts;
        bool dialogOpen;
    };
    const Case cases[] = {
        {"error: 0", {}, false},
        {"error: 5", {"Not enough gold."}, true},
        {"error: 8", {"Runes are not open to you yet."}, true},
        {"error: 9", {}, true},  // codes without a text show nothing
    };
    for (const auto& c : cases) {
        // Each reply gets a fresh world, because a refusal leaves its dialog open and would affect
        // the next case.
        GearFleetWorld w;
        runeWorld(w);
        auto p = FuWenPanel::open("s-1002");
        ASSERT_NE(p, nullptr);
        press(p, "list/slot_2/btn_up");
        auto dialog = FuWenUpgradePanel::panel();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(GearFleetWorld::label(*dialog, "txt_name"), "Gun rune");
        // Slot 2 of 3020100 is at level 2, so the dialog offers 3.
        EXPECT_EQ(GearFleetWorld::label(*dialog, "txt_level"), "Lv.2 -> Lv.3");
        w.clearSent();
        press(dialog, "btn_ok");
        EXPECT_EQ(w.sent(), std::vector<std::string>{"DceRunesUpgrade"});
        const auto& sent = w.map->GetPkg<msg::DceRunesUpgrade>();
        EXPECT_EQ(sent.shipid(), "s-1002");
        // The index sent is the slot's number counted from 1, the same as in the layout path.
        EXPECT_EQ(sent.index(), 2);
        ASSERT_TRUE(w.deliverText("DseRunesUpgrade", std::string("shipid: 's-1002' index: 2 ") + c.reply));
        EXPECT_EQ(w.toasts(), c.toasts) << c.reply;
        EXPECT_EQ(FuWenUpgradePanel::isOpen(), c.dialogOpen) << c.reply;
        // Whatever the reply, the rune screen under the dialog stays open.
        EXPECT_TRUE(FuWenPanel::isOpen());
    }
}

TEST(RuneScreens, TheGainRisesWhenTheUpgradedRecordIsThereWhicheverArrivesFirst) {
    for (const bool recordFirst : {true, false}) {
        GearFleetWorld w;
        runeWorld(w);
        auto p = FuWenPanel::open("s-1002");
        ASSERT_NE(p, nullptr);
        // Calls the upgrade directly, without the dialog, since only the order of the two answers
        // matters here.
        p->upgrade(1);
        const std::string upgraded = "ships { " + kongo(1560, 380, "4020100") + " }";
        if (recordFirst) {
            ASSERT_TRUE(w.deliverText("DseUpdateShip", upgraded));
        }
        ASSERT_TRUE(w.deliverText("DseRunesUpgrade", "shipid: 's-1002' index: 1 error: 0"));
        if (!recordFirst) {
            // This frame gives the successful reply a chance to show something before the record
            // comes; without it the empty check would prove nothing.
            w.frame();
            EXPECT_TRUE(risingNumbers().empty()) << "no change to show yet";
            ASSERT_TRUE(w.deliverText("DseUpdateShip", upgraded));
        }
        w.frame();
        // The gain is the new record less the old one: 1560 - 1500 = 60. Attack stays at 380 and
        // so gets no label.
        EXPECT_EQ(risingNumbers(), std::vector<std::string>{"Hit points +60"}) << recordFirst;
        EXPECT_EQ(GearFleetWorld::label(*p, "list/slot_1/txt_level"), "Lv.4");
        EXPECT_EQ(GearFleetWorld::label(*p, "txt_value_1"), "Hit points 1560");
        // A later ship push with other changes shows no gain of its own.
        w.run(2.5);
        // The earlier label must have left the layer by now, or the empty check would find it.
        // This record adds 40 hit points, but no upgrade is waiting for it.
        ASSERT_TRUE(w.deliverText("DseUpdateShip", "ships { " + kongo(1600, 380, "4020100") + " }"));
        w.frame();
        EXPECT_TRUE(risingNumbers().empty());
    }
}

TEST(RuneScreens, UpgradingAllRunesSendsTheShipAndShowsItsResult) {
    GearFleetWorld w;
    runeWorld(w);
    auto p = FuWenPanel::open("s-1002");
    ASSERT_NE(p, nullptr);
    w.clearSent();
    press(p, "btn_onekey");
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceRunesUpgradeOnekey"});
    EXPECT_EQ(w.map->GetPkg<msg::DceRunesUpgradeOnekey>().shipid(), "s-1002");
    // The refusal comes first on the same screen, so the success below also shows that a refusal
    // does not block a later result.
    ASSERT_TRUE(w.deliverText("DseRunesUpgradeOnekey", "shipid: 's-1002' error: 7"));
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"No rune can be upgraded now."});
    w.clearSent();
    // Slots 1 and 2 both rise, 3 to 4 and 2 to 3, with 60 hit points and 15 attack (395 - 380).
    ASSERT_TRUE(w.deliverText("DseUpdateShip", "ships { " + kongo(1560, 395, "4030100") + " }"));
    ASSERT_TRUE(w.deliverText("DseRunesUpgradeOnekey", "shipid: 's-1002' error: 0"));
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"All runes upgraded."});
    w.run(0.5);
    // Both labels must be on the layer at once, hit points first, so the run before this has to be
    // long enough for the second and short enough to keep the first.
    EXPECT_EQ(risingNumbers(), (std::vector<std::string>{"Hit points +60", "Fire attack +15"}));
    EXPECT_EQ(GearFleetWorld::label(*p, "list/slot_2/txt_level"), "Lv.3");
}

TEST(RuneScreens, TheFleetPositionChoiceAndTheDockCardOpenTheShipsRunes) {
    GearFleetWorld w;
    runeWorld(w);
    auto fleet = MarinePanel::open();
    ASSERT_NE(fleet, nullptr);
    auto change = ShipChangePanel::open(2);
    ASSERT_NE(change, nullptr);
    EXPECT_TRUE(fleet->layout->isVisible()) << "the choice is a dialog over the fleet screen, which stays in view";
    press(change, "btn_rune");
    auto p = FuWenPanel::panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->shipId, "s-1002") << "the position's own ship";
    // Both panels are closed so that the next isOpen check can't be met by the screen opened here.
    FuWenPanel::close();
    ShipChangePanel::close();

    w.clearSent();
    ShipChangePanel::open(3);
    press(ShipChangePanel::panel(), "btn_rune");
    EXPECT_FALSE(FuWenPanel::isOpen()) << "an empty position has no runes";
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"This ship is not in your dock."});
    ShipChangePanel::close();

    ShipSystem::instance().SetShipSystem_Open(SHIPSYSTEM_DOCK);
    // The dock panel is taken only after this list arrives. Kongo comes second in it, which makes
    // it card_2.
    ASSERT_TRUE(w.deliverText("DseShipList", "shiplist { id: 's-1001' shipid: 110100 name: 'Nagato' level: 12 } "
                                             "shiplist { " + kongo() + " }"));
    auto dock = DockPanel::panel();
    ASSERT_NE(dock, nullptr);
    press(dock, "cards/card_2/fuwen/btn");
    ASSERT_TRUE(FuWenPanel::isOpen());
    EXPECT_EQ(FuWenPanel::panel()->shipId, "s-1002");
}

}  // namespace
}  // namespace kh::test
