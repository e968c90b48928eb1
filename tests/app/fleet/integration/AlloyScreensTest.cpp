// The alloy screens headless on their layouts: which alloys each screen
// offers, what their controls send, the replies that redraw them, and the
// ship's stat changes after a fitting rising one after another, 0.3 s apart
// on the engine's clock, and the choice by level of the alloys to resolve.

#include "GearFleetWorld.h"
#include "RisingNumbers.h"
#include "app/fleet/AlloySystem.h"
#include "app/kit/UiLayers.h"
#include "app/fleet/screens/AlloyChangePanel.h"
#include "app/fleet/screens/AlloyDetailPanel.h"
#include "app/fleet/screens/AlloyQualityResolvePanel.h"
#include "app/fleet/screens/AlloyResolvePanel.h"
#include "engine/CheckBox.h"
#include "engine/Label.h"

namespace kh::test {
namespace {

// Position 1 holds Nagato with parts p-1 (alloy 6001 in slot 1) and p-2 (no
// alloys). Free alloys of slot 1: 6002 (level 2), 6003 (3), 6004 (2), 6006
// (3, locked); 6005 is a slot-2 alloy.
void alloyWorld(GearFleetWorld& w) {
    // The lists are tied by ids: the fleet position names ship s-1001 and its parts, part p-1
    // names alloy 6001, and alloy 6001 names p-1 in turn. A fitting thus stands in two lists,
    // which must agree when this data is changed. A failed ASSERT leaves this helper, not the test
    // that called it.
    ASSERT_TRUE(w.deliverText("DseShipList", fleetworld::kShips));
    ASSERT_TRUE(w.deliverText("DseSoldierList", "soldierlist { shipid: 's-1001' partslist: ['p-1', 'p-2', '0', '0'] } "
                                                "captionid: 's-1001'"));
    // The four alloy entries of p-1 are its slots in order, with an empty id for an empty slot;
    // p-2 carries no entries at all.
    ASSERT_TRUE(w.deliverText("DsePartsList", "parts { list { id: 'p-1' partsid: 10101 alloypartslist { id: '6001' } "
                                              "alloypartslist { id: '' } alloypartslist { id: '' } alloypartslist { id: '' } } "
                                              "list { id: 'p-2' partsid: 10103 } }"));
    // In this data the hundreds of alloypartsid give the slot and the rest the level: 103 is slot
    // 1 at level 3, 201 is slot 2 at level 1. A partsid of '0' means the alloy is free.
    ASSERT_TRUE(w.deliverText("DseAlloyPartsList",
                              "datalist { id: '6001' alloypartsid: 101 partsid: 'p-1' } "
                              "datalist { id: '6002' alloypartsid: 102 partsid: '0' } "
                              "datalist { id: '6003' alloypartsid: 103 partsid: '0' } "
                              "datalist { id: '6004' alloypartsid: 102 partsid: '0' } "
                              "datalist { id: '6005' alloypartsid: 201 partsid: '0' } "
                              "datalist { id: '6006' alloypartsid: 103 partsid: '0' islocked: true }"));
}

// Keeps the order of the list, so the comparisons below check the sorting as well as the content.
std::vector<std::string> ids(const std::vector<AlloyOptData::EntryPtr>& list) {
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(e->serverData.id());
    return out;
}

// The texts of the rising numbers now on the alert layer.
const msg::DceAlloyPartsOpt& lastOpt(GearFleetWorld& w) { return w.map->GetPkg<msg::DceAlloyPartsOpt>(); }

TEST(AlloyScreens, TheFittingScreenOffersTheFreeAlloysOfTheChosenSlotBestFirst) {
    GearFleetWorld w;
    alloyWorld(w);
    // Levels 3, 3, 2, 2. The locked 6006 is offered here, since a lock bars an alloy from being
    // resolved or fed but not from being fitted; 6001 is left out because p-1 holds it.
    EXPECT_EQ(ids(AlloyChangePanel::candidates(1)), (std::vector<std::string>{"6003", "6006", "6002", "6004"}))
        << "the highest level first, list order on ties";
    EXPECT_EQ(ids(AlloyChangePanel::candidates(2)), std::vector<std::string>{"6005"});
    EXPECT_EQ(AlloyChangePanel::partsAt(1), (std::vector<std::string>{"p-1", "p-2"}));
    EXPECT_TRUE(AlloyChangePanel::partsAt(2).empty());
    w.clearSent();
    EXPECT_EQ(AlloyChangePanel::open(2), nullptr) << "no ship, no parts";
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"The ship has no parts to fit alloys to."});

