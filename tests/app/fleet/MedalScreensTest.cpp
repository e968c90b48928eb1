// The medal screens on the headless engine with their real layouts: the
// exploration tab of the medal list, the result screens an exploration
// opens, the quick screen's gate, the fifty-exploration repeat, the upgrade
// screen's picks and its refusals, and the information screen's buttons.

#include "ContractFakes.h"
#include "GearTables.h"
#include "../base/ReplyScreenFixture.h"
#include "app/fleet/DecorationDataSystem.h"
#include "app/ports/PortModules.h"
#include "app/fleet/DecorationFiftyResultSystem.h"
#include "app/fleet/DecorationGenerateSystem.h"
#include "app/fleet/DecorationInfoSystem.h"
#include "app/fleet/DecorationListSystem.h"
#include "app/fleet/DecorationQuickSystem.h"
#include "app/fleet/DecorationSeniorSystem.h"
#include "app/fleet/GearModules.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/shell/managers/EventManager.h"
#include "app/models/PlayerOptData.h"
#include "app/base/SceneKit.h"
#include "app/fleet/screens/DecorationFiftyResultPanel.h"
#include "app/fleet/screens/DecorationInfoPanel.h"
#include "app/fleet/screens/DecorationListPanel.h"
#include "app/fleet/screens/DecorationQuickPanel.h"
#include "app/fleet/screens/DecorationResultPanel.h"
#include "app/fleet/screens/DecorationSeniorPanel.h"
#include "app/fleet/screens/DecorationShipInfoPanel.h"
#include "app/fleet/screens/DecorationUpgradeNewPanel.h"

