// The refit screens headless on their layouts: what each slot offers by the
// ship's grade, remould level and stars; what the buttons send; how refit
// replies change the ship's record and the screen; and the final refit's
// lock, draw, exchange and grade effect.

#include "platform/PlaceOpeners.h"
#include "app/ports/campaign/CombatHub.h"
#include "GearFleetWorld.h"
#include "app/fleet/RefitSystem.h"
#include "app/fleet/screens/RefitGaiZaoPanel.h"
#include "app/fleet/screens/RefitGengHuanPanel.h"
#include "app/fleet/screens/RefitPanel.h"
#include "app/fleet/screens/RefitShipInfoPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

using Action = RefitPanel::SlotAction;

ShipOptData::EntryPtr ship(const std::string& id) { return ShipOptData::instance().getShipDataByServerId(id); }

// Reads the star from the ship's stored server record, not from a screen, so a test can tell a
// changed record from a redrawn label. Call it only with the id of a ship already delivered in a
// DseShipList, since the entry is used straight away.
int starOf(const std::string& shipId, int slot) {
    auto s = ShipOptData::instance().getShipDataByServerId(shipId);
    for (const auto& r : std::get<msg::ShipData>(s->serverData).refit_slot_list())
        if (r.id() == slot) return r.star();
    // No slot of that id is in the record. The value differs from -1, the star of a slot that is
    // not unlocked, so a missing slot cannot pass for a locked one.
    return -2;
}

// Feeds two grade S ships with different slot stars into the ship list and compares the whole
// SlotView of chosen slots. The first argument of gearworld::slots describes slot 1 and the second
// gives the stars of slot 2; slot 3 starts at -1.
TEST(RefitScreens, EachSlotOffersWhatTheShipsGradeRemouldAndStarsAllow) {
    GearFleetWorld w;
    // Ship 110105: grade S at remould level 5 (slots 1-3 open to it); 110100: grade S, level 0.
    ASSERT_TRUE(w.deliverText("DseShipList",
                              gearworld::ships(gearworld::slots("star: 3 buff_unit_1: [1, 2] refresh_list: [4]", 6)) +
                                  " shiplist { id: 's-1006' shipid: 110105 " + gearworld::slots("star: 3", 2) + " }"));
    struct Case {
        const char* ship;
        int slot;
        // In the rows below, the first flag is false where grade or remould level closes the slot,
        // and the second is true only where slot 2 lacks stars. So slot 3 with -1 stars gives
        // Unlock when slot 2 has 6 stars, but None with the second flag set when it has 2.
        RefitPanel::SlotView want;
        const char* why;
    } cases[] = {
        {"s-1005", 1, {3, true, false, Action::Upgrade, true, true}, "drawn attributes wait: keep or discard"},
        {"s-1005", 2, {6, true, false, Action::None, false, false}, "six stars is the top"},
        {"s-1005", 3, {-1, true, false, Action::Unlock, false, false}, "slot 2 has three stars or more"},
        {"s-1005", 4, {-1, false, false, Action::None, false, false}, "grade S never opens slot 4"},
        {"s-1006", 3, {-1, true, true, Action::None, false, false}, "slot 2 has two stars only"},
        {"s-1006", 1, {3, true, false, Action::Upgrade, false, false}, "no attributes on the slot"},
        {"s-1001", 1, {-1, false, false, Action::None, false, false}, "remould level 0 opens nothing"},
    };
    for (const auto& c : cases) {
        auto s = ship(c.ship);
        // Stops the test before the entry is dereferenced below, naming the ship that the list did
        // not deliver.
        ASSERT_NE(s, nullptr) << c.ship;
        EXPECT_EQ(RefitPanel::slotView(*s, c.slot), c.want) << c.ship << " slot " << c.slot << ": " << c.why;
    }
    // Only grade S and SS ships are listed, in the ship list's order (the list sorts its ships).
    std::vector<std::string> listed;
    for (const auto& e : RefitPanel::refittable()) listed.push_back(e->id());
    EXPECT_EQ(listed, (std::vector<std::string>{"s-1005", "s-1006", "s-1001"}));
}