    auto p = AlloyChangePanel::open(1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->partId, "p-1");
    EXPECT_EQ(GearFleetWorld::label(*p, "slot_1/txt_name"), "Steel Plate Lv1");
    EXPECT_EQ(GearFleetWorld::label(*p, "slot_2/txt_name"), "Empty");
    // Slot 1 holds the level 1 alloy 6001 while 6003 of level 3 is free. Slot 3 has no free alloy,
    // so its flag stays hidden.
    EXPECT_TRUE(GearFleetWorld::visible(*p, "slot_1/flag")) << "a better free alloy exists for slot 1";
    EXPECT_FALSE(GearFleetWorld::visible(*p, "slot_3/flag"));
    EXPECT_EQ(GearFleetWorld::label(*p, "txt_page"), "1/2") << "four alloys, three a page";
    press(p, "btn_next");
    EXPECT_EQ(GearFleetWorld::label(*p, "txt_page"), "2/2");
    EXPECT_FALSE(GearFleetWorld::visible(*p, "btn_next"));
    // The screen stands on page 2 at this point. Slot 2 has the single alloy 6005, so a page
    // number kept from slot 1 would lie past the end of its list.
    press(p, "slot_2/btn");
    EXPECT_EQ(p->slot, 2);
    EXPECT_EQ(GearFleetWorld::label(*p, "txt_page"), "1/1") << "a new slot starts at its first page";
    EXPECT_EQ(GearFleetWorld::label(*p, "list/alloy_1/parts_name/text"), "Gun Alloy Lv1");
    EXPECT_FALSE(GearFleetWorld::visible(*p, "btn_unequip")) << "nothing fitted in slot 2";
    press(p, "slot_3/btn");
    EXPECT_TRUE(GearFleetWorld::visible(*p, "txt_empty")) << "no free alloy of slot 3";
}

TEST(AlloyScreens, AFittingShowsTheShipsStatChangesOneAfterAnotherWhenTheFleetListArrives) {
    GearFleetWorld w;
    alloyWorld(w);
    auto p = AlloyChangePanel::open(1);
    ASSERT_NE(p, nullptr);
    w.clearSent();
    // The first entry is the best candidate of slot 1, alloy 6003. Sending the fitting (cmd 0)
    // also raises IfShowChangeData, which tells the next fleet list to show what changed.
    press(p, "list/alloy_1/btn_red/btn_red");
    EXPECT_EQ(lastOpt(w).cmd(), 0);
    EXPECT_EQ(lastOpt(w).alloypartsid(), "6003");
    EXPECT_EQ(lastOpt(w).partsid(), "p-1");
    EXPECT_TRUE(AlloySystem::instance().IfShowChangeData);

    w.clearSent();
    ASSERT_TRUE(w.deliverText("DseAlloyPartsOpt", "cmd: 0 res: 0 alloypartsid: '6003' partsid: 'p-1'"));
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"Alloy fitted."});
    // The exact order matters: the fleet list is asked for last and its reply starts the numbers,
    // so the ship's new values are in by then.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceAlloyPartsList", "DcePartsList", "DceShipList", "DceSoldierList"}));
    // The lists come back: Nagato gained 120 hit points and lost 15 attack.
    ASSERT_TRUE(w.deliverText("DseShipList", "shiplist { id: 's-1001' shipid: 110100 name: 'Nagato' level: 12 maxhp: 1920 "
                                             "attack: 405 }"));
    ASSERT_TRUE(w.deliverText("DseSoldierList", "soldierlist { shipid: 's-1001' partslist: ['p-1', 'p-2', '0', '0'] } "
                                                "captionid: 's-1001'"));
    EXPECT_FALSE(AlloySystem::instance().IfShowChangeData) << "shown once";
    // The numbers run on the engine's clock, so even the first one needs a frame to appear.
    w.frame();
    EXPECT_EQ(risingNumbers(), std::vector<std::string>{"Hit points +120"});
    // 0.2 s falls short of the 0.3 s gap, and the 0.15 s that follow bring the total to 0.35 s,
    // just past it.
    w.run(0.2);
    EXPECT_EQ(risingNumbers().size(), 1u) << "the second number waits 0.3 s";
    w.run(0.15);
    EXPECT_EQ(risingNumbers(), (std::vector<std::string>{"Hit points +120", "Fire attack -15"}));
    w.run(2.5);
    EXPECT_TRUE(risingNumbers().empty()) << "the numbers rise, fade and go";
    // A later fleet list shows nothing more.
    ASSERT_TRUE(w.deliverText("DseSoldierList", "soldierlist { shipid: 's-1001' } captionid: 's-1001'"));
    // Longer than the 0.3 s gap, so a second number left waiting would have shown by now as well.
    w.run(0.5);
    EXPECT_TRUE(risingNumbers().empty());
}