namespace kh::test {
namespace {

class MedalScreens : public ReplyScreenTest {
protected:
    MedalScreens() : tables(*modules) {
        modules->add<EventManager>();
        ports::addPortModules(*modules);
        bindContractFakes(*modules);
        addGearModules(*modules);
        // Kinds 1 and 2 (quality 2, the second a percentage bonus).
        tables.file("medalData.txt", GearTables::row(26, {{1, "1"}, {2, "Iron Anchor"}, {4, "2"}, {5, "1"}, {6, "1"}, {7, "5"}}) +
                                         GearTables::row(26, {{1, "2"}, {2, "Storm Cross"}, {4, "2"}, {5, "1"}, {6, "21"}, {7, "150"}}));
        tables.text("Config_medalData_1_1", "Iron Anchor");
        tables.text("Config_medalData_1_2", "Storm Cross");
        tables.file("medalexpData.txt", "1\t10\t20\t30\t40\n2\t20\t40\t60\t80\n3\t30\t60\t90\t120\n");
        PlayerOptData::instance().setLevel(55);
        msg::DseSoulList store;
        add(store, "5001", 1, 40, "s-1");  // fitted
        add(store, "5002", 2, 20, "s-1");  // fitted to the same ship
        add(store, "5003", 1, 0);
        add(store, "5004", 2, 0).set_islocked(true);
        add(store, "5005", 2, 60);
        DecorationDataSystem::instance().onListResponse(store);
        this->store = store;
    }
    static msg::SoulData& add(msg::DseSoulList& l, const char* id, int kind, int point, const char* ship = "") {
        auto* m = l.mutable_soul()->add_list();
        m->set_id(id);
        m->set_soulid(kind);
        m->set_point(point);
        m->set_equipedshipid(ship);
        return *m;
    }
    static msg::DseSoul result(int type, int res, int drawn) {
        msg::DseSoul p;
        p.set_type(type);
        p.set_res(res);
        for (int i = 0; i < drawn; ++i) p.add_soullist(1 + i % 2);
        return p;
    }
    void press(BasePanel& p, const std::string& name) {
        frame();
        auto n = p.layout->getChild(name);
        ASSERT_TRUE(n) << name;
        tap(centreOf(*n));
    }
    // The quick screen's fifty explored and its result repeating: the
    // repeat's next fifty is out. Null when a step failed.
    std::shared_ptr<DecorationFiftyResultPanel> repeatingFifty() {
        tables.file("vip.txt", GearTables::row(33, {{1, "0"}, {17, "1"}}));  // the VIP grade explores in fifties
        DecorationQuickSystem::instance().openPanel();
        auto quick = DecorationQuickPanel::panel();
        EXPECT_TRUE(quick);
        if (!quick) return nullptr;
        press(*quick, "btn_type_2");
        deliver(result(5, 0, 50));
        auto fifty = DecorationFiftyResultPanel::panel();
        EXPECT_TRUE(fifty);
        if (!fifty) return nullptr;
        press(*fifty, "btn_repeat");
        EXPECT_TRUE(DecorationFiftyResultPanel::isRepeat());
        return fifty;
    }
    GearTables tables;
    msg::DseSoulList store;
};

TEST_F(MedalScreens, TheExplorationTabExploresAndOpensOneResultScreenThatLaterResultsRefresh) {
    DecorationListPanel::open(store.soul(), DecorationListPanel::kExploreTab);
    auto list = DecorationListPanel::panel();
    ASSERT_TRUE(list);
    auto* explore = list->layout->getNode("explore");
    EXPECT_FALSE(explore->isVisible()) << "hidden until the controller initialises the view";
    EXPECT_EQ(sent(), (std::vector<std::string>{"DceSoulList", "DceShipList", "DceSoldierList"}));
    DecorationGenerateSystem::instance().onEnterResponse(store);
    EXPECT_TRUE(explore->isVisible());
    EXPECT_EQ(labelText(explore, "txt_medals"), "panel_dec_count");

    press(*list, "btn_explore");
    EXPECT_EQ(sent().back(), "DceSoul");
    DecorationGenerateSystem::instance().onGenerateResult(result(1, 0, 1));
    auto shown = DecorationResultPanel::panel();
    ASSERT_TRUE(shown);
    EXPECT_EQ(labelText(shown->layout->getNode("item_1"), "txt_name"), "Iron Anchor");
    DecorationGenerateSystem::instance().onGenerateResult(result(1, 0, 1));
    EXPECT_EQ(BasePanel::getPanelCount(), 2) << "the second result refreshes the open result screen";

    // A refused exploration shows its text and opens nothing; a quick type is the quick screen's.
    shown->closePanel();
    DecorationGenerateSystem::instance().onGenerateResult(result(1, 2, 0));
    EXPECT_EQ(Alerts::instance().toasts().back(), "panel_dec_generate_res_2");
    DecorationGenerateSystem::instance().onGenerateResult(result(2, 0, 10));
    EXPECT_EQ(BasePanel::getPanelCount(), 1);

    // Back on the list tab the view is handed back; the mark stays for the next time.
    press(*list, "btn_tab_1");
    EXPECT_FALSE(DecorationGenerateSystem::instance().holdsView());
    EXPECT_TRUE(DecorationGenerateSystem::instance().initialised());
}

TEST_F(MedalScreens, TheQuickScreenGatesRepeatedExplorationsAndTheFiftyResultRepeatsUntilAFailure) {
    DecorationQuickSystem::instance().openPanel();
    auto quick = DecorationQuickPanel::panel();
    ASSERT_TRUE(quick);
    const auto before = sent().size();
    press(*quick, "btn_type_1");  // ten: the VIP grade 0 does not allow it
    EXPECT_EQ(Alerts::instance().toasts().back(), "panel_dec_ten_locked");
    EXPECT_EQ(sent().size(), before);
    press(*quick, "btn_type_3");  // one quick exploration
    EXPECT_EQ(sent().size(), before + 1);

    DecorationQuickPanel::onGenerateQuickResult(result(5, 0, 50));
    auto fifty = DecorationFiftyResultPanel::panel();
    ASSERT_TRUE(fifty);
    EXPECT_EQ(labelText(*fifty, "txt_more"), "panel_dec_result_more");
    press(*fifty, "btn_repeat");
    EXPECT_TRUE(DecorationFiftyResultPanel::isRepeat());
    EXPECT_EQ(sent().size(), before + 2) << "starting the repeat explores again";
    EXPECT_EQ(labelText(*fifty, "txt_repeat"), "panel_dec_repeat_stop");
    DecorationQuickPanel::onGenerateQuickResult(result(5, 0, 50));
    EXPECT_EQ(sent().size(), before + 3) << "each result of the repeat starts the next";
    // A failed exploration, as the server answers it: the repeat stops.
    deliver(result(5, 1, 0));
    EXPECT_EQ(sent().size(), before + 3);
    EXPECT_EQ(Alerts::instance().toasts().back(), "panel_dec_generate_res_1");
    EXPECT_EQ(labelText(*fifty, "txt_repeat"), "panel_dec_repeat") << "the failure's stop shows on the button";
    fifty->closePanel();
    EXPECT_FALSE(DecorationFiftyResultSystem::instance().open);

    // With a full store the repeat does not start and nothing is sent.
    msg::DseSoulList full;
    for (int i = 0; i < DecorationDataSystem::kMaxCount; ++i) add(full, "9", 1, 0);
    DecorationDataSystem::instance().onListResponse(full);
    DecorationQuickPanel::onGenerateQuickResult(result(5, 0, 50));
    DecorationFiftyResultPanel::setRepeat(true);
    EXPECT_FALSE(DecorationFiftyResultPanel::isRepeat());
    EXPECT_EQ(Alerts::instance().toasts().back(), "panel_dec_full");
    EXPECT_EQ(sent().size(), before + 3);
}

// While the repeat runs its next fifty is always out; OK then closes the
// screen for good: the repeat stops and that answer does not bring it back.
TEST_F(MedalScreens, OkWhileTheFiftyResultRepeatsClosesItAndTheRepeatsLastAnswerLeavesItClosed) {
    tables.file("vip.txt", GearTables::row(33, {{1, "0"}, {17, "1"}}));  // the VIP grade explores in tens and fifties
    DecorationQuickSystem::instance().openPanel();
    auto quick = DecorationQuickPanel::panel();
    ASSERT_TRUE(quick);
    press(*quick, "btn_type_2");  // fifty quick explorations
    ASSERT_EQ(sent().back(), "DceSoul");
    deliver(result(5, 0, 50));
    auto fifty = DecorationFiftyResultPanel::panel();
    ASSERT_TRUE(fifty);
    press(*fifty, "btn_repeat");
    deliver(result(5, 0, 50));  // the first repeat's answer sends the next fifty
    const auto before = sent().size();
    ASSERT_TRUE(DecorationFiftyResultPanel::isRepeat());
    ASSERT_FALSE(LoadingFrame::instance().waiting()) << "the repeat runs under no wait, so OK can be pressed";

    press(*fifty, "btn_ok");
    EXPECT_FALSE(DecorationFiftyResultPanel::panel());
    EXPECT_FALSE(DecorationFiftyResultPanel::isRepeat());
    deliver(result(5, 0, 50));  // the fifty that was out when OK was pressed
    EXPECT_FALSE(DecorationFiftyResultPanel::panel()) << "the screen left stays closed";
    EXPECT_EQ(sent().size(), before) << "and the repeat sends nothing more";
    EXPECT_EQ(BasePanel::getPanelCount(), 1) << "the quick screen stays";

    // The player's own next fifty opens the result again.
    press(*quick, "btn_type_2");
    EXPECT_EQ(sent().size(), before + 1);
    deliver(result(5, 0, 50));
    EXPECT_TRUE(DecorationFiftyResultPanel::panel());
}

// "Again" pressed while the repeat's next fifty is out puts two answers in
// flight; OK then leaves for good: neither answer brings the screen back.
TEST_F(MedalScreens, OkAfterAgainWhileTheFiftyResultRepeatsLeavesItClosedThroughBothAnswers) {
    auto fifty = repeatingFifty();
    ASSERT_TRUE(fifty);
    const auto before = sent().size();
    press(*fifty, "btn_again");
    ASSERT_EQ(sent().size(), before + 1) << "again sends a second fifty beside the repeat's";

    press(*fifty, "btn_ok");
    ASSERT_FALSE(DecorationFiftyResultPanel::panel());
    deliver(result(5, 0, 50));
    EXPECT_FALSE(DecorationFiftyResultPanel::panel()) << "the repeat's answer leaves the screen closed";
    deliver(result(5, 0, 50));
    EXPECT_FALSE(DecorationFiftyResultPanel::panel()) << "and so does the answer of again";
    EXPECT_EQ(sent().size(), before + 1) << "nothing more is sent";
    EXPECT_EQ(BasePanel::getPanelCount(), 1) << "the quick screen stays";
}

// The answer of the fifty that was out when OK was pressed may never come
// (the connection lost meanwhile): the player's next fifty still shows its result.
TEST_F(MedalScreens, TheNextFiftyShowsItsResultWhenTheLeftRepeatsAnswerNeverCame) {
    auto fifty = repeatingFifty();
    ASSERT_TRUE(fifty);
    auto quick = DecorationQuickPanel::panel();
    ASSERT_TRUE(quick);
    deliver(result(5, 0, 50));
    ASSERT_TRUE(DecorationFiftyResultPanel::isRepeat());
    press(*fifty, "btn_ok");
    ASSERT_FALSE(DecorationFiftyResultPanel::panel());

    press(*quick, "btn_type_2");  // the repeat's answer never came
    deliver(result(5, 0, 50));
    EXPECT_TRUE(DecorationFiftyResultPanel::panel());
}

TEST_F(MedalScreens, TheUpgradeScreenOffersOnlyFreeUnlockedMedalsAndFeedsThePicked) {
    DecorationListPanel::open(store.soul(), DecorationListPanel::kListTab);
    auto list = DecorationListPanel::panel();
    ASSERT_TRUE(list);
    list->openInfo(1);  // 5001, fitted to s-1
    auto info = DecorationInfoPanel::panel();
    ASSERT_TRUE(info);
    EXPECT_EQ(labelText(*info, "txt_level"), "Lv.2/25");
    EXPECT_EQ(labelText(*info, "txt_action"), "panel_dec_btn_upgrade");
    press(*info, "btn_ship");
    auto ship = DecorationShipInfoPanel::panel();
    ASSERT_TRUE(ship);
    EXPECT_EQ(ship->shown(), 2);
    EXPECT_EQ(labelText(ship->layout->getNode("row_2"), "item_prop"), "panel_dec_prop +1.5%");
    ship->closePanel();

    press(*info, "btn_action");
    EXPECT_FALSE(DecorationInfoPanel::isOpen()) << "the upgrade takes the information's place";
    auto up = DecorationUpgradeNewPanel::panel();
    ASSERT_TRUE(up);
    EXPECT_EQ(up->candidates(), (std::vector<std::string>{"5003", "5005"}));
    EXPECT_EQ(labelText(*up, "txt_prop_next"), "+15");

    const auto before = sent().size();
    press(*up, "btn_feed");
    EXPECT_EQ(Alerts::instance().toasts().back(), "panel_dec_pick_none");
    up->pick(2);
    EXPECT_EQ(labelText(up->layout->getNode("row_2"), "txt_state"), "panel_dec_picked_yes");
    press(*up, "btn_feed");
    ASSERT_EQ(sent().size(), before + 1);
    EXPECT_EQ(sent().back(), "DceSoulEat");

    // The fed medal leaves the list: its pick goes with it.
    msg::DseSoulList after = store;
    after.mutable_soul()->mutable_list()->RemoveLast();
    after.mutable_soul()->mutable_list(0)->set_point(60);
    DecorationDataSystem::instance().onListResponse(after);
    DecorationUpgradeNewPanel::refresh(after.soul());
    EXPECT_TRUE(up->picked().empty());
    EXPECT_EQ(labelText(*up, "txt_level"), "Lv.3/25");

    // A level-up goes out below the cap and is refused on the screen at it.
    PlayerOptData::instance().setLevel(40);
    up->levelUp();
    EXPECT_EQ(sent().size(), before + 2);
    PlayerOptData::instance().setLevel(39);
    up->levelUp();
    EXPECT_EQ(sent().size(), before + 2);
    EXPECT_EQ(Alerts::instance().toasts().back(), "panel_dec_max_level") << "below level 40 the cap is 0";
}

TEST_F(MedalScreens, TheInformationOfAFreeMedalWithoutActionShowsNeitherButton) {
    auto record = DecorationDataSystem::instance().getDecDataBySid("5003");
    ASSERT_TRUE(record);
    DecorationInfoSystem::instance().openPanel(*record, "fleet", nullptr, "panel_dec_btn_upgrade");
    auto info = DecorationInfoPanel::panel();
    ASSERT_TRUE(info);
    EXPECT_FALSE(info->layout->getChild("btn_action")->isVisible());
    EXPECT_FALSE(info->layout->getChild("btn_ship")->isVisible());
    EXPECT_EQ(labelText(*info, "txt_ship"), "panel_dec_free");
    EXPECT_TRUE(info->shipMedals().empty());
    EXPECT_EQ(DecorationInfoSystem::instance().host(), "fleet");
    info->closePanel();
    EXPECT_FALSE(DecorationInfoSystem::instance().open);
}

TEST_F(MedalScreens, TheMedalControllersOpenTheirScreens) {
    EXPECT_TRUE(DecorationDataSystem::unlock()) << "level 55";
    PlayerOptData::instance().setLevel(39);
    EXPECT_FALSE(DecorationDataSystem::unlock());
    DecorationGenerateSystem::openTansuoDecorationPanel();
    auto list = DecorationListPanel::panel();
    ASSERT_TRUE(list) << "opened from the cached store";
    EXPECT_EQ(list->tab(), DecorationListPanel::kExploreTab);
    DecorationQuickSystem::instance().openPanel();
    EXPECT_TRUE(DecorationQuickPanel::isOpen());
    DecorationSeniorSystem::instance().openPanel();
    EXPECT_TRUE(DecorationSeniorPanel::isOpen());
}

}  // namespace
}  // namespace kh::test