// The only ship delivered first is not of a refittable grade, so open has nothing to select: it
// returns null and explains itself with a toast.
TEST(RefitScreens, WithoutARefittableShipTheScreenDoesNotOpen) {
    GearFleetWorld w;
    ASSERT_TRUE(w.deliverText("DseShipList", "shiplist { id: 's-1003' shipid: 130100 }"));
    // Clearing drops earlier toasts as well as sent messages, so the exact comparison below sees
    // just what open raises.
    w.clearSent();
    EXPECT_EQ(RefitPanel::open(), nullptr);
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"No ship of grade S or SS to refit yet."});
    // An unknown id falls back to the first refittable ship.
    ASSERT_TRUE(w.deliverText("DseShipList", gearworld::ships()));
    auto p = RefitPanel::open("s-9999");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->shipId, RefitPanel::refittable().front()->id());
}

TEST(RefitScreens, TheSlotButtonsSendTheRefitOperationsAndAnUpgradeIntoANewBandIsAPromotion) {
    GearFleetWorld w;
    ASSERT_TRUE(w.deliverText("DseShipList", gearworld::ships(gearworld::slots("star: 2 buff_unit_1: [1, 2]", 3))));
    auto p = RefitPanel::open("s-1005");
    ASSERT_NE(p, nullptr);
    auto& refit = RefitSystem::instance();
    w.clearSent();
    // Slot 2 was delivered with 3 stars, so this upgrade leads to 4. The flag is set when the
    // request goes out, before any reply arrives.
    press(p, "slots/slot_2/btn_act");
    EXPECT_TRUE(refit.ispromote) << "3 to 4 stars enters the orange band";
    // Pressed after the promotion on purpose: the flag must be worked out again for each upgrade,
    // or the true left by slot 2 would remain.
    press(p, "slots/slot_1/btn_act");
    EXPECT_FALSE(refit.ispromote) << "2 to 3 stars stays purple";
    press(p, "slots/slot_3/btn_act");
    // GetPkg gives the values of the latest request of its type, so the operation has to be read
    // before the next press overwrites it.
    EXPECT_EQ(w.map->GetPkg<msg::DceShipRefitOp>().op_type(), 1) << "slot 3 is unlocked, slot 2 having three stars";
    press(p, "slots/slot_1/btn_reroll");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceShipRefitOp", "DceShipRefitOp", "DceShipRefitOp", "DceShipRefitOp"}));
    const auto& last = w.map->GetPkg<msg::DceShipRefitOp>();
    EXPECT_EQ(last.op_type(), 3);
    EXPECT_EQ(last.ship_id(), "s-1005");
    EXPECT_EQ(last.slot_id(), 1);
    // The argument is the star count before the upgrade: 3 to 4 is a promotion, yet isPromotion(4)
    // is false because 4 to 5 is what it asks about.
    for (int star : {0, 2, 4, 6}) EXPECT_FALSE(RefitPanel::isPromotion(star)) << star;
    // Slot 4 is not open to a grade-S ship: no button to press.
    EXPECT_FALSE(GearFleetWorld::visible(*p, "slots/slot_4/btn_act"));
    // Drawn attributes are kept or discarded with the confirmation.
    ASSERT_TRUE(w.deliverText("DseShipRefitOp", "op_type: 3 res: 0 slot_id: 1 ship_id: 's-1005' " +
                                                    gearworld::slots("star: 2 buff_unit_1: [1, 2] refresh_list: [5]", 3)));
    // The reply put a refresh_list on slot 1 while the screen was open. Until that draw is settled
    // the slot shows the discard button in place of the reroll button.
    ASSERT_TRUE(GearFleetWorld::visible(*p, "slots/slot_1/btn_discard"));
    EXPECT_FALSE(GearFleetWorld::visible(*p, "slots/slot_1/btn_reroll"));
    press(p, "slots/slot_1/btn_discard");
    // Discarding is the confirmation operation 4 sent with confirm false.
    EXPECT_EQ(w.map->GetPkg<msg::DceShipRefitOp>().op_type(), 4);
    EXPECT_FALSE(w.map->GetPkg<msg::DceShipRefitOp>().confirm());
    EXPECT_FALSE(refit.ifSureAttr);
}