TEST(AlloyScreens, OneTouchFittingRunsOnceAtATimeAndNothingToDoSendsNothing) {
    GearFleetWorld w;
    alloyWorld(w);
    auto p = AlloyChangePanel::open(1);
    ASSERT_NE(p, nullptr);
    auto& alloys = AlloySystem::instance();
    w.clearSent();
    // The first tap raises IfInProcess on the shared controller, and the second is dropped because
    // of it. A successful reply to the run (cmd 4, res 0) lowers the flag again.
    press(p, "btn_onekey_up");
    press(p, "btn_onekey_up");
    EXPECT_EQ(w.sentCount("DceAlloyPartsOpt"), 1) << "a second tap while the run goes on sends nothing";
    EXPECT_EQ(lastOpt(w).cmd(), 4);
    EXPECT_TRUE(alloys.IfInProcess);
    ASSERT_TRUE(w.deliverText("DseAlloyPartsOpt", "cmd: 4 res: 0 partsid: 'p-1'"));
    EXPECT_FALSE(alloys.IfInProcess);
    // A refused run leaves the controller's flag set; the buttons wait a while, then take taps again.
    press(p, "btn_onekey_up");
    ASSERT_TRUE(w.deliverText("DseAlloyPartsOpt", "cmd: 4 res: 2 partsid: 'p-1'"));
    EXPECT_TRUE(alloys.IfInProcess);
    w.clearSent();
    // The half second on top of kRunWait takes the clock clearly past the moment when the screen
    // lowers the flag by itself.
    w.run(AlloyChangePanel::kRunWait + 0.5);
    EXPECT_FALSE(alloys.IfInProcess);
    press(p, "btn_onekey_up");
    EXPECT_EQ(w.sentCount("DceAlloyPartsOpt"), 1);
    // Ends this run properly, so that the flag is down and the refusal tested next comes from the
    // empty part, not from a run still going on.
    ASSERT_TRUE(w.deliverText("DseAlloyPartsOpt", "cmd: 4 res: 0 partsid: 'p-1'"));

    // The second part holds no alloy: removing all is refused here.
    press(p, "part_2/btn");
    EXPECT_EQ(p->partId, "p-2");
    w.clearSent();
    press(p, "btn_onekey_down");
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"No alloy to remove."});
    // The refusal must leave both flags down: a raised IfInProcess would block the next run, and a
    // raised IfShowChangeData would make a later fleet list show changes for a fitting that never
    // happened.
    EXPECT_FALSE(alloys.IfInProcess);
    EXPECT_FALSE(alloys.IfShowChangeData);
}

TEST(AlloyScreens, ARefusedRunIsLetGoWhenItsScreenClosesBeforeTheWaitEnds) {
    GearFleetWorld w;
    alloyWorld(w);
    auto& alloys = AlloySystem::instance();
    press(AlloyChangePanel::open(1), "btn_onekey_up");
    ASSERT_TRUE(w.deliverText("DseAlloyPartsOpt", "cmd: 4 res: 2 partsid: 'p-1'"));
    ASSERT_TRUE(alloys.IfInProcess);
    w.run(1);
    // The flag lives in AlloySystem, not in the screen, so closing must not lose the wait that
    // lowers it. Otherwise the flag would stay up and the next screen's one-touch run would be
    // dropped.
    AlloyChangePanel::close();
    w.run(AlloyChangePanel::kRunWait);
    EXPECT_FALSE(alloys.IfInProcess);
    // The next screen's one-touch run goes out.
    auto again = AlloyChangePanel::open(1);
    ASSERT_NE(again, nullptr);
    w.clearSent();
    press(again, "btn_onekey_up");
    EXPECT_EQ(w.sentCount("DceAlloyPartsOpt"), 1);
}

