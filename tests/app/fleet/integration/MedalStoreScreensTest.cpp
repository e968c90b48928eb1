// The medal store screens headless on their real layouts and the shipped
// tables, fed from the devserver's standard world: which medals each
// operation offers, the fleet screen's fitting of its ship and its
// one-touch fitting and removal, the conversion, decomposition, restore,
// quality promotion and gift choices, and the texts of their result codes.

#include "EnglishText.h"
#include "GameServer.h"
#include "GearFleetWorld.h"
#include "app/fleet/DecorationChangeSystem.h"
#include "app/fleet/DecorationDataSystem.h"
#include "app/fleet/DecorationInfoSystem.h"
#include "app/fleet/DecorationListSystem.h"
#include "app/fleet/screens/DecorationListPanel.h"
#include "app/fleet/screens/MarinePanel.h"
#include "app/fleet/screens/ShipChangePanel.h"
#include "app/fleet/screens/DecorationChangePanel.h"
#include "app/fleet/screens/DecorationChoices.h"
#include "app/fleet/screens/DecorationGiftPanels.h"
#include "app/fleet/screens/DecorationInfoPanel.h"
#include "app/fleet/screens/DecorationRestoreScreens.h"
#include "app/fleet/screens/DecorationTickScreens.h"

namespace kh::test {
namespace {

using medalui::Use;

// Expected wording is looked up by key, so a test pins which message appears and with which
// numbers, and a reworded English text does not break it.
std::string text(const std::string& key, std::initializer_list<LangArg> args = {}) {
    return kh::test::english(key, args);
}

// Only the fields the case table varies are parameters; the two ids are fixed. The ship is a raw
// string because both "" and "0" have to be tried as "not fitted".
msg::SoulData medal(const char* ship, bool locked, int point) {
    msg::SoulData m;
    m.set_id("1");
    m.set_soulid(1);
    m.set_equipedshipid(ship);
    m.set_islocked(locked);
    m.set_point(point);
    return m;
}

// Fitting needs a medal that no ship wears and ignores the lock. Conversion and decomposition use
// the medal up, so they need it both free and unlocked. Restoring needs an unlocked medal with
// points above zero and accepts one that is still fitted.
TEST(MedalChoices, EachOperationOffersOnlyTheMedalsItCannotLoseOrMisapply) {
    struct Case {
        Use use;
        const char* ship;
        bool locked;
        int point;
        bool offered;
    };
    // Each refused row breaks one condition of its operation. For example, Restore with ship "s-1"
    // and 5 points is offered, with 0 points it is not, and with 5 points but locked it is not.
    const Case cases[] = {
        {Use::Fit, "", false, 0, true},        {Use::Fit, "s-1", false, 0, false},   {Use::Fit, "", true, 0, true},
        {Use::Fit, "0", false, 0, true},       {Use::Convert, "", false, 0, true},   {Use::Convert, "s-1", false, 9, false},
        {Use::Convert, "", true, 9, false},    {Use::Resolve, "", false, 5, true},   {Use::Resolve, "s-1", false, 5, false},
        {Use::Resolve, "", true, 5, false},    {Use::Restore, "s-1", false, 5, true}, {Use::Restore, "", false, 0, false},
        {Use::Restore, "", true, 5, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(medalui::offers(c.use, medal(c.ship, c.locked, c.point)), c.offered)
            << static_cast<int>(c.use) << " ship '" << c.ship << "' locked " << c.locked << " point " << c.point;
}

// Slot numbers count from 1, while the views are indexed from 0. When no open slot is empty the
// first slot is chosen, so a full ship, or one with nothing open, still yields 1 and not 0.
TEST(MedalChoices, SlotsOpenByThePlayersLevelAndTheFittingStartsOnTheFirstOpenEmptySlot) {
    struct Case {
        int level;
        std::vector<std::string> soullist;
        int open, first;
    };
    // Traced for level 60: four slots are open, 1 and 2 hold ids and slot 3 holds "0", so the
    // fitting starts on 3. At level 100 the seven ids fill slots 1 to 7, and slot 8, which has no
    // entry, counts as empty.
    const Case cases[] = {
        {39, {}, 0, 1},                                  // nothing open yet
        {40, {}, 2, 1},                                  // slots 1 and 2
        {60, {"5001", "5002", "0"}, 4, 3},               // the third slot, "0" is empty
        {55, {"5001", "5002", "5003"}, 3, 1},            // all open slots full: the first open one
        {100, {"1", "2", "3", "4", "5", "6", "7"}, 8, 8}, // a short list leaves the last slot empty
    };
    for (const auto& c : cases) {
        const auto slots = medalui::slotViews(c.soullist, c.level);
        // All eight views exist whatever the level or the length of the list. The assertion stops
        // the test here because the check at the end indexes a view directly.
        ASSERT_EQ(slots.size(), 8u);
        int open = 0;
        for (const auto& s : slots) open += s.open ? 1 : 0;
        EXPECT_EQ(open, c.open) << "level " << c.level;
        EXPECT_EQ(medalui::firstSlot(slots), c.first) << "level " << c.level;
    }
    // Index 4 is slot 5, the next to open for a level 60 player. The closed slot's caption and its
    // toast in the fixture tests below show this same 70.
    EXPECT_EQ(medalui::slotViews({}, 60)[4].openLevel, 70);
}

TEST(MedalChoices, AQualityPromotionStopsAtTheTopGrade) {
    // An empty refusal means the promotion may go ahead. Grade 0 is refused as unknown, and 7
    // shows that the top check also holds above the top grade.
    const std::pair<int, std::string> cases[] = {
        {0, "panel_dec_quality_unknown"}, {1, ""}, {5, ""}, {6, "panel_dec_quality_top"}, {7, "panel_dec_quality_top"}};
    for (const auto& [quality, refusal] : cases) {
        DecorationDataSystem::Record r;
        r.quality = quality;
        EXPECT_EQ(medalui::promotionRefusal(r), refusal) << quality;
    }
}

// The standard world's fleet and medals at a player level where four medal slots are open.
class MedalStore : public ::testing::Test {
protected:
    // Level 60 leaves slots 3 and 4 open and empty, which the fitting tests count on. The sent
    // messages are cleared last, so each test compares only what its own steps send.
    MedalStore() {
        w.setPlayer(60);
        for (const char* request : {"DceShipList", "DceSoldierList", "DceSoulList"}) feed(request);
        w.frame();
        w.clearSent();
    }
    // Delivers the standard world's answer to a request.
    void feed(const std::string& request) {
        // A request may carry parameters after its name and may bring several replies, which are
        // delivered in order. The request itself does not appear in w.sent(). A failed assertion
        // leaves only this helper, so the calling test carries on.
        for (const auto& r : devserver::standardReplies(request))
            ASSERT_TRUE(w.deliverText(r["message"], r["text"])) << request;
    }
    std::string shipOf(const std::string& sid) {
        auto r = DecorationDataSystem::instance().getDecDataBySid(sid);
        return r ? r->equipedshipid : "<none>";
    }
    // The fleet screen's choice of position 1, where the flagship stands.
    std::shared_ptr<ShipChangePanel> choosePosition() {
        // gtest's ASSERT macros need a function that returns void, so this helper uses EXPECT and
        // guards the pointer itself. The result may be null, and callers must check it.
        auto fleet = MarinePanel::open();
        EXPECT_TRUE(fleet);
        if (fleet) fleet->choosePosition(1);
        return ShipChangePanel::panel();
    }
    // Goes through the medals button as a player would, so the ship and position under test are
    // the ones the fleet screen hands over. Null if the fitting screen did not open.
    std::shared_ptr<DecorationChangePanel> openFitting() {
        auto position = choosePosition();
        EXPECT_TRUE(position);
        if (position) press(position, "btn_medals");
        return DecorationChangePanel::panel();
    }
    // gtest builds a new fixture for each test, so every test starts with its own world and
    // freshly fed lists.
    GearFleetWorld w;
};

TEST_F(MedalStore, TheFleetScreenFitsAFreeMedalIntoItsShipsFirstEmptySlot) {
    auto fit = openFitting();
    ASSERT_TRUE(fit);
    EXPECT_EQ(fit->shipId(), "s-1001");
    EXPECT_EQ(fit->position(), 1);
    EXPECT_EQ(fit->slot(), 3) << "slots 1 and 2 wear medals";
    // 5004 is locked, yet it is listed here because a lock does not prevent fitting; the
    // conversion test below leaves it out.
    EXPECT_EQ(fit->candidates(), (std::vector<std::string>{"5003", "5004", "5005"})) << "fitted medals are not offered";
    EXPECT_EQ(FleetWorld::label(*fit, "slot_1/txt_name"), "Iron Anchor");
    EXPECT_EQ(FleetWorld::label(*fit, "slot_5/txt_name"), text("panel_dec_slot_opens", {70LL}));

    // The chosen slot's mark is shown whole on the screen, level with its slot and just left of it.
    {
        auto* mark = FleetWorld::find(*fit, "slot_3/img_chosen");
        auto* slot = FleetWorld::find(*fit, "slot_3/btn");
        ASSERT_TRUE(mark && slot);
        EXPECT_TRUE(mark->isVisible());
        // Both boxes include their child nodes and are compared directly with each other and with
        // the visible screen size.
        const engine::Rect m = mark->getCascadeBoundingBox(), s = slot->getCascadeBoundingBox();
        const engine::Size screen = w.engine->director().getVisibleSize();
        // A box without width would pass the bounds checks below while showing nothing, so the
        // width is checked first.
        ASSERT_GT(m.size.width, 0);
        EXPECT_GE(m.origin.x, 0);
        EXPECT_LE(m.origin.x + m.size.width, screen.width);
        EXPECT_NEAR(m.origin.y + m.size.height / 2, s.origin.y + s.size.height / 2, 1);
        // Together with the next check this keeps the mark's right edge within 10 units of the
        // slot's left edge on either side: for a slot starting at x 100, between 90 and 110.
        EXPECT_LE(m.origin.x + m.size.width, s.origin.x + 10) << "the mark stands beside the slot, not over its caption";
        EXPECT_GE(m.origin.x + m.size.width, s.origin.x - 10);
    }

    // A closed slot cannot be chosen or filled.
    fit->chooseSlot(5);
    // The refused choice leaves slot 3 selected, so the pick that follows goes there. The list of
    // sent messages then holds the fitting request alone, which shows that the refusal sent
    // nothing.
    EXPECT_EQ(w.toasts().back(), text("panel_dec_slot_locked", {70LL}));
    EXPECT_EQ(fit->slot(), 3);
    // Row 3 is the third candidate, 5005, the medal named in the replies below.
    press(fit, "row_3/btn_pick");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceEquipSoul"}));

    // Refused with 5: the screen stays; any other reply closes it and reaches the fleet's callback.
    ASSERT_TRUE(w.deliverText("DseEquipSoul", "soulid: '5005' res: 5 pos: 3"));
    EXPECT_EQ(w.toasts().back(), text("DecEquipPanel_txt_tips_5"));
    EXPECT_TRUE(DecorationChangePanel::isOpen());
    // A refusal must leave the store untouched, or the medal would vanish from the candidates
    // without being worn.
    EXPECT_EQ(shipOf("5005"), "");
    // Cleared so that the last check sees only what the successful reply itself sets off.
    w.clearSent();
    feed("DceEquipSoul soulid=5005 soldierpos=1 pos=3");
    EXPECT_FALSE(DecorationChangePanel::isOpen());
    EXPECT_EQ(shipOf("5005"), "s-1001");
    EXPECT_EQ(w.toasts().back(), text("panel_dec_equip_res_0"));
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceSoldierList"})) << "the fleet list catches up with the slots";
}

// The reply names the medal and the slot but no ship, so the ship has to be remembered from the
// request and must outlive the screen. It is used for one reply and then dropped.
TEST_F(MedalStore, AFittingAnsweredAfterItsScreenClosedStillMarksTheMedalWithItsShip) {
    auto fit = openFitting();
    ASSERT_TRUE(fit);
    press(fit, "row_1/btn_pick");
    DecorationChangePanel::close();
    EXPECT_FALSE(DecorationChangeSystem::instance().open);
    ASSERT_TRUE(w.deliverText("DseEquipSoul", "soulid: '5003' res: 0 pos: 3 oldsoulid: '0'"));
    EXPECT_EQ(shipOf("5003"), "s-1001");
    EXPECT_EQ(w.toasts().back(), text("panel_dec_equip_res_0")) << "the callback is called once";
    // The toasts are counted because a repeated callback could show the same text again, and
    // comparing only the last toast would miss it.
    const auto toasts = w.toasts().size();
    ASSERT_TRUE(w.deliverText("DseEquipSoul", "soulid: '5005' res: 0 pos: 4"));
    EXPECT_EQ(w.toasts().size(), toasts) << "and forgotten";
    EXPECT_EQ(shipOf("5005"), "") << "no ship is kept for a reply nobody asked for";
}

TEST_F(MedalStore, TheChosenSlotsMedalComesOffAndTheListsCatchUp) {
    auto fit = openFitting();
    ASSERT_TRUE(fit);
    EXPECT_FALSE(GearFleetWorld::visible(*fit, "btn_unequip")) << "the empty third slot has nothing to take off";
    // Slot 2 wears a medal, so choosing it brings up the removal button that the empty slot hid.
    fit->chooseSlot(2);
    ASSERT_TRUE(GearFleetWorld::visible(*fit, "btn_unequip"));
    press(fit, "btn_unequip");
    // No reply is delivered in this test: both list requests go out right behind the removal, in
    // this order, without waiting for its result.
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceUnEquipSoul", "DceSoulList", "DceSoldierList"}));
}

TEST_F(MedalStore, OneTouchFittingAndRemovalTellWhatChangedAndMarkTheShownShip) {
    auto fleet = choosePosition();
    ASSERT_TRUE(fleet);
    EXPECT_EQ(MarinePanel::shownShipId(), "s-1001");
    press(fleet, "btn_auto_dec");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceAutoEquipSoul"}));
    feed("DceAutoEquipSoul soldierpos=1");
    // The first number counts the medals put on: 5003 and 5005 go into the two open empty slots.
    // Nothing was replaced, so the second is 0.
    EXPECT_EQ(w.toasts().back(), text("panel_marine_auto_dec_done", {2LL, 0LL}));
    EXPECT_EQ(shipOf("5003"), "s-1001");
    EXPECT_EQ(shipOf("5005"), "s-1001");
    press(fleet, "btn_unauto_dec");
    feed("DceUnAutoEquipSoul soldierpos=1");
    EXPECT_EQ(w.toasts().back(), text("panel_marine_unauto_dec_done", {2LL}));
    EXPECT_EQ(shipOf("5001"), "");
    EXPECT_EQ(shipOf("5002"), "");

    // Below the medal level the buttons say so and send nothing.
    w.setPlayer(30);
    w.clearSent();
    for (const char* b : {"btn_auto_dec", "btn_unauto_dec", "btn_medals"}) {
        press(fleet, b);
        EXPECT_EQ(w.toasts().back(), text("btn_dec_tips")) << b;
    }
    EXPECT_TRUE(w.sent().empty());
    EXPECT_FALSE(DecorationChangePanel::isOpen());
}

// The confirmation works on the ids ticked in the list behind it. A refusal leaves both as they
// are, so the player can try again; success closes the confirmation and clears the ticks.
TEST_F(MedalStore, AConversionTakesTheTickedFreeMedalsAndClearsItsTicksOnSuccess) {
    auto conv = DecorationZhuanhuaPanel::open();
    ASSERT_TRUE(conv);
    EXPECT_EQ(conv->ticks().offered(), (std::vector<std::string>{"5003", "5005"})) << "fitted and locked medals stay";
    press(conv, "btn_convert");
    EXPECT_EQ(w.toasts().back(), text("panel_dec_tick_none"));
    EXPECT_FALSE(DecorationZhuanHuaDescPanel::isOpen());
    press(conv, "list/medal_1/ckb/ckb");
    // Called directly because the list has no row for 5001. The ticks must reject an id that is
    // not offered, or a fitted medal could reach the request.
    conv->toggle("5001");  // a fitted medal cannot be ticked
    EXPECT_EQ(conv->ticks().ticked(), (std::vector<std::string>{"5003"}));
    press(conv, "btn_convert");
    auto desc = DecorationZhuanHuaDescPanel::panel();
    ASSERT_TRUE(desc);
    EXPECT_EQ(desc->ids(), (std::vector<std::string>{"5003"}));
    EXPECT_EQ(FleetWorld::label(*desc, "txt_desc"), text("panel_dec_convert_desc", {1LL}));
    press(desc, "btn_ok");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceSoulEat"}));
    // Conversion and quality promotion share this message, and op_type tells them apart: 0 here, 2
    // for the promotion further down.
    ASSERT_TRUE(w.deliverText("DseSoulEat", "op_type: 0 res: 4"));
    EXPECT_EQ(w.toasts().back(), text("panel_Decorationzhuanhua_wind_4"));
    EXPECT_TRUE(DecorationZhuanHuaDescPanel::isOpen()) << "a refusal keeps the confirmation";
    feed("DceSoulEat op_type=0 soullist=5003");
    EXPECT_FALSE(DecorationZhuanHuaDescPanel::isOpen());
    EXPECT_TRUE(conv->ticks().ticked().empty());
    EXPECT_EQ(conv->ticks().offered(), (std::vector<std::string>{"5005"})) << "the pushed store redraws the list";
}

TEST_F(MedalStore, TheGradeShortcutTicksItsGradesAndTheConfirmedDecompositionSendsThemAll) {
    auto resolve = DecorationResolvePanel::open();
    ASSERT_TRUE(resolve);
    press(resolve, "btn_shortcut");
    auto shortcut = DecorationShortcutPanel::panel();
    ASSERT_TRUE(shortcut);
    press(shortcut, "btn_confirm/btn_red");
    EXPECT_EQ(w.toasts().back(), text("panel_dec_shortcut_none"));
    // The first call selects every grade and the second clears them again, so the shortcut is
    // empty before a single grade is picked.
    shortcut->toggleGrade(DecorationShortcutPanel::kAll);
    EXPECT_EQ(shortcut->grades(), (std::vector<int>{1, 2, 3}));
    shortcut->toggleGrade(DecorationShortcutPanel::kAll);
    EXPECT_TRUE(shortcut->grades().empty());
    press(shortcut, "mid/quality_c/ckb");  // grade 2: the Iron Anchors
    press(shortcut, "btn_confirm/btn_red");
    // 5001 is an Iron Anchor too, but it is fitted. The shortcut ticks only medals the list
    // offers, which leaves 5003.
    EXPECT_EQ(resolve->ticks().ticked(), (std::vector<std::string>{"5003"}));
    // Confirming the shortcut both ticks the medals and opens this confirmation, with no press on
    // the decomposition screen itself. It lists medals by kind with a count, hence one row with
    // "1".
    auto confirm = DecorationiRetiredPanel::panel();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(FleetWorld::label(*confirm, "list/kind_1/txt_name"), "Iron Anchor");
    EXPECT_EQ(FleetWorld::label(*confirm, "list/kind_1/txt_count"), "1");
    press(confirm, "btn_ok");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceSoulDecompose"}));
    feed("DceSoulDecompose id=5003");
    // Success has to close the shortcut as well as the confirmation, since both stand above the
    // decomposition screen.
    EXPECT_FALSE(DecorationiRetiredPanel::isOpen());
    EXPECT_FALSE(DecorationShortcutPanel::isOpen());
    EXPECT_EQ(w.toasts().back(), text("panel_dec_resolve_wind_0"));
    EXPECT_TRUE(resolve->ticks().ticked().empty());
    EXPECT_EQ(resolve->ticks().offered(), (std::vector<std::string>{"5005"}));
}

TEST_F(MedalStore, ARestoreGivesBackAMedalsExperienceAndOnlyAFreeOneOffersItsDecomposition) {
    auto restore = DecorationHuanyuanPanel::open();
    ASSERT_TRUE(restore);
    EXPECT_EQ(restore->offered(), (std::vector<std::string>{"5001", "5002"})) << "medals with experience, unlocked";
    EXPECT_FALSE(GearFleetWorld::visible(*restore, "list/medal_1/btn_fenjie")) << "5001 is fitted";
    // The row's button is hidden, so the method is called directly to show that it checks for
    // itself. The sent messages below hold only the restore, so this refusal sent nothing.
    restore->resolve(1);
    EXPECT_EQ(w.toasts().back(), text("panel_dec_resolve_refused"));
    press(restore, "list/medal_1/btn_upgrade/btn_red");
    auto confirm = DecorationHYPanel::panel();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->sid(), "5001");
    press(confirm, "btn_ok");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceSoulRestore"}));
    feed("DceSoulRestore id=5001");
    EXPECT_FALSE(DecorationHYPanel::isOpen());
    // The two numbers are the experience and the exploit the reply gives back, in that order.
    EXPECT_EQ(w.toasts().back(), text("panel_dec_restore_done", {120LL, 20LL}));
    // With its experience given back, 5001 has nothing left to restore and drops out; 5002 keeps
    // its points and stays.
    EXPECT_EQ(restore->offered(), (std::vector<std::string>{"5002"}));
}

// Both promotions start from the same information panel, which stays open behind them. The second
// half works on the medal's promotion level, which is separate from its quality grade.
TEST_F(MedalStore, TheQualityAndLevelPromotionsAreReachedFromAMedalsInformation) {
    auto record = DecorationDataSystem::instance().getDecDataBySid("5001");
    ASSERT_TRUE(record);
    DecorationInfoSystem::instance().openPanel(*record, "DecorationListPanel", nullptr, "panel_dec_btn_upgrade");
    auto info = DecorationInfoPanel::panel();
    ASSERT_TRUE(info);
    press(info, "btn_quality");
    auto up = DecorationUpQualityPanel::panel();
    ASSERT_TRUE(up);
    // 5001 stands at grade 2, so the panel previews grade 3.
    EXPECT_EQ(FleetWorld::label(*up, "txt_quality_next"), text("panel_dec_quality", {3LL}));
    press(up, "btn_ok");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceSoulEat"}));
    feed("DceSoulEat op_type=2 id=5001");
    EXPECT_EQ(w.toasts().back(), text("panel_dec_quality_wind_0"));

    // The promotion level: the reply's new level shows until the next list.
    DecorationUpQualityPanel::close();
    press(info, "btn_transform");
    auto promote = DecorationTransformPanel::panel();
    ASSERT_TRUE(promote);
    w.clearSent();
    press(promote, "btn_ok");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceMedalPromote"}));
    // A refused promotion shows its own text and keeps the panel open, so the accepted reply that
    // follows reaches the same panel.
    ASSERT_TRUE(w.deliverText("DseMedalPromote", "result: 2 strid: '5001'"));
    EXPECT_EQ(w.toasts().back(), text("panel_dec_promote_wind_2"));
    feed("DceMedalPromote strid=5001");
    EXPECT_EQ(w.toasts().back(), text("panel_dec_promote_wind_0"));
    // The panel's own record moves up to level 1, and the preview then shows the level after it,
    // 2.
    EXPECT_EQ(promote->record().promotelvl, 1);
    EXPECT_EQ(FleetWorld::label(*promote, "txt_quality_next"), text("panel_dec_promote_level", {2LL}));
    DecorationTransformPanel::close();

    // At the top grade the quality promotion is refused on the client.
    record->quality = medalui::kTopQuality;
    record->sid = "not-in-the-store";
    up = DecorationUpQualityPanel::open(*record);
    w.clearSent();
    press(up, "btn_ok");
    EXPECT_EQ(w.toasts().back(), text("panel_dec_quality_top"));
    EXPECT_TRUE(w.sent().empty());
}

// The medal list opens once, on the tab its opener asked for, on the list
// that answers its requests; a later list redraws it.
TEST_F(MedalStore, TheListScreenOpensOnceOnTheListItsOpenerAskedFor) {
    // Opening only sends the three requests. The screen waits for the medal list, so it never
    // shows without its data, and the wanted tab, 2, has to be kept until then.
    DecorationListSystem::instance().openPanel(false, 2);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceShipList", "DceSoldierList", "DceSoulList"}));
    EXPECT_FALSE(DecorationListPanel::isOpen());
    feed("DceSoulList");
    auto list = DecorationListPanel::panel();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->tab(), 2);
    feed("DceSoulList");
    // The same panel object must survive the second list; a new one would lose the player's tab
    // and stack a second screen, which the panel count below also rules out.
    EXPECT_EQ(DecorationListPanel::panel(), list) << "a later list redraws the open screen";
    EXPECT_EQ(BasePanel::getPanelCount(), 1);
}

// The reply carries only a result and nothing that names the gift or the dialog. With two dialogs
// open, the one that sent the choice has to be remembered.
TEST_F(MedalStore, AGiftsReplyReachesTheDialogThatSentTheChoice) {
    auto medals = Decoration14select1::open(9101, {1, 2, 3});
    ASSERT_TRUE(medals);
    EXPECT_EQ(FleetWorld::label(*medals, "cells/cell_2/txt_name"), "Storm Cross");
    // Confirming without a choice is refused on the client, so this dialog never becomes the one
    // waiting for a reply.
    press(medals, "btn_ok");
    EXPECT_EQ(w.toasts().back(), text("panel_dec_gift_none"));
    // Seven ids are passed but the dialog keeps six, so 17 is dropped. The choice below is made by
    // id, not by position.
    auto six = PromoteSixSelectOnePanel::open(9102, {11, 12, 13, 14, 15, 16, 17});
    ASSERT_TRUE(six);
    EXPECT_EQ(six->choices.size(), 6u) << "a dialog shows as many choices as its gift has";
    six->choose(12);
    press(six, "btn_ok");
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceUseSoulGift"}));
    // A false result shows the refusal text and leaves the dialog waiting, so the next reply still
    // belongs to it.
    ASSERT_TRUE(w.deliverText("DseUseSoulGift", "res: false"));
    EXPECT_EQ(w.toasts().back(), text("panel_dec_gift_res_1"));
    EXPECT_TRUE(PromoteSixSelectOnePanel::isOpen());
    ASSERT_TRUE(w.deliverText("DseUseSoulGift", "res: true"));
    EXPECT_FALSE(PromoteSixSelectOnePanel::isOpen());
    EXPECT_TRUE(Decoration14select1::isOpen()) << "the other dialog did not send the choice";
}

// No screen is opened and no request sent here, so the texts must come from the reply handling
// alone and not depend on an open panel.
TEST_F(MedalStore, EachResultCodeShowsItsScreensText) {
    struct Case {
        const char* message;
        const char* reply;
        std::string toast;
    };
    // A "0" in a medal list marks an empty slot and is not counted: oldlist ['5001', '0'] counts
    // as one medal, and soullist ['0'] as none. Result 9 has no text of its own for the
    // conversion, so the general error text shows the code.
    const Case cases[] = {
        {"DseSoulDecompose", "result: 2", text("panel_dec_resolve_wind_2")},
        {"DseSoulRestore", "result: 1", text("panel_dec_restore_wind_1")},
        {"DseSoulRestore", "result: 0 exp: 7 exploit: 3", text("panel_dec_restore_done", {7LL, 3LL})},
        {"DseSoulEat", "op_type: 2 res: 3", text("panel_dec_quality_wind_3")},
        {"DseSoulEat", "op_type: 0 res: 9", text("login_txt_error_2", {9LL})},
        {"DseAutoEquipSoul", "res: 0 oldlist: ['5001', '0'] newlist: ['5003']", text("panel_marine_auto_dec_done", {1LL, 1LL})},
        {"DseUnAutoEquipSoul", "res: 0 soullist: ['0']", text("panel_marine_unauto_dec_done", {0LL})},
        {"DseAutoEquipSoul", "res: 4", text("panel_autoEquipSoul_res_4")},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(w.deliverText(c.message, c.reply)) << c.message;
        // Taking the last element of an empty list is undefined, so a reply that shows no toast
        // has to stop the test here.
        ASSERT_FALSE(w.toasts().empty()) << c.message << " " << c.reply;
        EXPECT_EQ(w.toasts().back(), c.toast) << c.message << " " << c.reply;
    }
}

}  // namespace
}  // namespace kh::test