// The refit screen's link to the fleet raid leaves no screen of the fleet
// under the combat-mode hub: a battle started from the hub would find them
// still open over the battle scene.
TEST(RefitScreens, TheLinkToTheFleetRaidClosesTheFleetsScreensBeforeTheHubOpens) {
    GearFleetWorld w;
    ASSERT_TRUE(w.deliverText("DseShipList", gearworld::ships()));
    // Two more fleet screens are opened first, so the link has to close the screens beneath the
    // refit screen too, not just its own.
    ASSERT_NE(MarinePanel::open(), nullptr);
    ASSERT_NE(ShipChangePanel::open(1), nullptr);
    auto p = RefitPanel::open("s-1005");
    ASSERT_NE(p, nullptr);
    // The hub stood in for: what is open when the hub is asked for, and how.
    auto openPanels = [] {
        std::vector<std::string> open;
        // A stack entry may have no instance; such an entry is not an open screen and is skipped.
        for (const auto& e : PanelStack::instance().Panel_Stack)
            if (e.instance) open.push_back(e.instance->panelName());
        return open;
    };
    std::vector<ports::CombatHub> asked;
    std::vector<std::vector<std::string>> openWhenAsked;
    // The opener must be registered before the button is pressed. It records the open screens at
    // the moment of the call, because a check made only after the press could not tell whether
    // they closed before or after the hub was asked for. It captures the local vectors by
    // reference, so they must outlive the press.
    places::add<ports::CombatHub>([&](const ports::CombatHub& hub) {
        asked.push_back(hub);
        openWhenAsked.push_back(openPanels());
    });
    press(p, "btn_fleet");
    // An assertion rather than an expectation, since the lines below index the first element of
    // vectors the opener fills together.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(openWhenAsked[0], std::vector<std::string>{}) << "the fleet's screens are closed before the hub opens";
    EXPECT_EQ(openPanels(), std::vector<std::string>{});
    EXPECT_TRUE(asked[0].ifGotoFleet) << "the hub opens the raid when it builds";
}

TEST(RefitScreens, ARefitReplyBecomesTheShipsRecordAndRedrawsTheScreenAFailedOneChangesNothing) {
    GearFleetWorld w;
    ASSERT_TRUE(w.deliverText("DseShipList", gearworld::ships()));
    auto p = RefitPanel::open("s-1005");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(GearFleetWorld::label(*p, "slots/slot_3/txt_star"), "Locked");
    w.clearSent();
    // The reply carries the slots as the server now holds them: slot 2 raised, slot 3 open.
    std::string opened = gearworld::slots("star: 3", 3);
    // The text being replaced is 14 characters long, hence the count. It must occur in the fixture
    // exactly as written: otherwise find returns npos and replace throws.
    opened.replace(opened.find("id: 3 star: -1"), 14, "id: 3 star: 0");
    ASSERT_TRUE(w.deliverText("DseShipRefitOp", "op_type: 1 res: 0 slot_id: 3 ship_id: 's-1005' " + opened));
    EXPECT_EQ(starOf("s-1005", 3), 0);
    // The operation concerned slot 3, but slot 2 changes as well: the reply's whole slot list is
    // taken over, not just the slot it names.
    EXPECT_EQ(starOf("s-1005", 2), 3);
    EXPECT_EQ(GearFleetWorld::label(*p, "slots/slot_3/txt_star"), "Stars: 0");
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"Slot unlocked."});

    w.clearSent();
    // The refused reply still carries a slot list, in which slot 3 is locked. Applying it in spite
    // of res 4 would turn the stored 0 back into -1.
    ASSERT_TRUE(w.deliverText("DseShipRefitOp", "op_type: 2 res: 4 slot_id: 3 ship_id: 's-1005' " + gearworld::slots()));
    EXPECT_EQ(starOf("s-1005", 3), 0) << "a refusal keeps the record";
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"The slot is already unlocked."});
    // A reply for a ship the player does not own changes no record.
    ASSERT_TRUE(w.deliverText("DseShipRefitOp", "op_type: 4 res: 0 slot_id: 1 ship_id: 's-7777' " + gearworld::slots()));
    EXPECT_EQ(starOf("s-1005", 3), 0);
}