TEST(AlloyScreens, TheResolveScreenResolvesTheTickedAlloysAndFollowsTheSwitch) {
    GearFleetWorld w;
    alloyWorld(w);
    // Unlike the fitting screen, this one keeps the list's order and mixes the slots: entry 1 is
    // 6002, entry 2 is 6003 and entry 4 is 6005, which the ticks below rely on.
    EXPECT_EQ(ids(AlloyResolvePanel::resolvable()), (std::vector<std::string>{"6002", "6003", "6004", "6005"}))
        << "fitted and locked alloys are not offered";
    auto p = AlloyResolvePanel::open();
    ASSERT_NE(p, nullptr);
    w.clearSent();
    press(p, "btn_resolve");
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"Tick the alloys to resolve first."});
    press(p, "list/alloy_1/ckb/ckb");
    press(p, "list/alloy_4/ckb/ckb");
    press(p, "list/alloy_2/ckb/ckb");
    press(p, "list/alloy_2/ckb/ckb");
    EXPECT_EQ(p->selected, (std::set<std::string>{"6002", "6005"})) << "a second tap unticks";
    press(p, "btn_resolve");
    EXPECT_EQ(lastOpt(w).cmd(), 7);
    // The ticks are kept in a set ordered by id, so the request lists the alloys by id and not in
    // the order they were tapped.
    EXPECT_EQ(std::vector<std::string>(lastOpt(w).alloylist().begin(), lastOpt(w).alloylist().end()),
              (std::vector<std::string>{"6002", "6005"}));

    w.clearSent();
    ASSERT_TRUE(w.deliverText("DseAlloyPartsOpt", "cmd: 7 res: 0 point: 50"));
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"Resolved into 50 experience."});
    // The ticks go with the successful reply itself, before a new alloy list arrives, so the
    // resolved ids cannot be sent a second time.
    EXPECT_TRUE(p->selected.empty());
    ASSERT_TRUE(w.deliverText("DseAlloyPointList", "pointlist { location: 1 point: 50 }"));
    EXPECT_EQ(GearFleetWorld::label(*p, "txt_pool_1"), "Pool 1: 50");
    // A tick of an alloy that leaves the list goes with it.
    press(p, "list/alloy_1/ckb/ckb");
    ASSERT_TRUE(w.deliverText("DseAlloyPartsList", "datalist { id: '6003' alloypartsid: 103 partsid: '0' } autoexp: 0"));
    EXPECT_TRUE(p->selected.empty());

    auto box = std::dynamic_pointer_cast<engine::CheckBox>(p->layout->getChild("ckb_auto"));
    ASSERT_TRUE(box);
    press(p, "ckb_auto");
    EXPECT_EQ(lastOpt(w).cmd(), 8);
    ASSERT_TRUE(w.deliverText("DseAlloyPartsOpt", "cmd: 8 res: 0 autoexp: 1"));
    EXPECT_TRUE(box->isSelected());
    // No tap comes before this reply, so the box is turned off by the reply's autoexp value alone.
    ASSERT_TRUE(w.deliverText("DseAlloyPartsOpt", "cmd: 8 res: 0 autoexp: 0"));
    EXPECT_FALSE(box->isSelected());
}