TEST(RefitScreens, TheFinalRefitLocksDrawsExchangesAndPlaysTheGradeEffect) {
    GearFleetWorld w;
    ASSERT_TRUE(w.deliverText("DseShipList", gearworld::ships()));
    auto p = RefitPanel::open("s-1005");
    ASSERT_NE(p, nullptr);
    press(p, "btn_final");
    auto f = RefitGaiZaoPanel::panel();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(GearFleetWorld::label(*f, "lines/line_1/txt_grade"), "Fine") << "score 150 is grade 2";
    EXPECT_EQ(GearFleetWorld::label(*f, "lines/line_2/txt_grade"), "Common");
    // The button names what pressing it would do, so a line that is already locked offers Unlock.
    EXPECT_EQ(GearFleetWorld::label(*f, "lines/line_1/btn_lock_txt"), "Unlock");
    EXPECT_EQ(GearFleetWorld::label(*f, "txt_cost"), "Locked lines: 1, draw cost: 20");
    w.clearSent();
    press(f, "lines/line_1/btn_lock");
    press(f, "lines/line_2/btn_lock");
    press(f, "btn_change");
    // Two lock presses and one draw each send their own request.
    ASSERT_EQ(w.sentCount("DceShipRefitFinalOp"), 3);
    EXPECT_EQ(w.map->GetPkg<msg::DceShipRefitFinalOp>().opcode(), RefitSystem::kFinalDraw);
    EXPECT_EQ(w.map->GetPkg<msg::DceShipRefitFinalOp>().pos(), 0) << "a draw names no line";

    // The draw's reply opens the exchange view with the drawn lines.
    ASSERT_TRUE(w.deliverText("DseShipRefitFinalOp",
                              "opcode: 2 res: 0 shipid: 's-1005' finaldatas { buffers { pos: 1 bufftype: 1 value: 120 "
                              "lock: true score: 150 } randombuffers { pos: 2 bufftype: 3 value: 90 score: 450 } }"));
    auto g = RefitGengHuanPanel::panel();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(f->layout->isVisible()) << "the exchange is a dialog over the refit screen, which stays in view";
    // The drawn line has pos 2 but appears in the first row: the new side lists what was drawn, in
    // order, not by position.
    EXPECT_EQ(GearFleetWorld::label(*g, "new/line_1/txt_attr"), "Fire defence +90");
    EXPECT_FALSE(GearFleetWorld::visible(*g, "new/line_1/btn_lock"));
    w.clearSent();
    press(g, "btn_take");
    EXPECT_EQ(w.map->GetPkg<msg::DceShipRefitFinalOp>().opcode(), RefitSystem::kFinalTake);
    // Taking them closes the view, redraws the lines and shows the best grade.
    ASSERT_TRUE(w.deliverText("DseShipRefitFinalOp",
                              "opcode: 3 res: 0 shipid: 's-1005' finaldatas { buffers { pos: 1 bufftype: 1 value: 120 "
                              "lock: true score: 150 } buffers { pos: 2 bufftype: 3 value: 90 score: 450 } }"));
    // Pressing the take button only sent the request; it is the successful reply that closes the
    // exchange view.
    EXPECT_FALSE(RefitGengHuanPanel::isOpen());
    EXPECT_EQ(GearFleetWorld::label(*f, "lines/line_2/txt_grade"), "Legendary");
    EXPECT_TRUE(GearFleetWorld::visible(*f, "txt_effect"));
    // The lines now score 150 and 450, Fine and Legendary, and the effect names the higher grade.
    EXPECT_EQ(GearFleetWorld::label(*f, "txt_effect"), "Legendary!");
    w.run(2.0);
    EXPECT_FALSE(GearFleetWorld::visible(*f, "txt_effect")) << "the effect fades";
    // A refused final refit keeps the lines and shows the code's text.
    w.clearSent();
    // The refusal carries empty finaldatas, so applying it would wipe the lines checked next.
    ASSERT_TRUE(w.deliverText("DseShipRefitFinalOp", "opcode: 4 res: 12 shipid: 's-1005' finaldatas { }"));
    EXPECT_EQ(GearFleetWorld::label(*f, "lines/line_2/txt_grade"), "Legendary");
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"The operation failed (code 12)."});
}