TEST(AlloyScreens, TheDetailFeedsTheUnlockedAlloysWorthMostAndAsksForTheListAfterAnUpgrade) {
    GearFleetWorld w;
    alloyWorld(w);
    // 6003 of level 3 comes before 6004 of level 2. The alloy being upgraded is not fed to itself,
    // and 6005, which belongs to slot 2, is left out too.
    EXPECT_EQ(AlloyDetailPanel::feedFor("6002"), (std::vector<std::string>{"6003", "6004"}))
        << "the locked 6006 is never fed, fitted 6001 neither";
    auto p = AlloyDetailPanel::open("6002");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(GearFleetWorld::label(*p, "txt_level"), "Level 2/8");
    w.clearSent();
    press(p, "btn_feed");
    // The three buttons send different commands: 2 feeds the alloys named in the request, 6 is the
    // pool button's and 3 the one-touch upgrade's. No reply comes in between, yet each request
    // goes out.
    EXPECT_EQ(lastOpt(w).cmd(), 2);
    EXPECT_EQ(lastOpt(w).alloylist_size(), 2);
    press(p, "btn_pool");
    EXPECT_EQ(lastOpt(w).cmd(), 6);
    press(p, "btn_onekey");
    EXPECT_EQ(lastOpt(w).cmd(), 3);
    w.clearSent();
    ASSERT_TRUE(w.deliverText("DseAlloyPartsOpt", "cmd: 3 res: 0 alloypartsid: '6002'"));
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"Alloy upgraded."});
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceAlloyPartsList"});
    // The upgrade reply carries no level, so the label changes with this list: 108 is level 8, the
    // top one, where feeding is no longer offered.
    ASSERT_TRUE(w.deliverText("DseAlloyPartsList", "datalist { id: '6002' alloypartsid: 108 partsid: '0' }"));
    EXPECT_EQ(GearFleetWorld::label(*p, "txt_level"), "Level 8/8");
    EXPECT_FALSE(GearFleetWorld::visible(*p, "btn_feed")) << "nothing to upgrade at the top level";
    // The list no longer has 6002. The open detail keeps standing and says so instead of showing
    // stale values.
    ASSERT_TRUE(w.deliverText("DseAlloyPartsList", "datalist { id: '6003' alloypartsid: 103 partsid: '0' }"));
    EXPECT_EQ(GearFleetWorld::label(*p, "txt_name"), "This alloy is no longer in the list.");
}

TEST(AlloyScreens, OperationsOfClosedAlloyScreensDoNothing) {
    GearFleetWorld w;
    alloyWorld(w);
    w.clearSent();
    // These static calls act on whichever screen is open, so they must bear finding none: no
    // toast, no request, and no screen opened by them.
    AlloyChangePanel::ChangeSuccess();
    AlloyDetailPanel::upgradeSuc();
    AlloyDetailPanel::refreshExpPool();
    AlloyResolvePanel::showFusionSucc(10);
    AlloyResolvePanel::clearSelected();
    AlloyResolvePanel::refreshCheckAutoResolve(true);
    AlloyResolvePanel::refresh();
    EXPECT_FALSE(AlloyResolvePanel::isOpen());
    EXPECT_TRUE(w.toasts().empty());
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(AlloyDetailPanel::open("6999"), nullptr);
}

// Alloys by level for the choice by level: 6001 (1, fitted), 6002 (2),
// 6003 (3), 6006 (3, locked), 6007 (8, the top level), 6008 (1, no part
// named: free), 6009 (7).
void levelWorld(GearFleetWorld& w) {
    // The ships, parts and fleet come from alloyWorld; the alloy list sent after it replaces the
    // earlier alloys rather than adding to them. So 6004 and 6005 are gone, and level 2 stands for
    // 6002 alone.
    alloyWorld(w);
    ASSERT_TRUE(w.deliverText("DseAlloyPartsList",
                              "datalist { id: '6001' alloypartsid: 101 partsid: 'p-1' } "
                              "datalist { id: '6002' alloypartsid: 102 partsid: '0' } "
                              "datalist { id: '6003' alloypartsid: 103 partsid: '0' } "
                              "datalist { id: '6006' alloypartsid: 103 partsid: '0' islocked: true } "
                              "datalist { id: '6007' alloypartsid: 108 partsid: '0' } "
                              "datalist { id: '6008' alloypartsid: 101 } "
                              "datalist { id: '6009' alloypartsid: 107 partsid: '0' }"));
}

TEST(AlloyScreens, TheChoiceByLevelTakesTheFreeUnlockedAlloysOfTheTickedLevels) {
    GearFleetWorld w;
    levelWorld(w);
    struct Case {
        std::vector<int> boxes;
        std::vector<std::string> taken;
    };
    const Case cases[] = {
        {{}, {}},
        {{1}, {"6008"}},  // never the fitted 6001; no part named is free
        {{3}, {"6003"}},  // never the locked 6006
        {{1, 2, 3}, {"6002", "6003", "6008"}},
        {{1, 2, 3, 4, 5, 6, 7}, {"6002", "6003", "6008", "6009"}},  // the top level only by its own tick
        {{4, 5, 6}, {}},
    };
    for (const auto& c : cases) {
        // The empty braces start with no level ticked. Levels count from 1 and the ticks from 0,
        // so level 3 sets index 2.
        AlloyQualityResolvePanel::Ticks ticks{};
        for (int b : c.boxes) ticks[static_cast<std::size_t>(b - 1)] = true;
        // The chosen alloys come in the list's order, whatever the order of the levels.
        EXPECT_EQ(AlloyQualityResolvePanel::chosenAlloys(ticks), c.taken) << c.boxes.size();
    }
}

TEST(AlloyScreens, TheChoiceByLevelTicksTheResolveScreensAlloysAndSelectAllFollowsTheBoxes) {
    GearFleetWorld w;
    levelWorld(w);
    auto resolve = AlloyResolvePanel::open();
    ASSERT_NE(resolve, nullptr);
    // The resolvable alloys here are 6002, 6003, 6007, 6008 and 6009, the fitted 6001 and the
    // locked 6006 being left out, so the fifth entry is 6009.
    press(resolve, "list/alloy_5/ckb/ckb");  // 6009, ticked by hand
    press(resolve, "btn_quality");
    auto p = AlloyQualityResolvePanel::panel();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(AlloyResolvePanel::isOpen()) << "the dialog stands over the resolve screen";
    EXPECT_EQ(GearFleetWorld::label(*p, "mid/quality_7/txt_type"), "Lv.7");
    // Finds the box anew by its group's name on each call; the cast gives null if the node is no
    // check box.
    auto box = [&p](const std::string& group) {
        return std::dynamic_pointer_cast<engine::CheckBox>(
            p->layout->getNode("mid")->getNode(group)->getChild("ckb"));
    };
    press(p, "mid/quality_a/ckb");
    for (int b = 1; b <= 7; ++b) EXPECT_TRUE(box("quality_" + std::to_string(b))->isSelected()) << b;
    press(p, "mid/quality_3/ckb");
    EXPECT_FALSE(box("quality_a")->isSelected()) << "one box off, select all off";
    press(p, "mid/quality_3/ckb");
    EXPECT_TRUE(box("quality_a")->isSelected()) << "all seven on, select all on";
    // With all seven on, a tap on select all clears them, which leaves the next step a dialog
    // without ticks.
    press(p, "mid/quality_a/ckb");
    for (int b = 1; b <= 7; ++b) EXPECT_FALSE(box("quality_" + std::to_string(b))->isSelected()) << b;

    // Nothing of the ticked levels: the dialog says so and stays.
    press(p, "mid/quality_5/ckb");
    w.clearSent();
    press(p, "btn_confirm/btn_red");
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"No free, unlocked alloy of the ticked levels."});
    EXPECT_TRUE(AlloyQualityResolvePanel::isOpen());
    // Level 5 is still ticked from the refused try, so levels 1, 2 and 5 are confirmed: 6008, 6002
    // and nothing. Together with 6009, ticked by hand, that makes three.
    press(p, "mid/quality_1/ckb");
    press(p, "mid/quality_2/ckb");
    press(p, "btn_confirm/btn_red");
    EXPECT_FALSE(AlloyQualityResolvePanel::isOpen());
    EXPECT_EQ(resolve->selected, (std::set<std::string>{"6002", "6008", "6009"})) << "added to the ticks by hand";
    EXPECT_TRUE(w.sent().empty()) << "the player resolves from the screen";
    press(resolve, "btn_resolve");
    EXPECT_EQ(lastOpt(w).cmd(), 7);
    EXPECT_EQ(lastOpt(w).alloylist_size(), 3);

    // The resolve request has had no reply yet, so the three ticks still stand; cancelling the
    // dialog must leave them as they are.
    press(resolve, "btn_quality");
    ASSERT_TRUE(AlloyQualityResolvePanel::isOpen());
    press(AlloyQualityResolvePanel::panel(), "btn_cancel/btn_blue");
    EXPECT_FALSE(AlloyQualityResolvePanel::isOpen());
    EXPECT_EQ(resolve->selected.size(), 3u);
}

}  // namespace
}  // namespace kh::test