TEST(RefitScreens, ShipsBeyondTheFirstPageAreReachedByPaging) {
    GearFleetWorld w;
    std::string ships;
    for (int i = 1; i <= 9; ++i) ships += "shiplist { id: 's-" + std::to_string(i) + "' shipid: 110105 } ";
    ASSERT_TRUE(w.deliverText("DseShipList", ships));
    // Taken from the sorted list instead of assuming 's-9', because the order of delivery need not
    // be the order shown.
    const std::string last = RefitPanel::refittable().back()->id();
    auto p = RefitPanel::open(last);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->shipId, last);
    EXPECT_EQ(GearFleetWorld::label(*p, "ships_txt_page"), "2/2") << "opened on the chosen ship's page";
    // Nine ships at seven to a page leave two on page 2, so the last ship sits in cell 2.
    EXPECT_TRUE(GearFleetWorld::visible(*p, "ships/ship_2/chosen")) << "the ninth ship is the second of its page";
    press(p, "ships_btn_prev");
    EXPECT_EQ(GearFleetWorld::label(*p, "ships_txt_page"), "1/2");
    ASSERT_NE(GearFleetWorld::find(*p, "ships/ship_7"), nullptr);
    press(p, "ships/ship_7/btn");
    // Cell 7 of the first page is index 6 of the whole list.
    EXPECT_EQ(p->shipId, RefitPanel::refittable()[6]->id());
}

TEST(RefitScreens, TheDetailsShowTheStatsAndRefitSkillValues) {
    GearFleetWorld w;
    ASSERT_TRUE(w.deliverText("DseShipList", gearworld::ships()));
    auto p = RefitShipInfoPanel::open("s-1005");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(GearFleetWorld::label(*p, "txt_stat_1"), "Hit points: 1700");
    EXPECT_EQ(GearFleetWorld::label(*p, "txt_skill_2"), "Refit skill 2: 3")
        << "the family's second refit effect (armour) at the slot's star 1";
    // Unlike RefitPanel::open, which falls back to the first refittable ship, the details give
    // null for an unknown id.
    EXPECT_EQ(RefitShipInfoPanel::open("s-9999"), nullptr);
}

// Replies can call these static operations when no screen is open, so each has to cope with a
// missing panel.
TEST(RefitScreens, OperationsOfClosedRefitScreensDoNothing) {
    GearFleetWorld w;
    w.clearSent();
    RefitPanel::refresh();
    RefitGaiZaoPanel::update();
    RefitGaiZaoPanel::ShowPinZhiTeXiao();
    RefitGengHuanPanel::update();
    RefitGengHuanPanel::close();
    EXPECT_EQ(RefitGengHuanPanel::open(), nullptr) << "the exchange view needs the final refit open";
    // Counted after the refused open, so it also shows that no half-opened panel stays behind.
    EXPECT_EQ(BasePanel::getPanelCount(), 0);
    EXPECT_TRUE(w.sent().empty());
}

}  // namespace
}  // namespace kh::test
