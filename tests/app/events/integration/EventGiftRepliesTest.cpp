// The other gift events' replies and checks: the ten spins' failure texts,
// the lucky cat's and lucky wheel's refusals, the login cards, the Christmas
// gift's replies, and the faces and dots of the descriptor events.

#include <gtest/gtest.h>

#include "app/home/screens/OldPlayerBackPanel.h"
#include "EnglishText.h"
#include "CampaignFake.h"
#include "../EventGiftWorld.h"
#include "../../client/ProductionReplies.h"
#include "../EventActivities.h"
#include "../EventGiftWorld.h"
#include "app/events/ActivityXMasSpGiftSystem.h"
#include "app/events/DenglufanpaiSystem.h"
#include "ActivityEntryTaps.h"
#include "app/ports/campaign/ServerDayBegan.h"
#include "app/ports/events/EventRedDots.h"
#include "app/ports/ActivityEntryFace.h"
#include "app/ports/ProfileEntries.h"
#include "app/shell/managers/EventManager.h"
#include "app/events/EventDescriptorSystems.h"
#include "app/events/InvitationCodeSystem.h"
#include "app/events/LaohujiSystem.h"
#include "app/events/ZhaocaimaoSystem.h"
#include "app/events/ZhuanPanSystem.h"
#include "app/events/screens/ActivityAnnualDoublePanel.h"
#include "app/events/screens/GiftScreens.h"
#include "app/tables/FestivalTables.h"
#include "festival.pb.h"
#include "login.pb.h"
#include "platform/KeyValueStore.h"
#include "Typing.h"
#include "TutorialFake.h"

using namespace kh;

namespace {

// The default end lies beyond the clock times these tests set, so the event is running. An end
// long past, such as 1000, switches it off.
void giftSwitch(int id, const std::string& para, long long end = 2000000000) {
    test::EventGiftWorld::switchOn(id, para, end);
}

// A reply with fewer than ten results is a refusal, and the code of its first result picks the
// text. An empty reply has no first result to read and takes the same text as code 6.
TEST(EventGiftTenSpins, FewerThanTenResultsShowTheTextOfTheFirst) {
    struct Case { const char* results; const char* toast; } cases[] = {
        {"result: 4", "panel_laohuji_wind_1"}, {"result: 5 result: 0", "panel_laohuji_wind_2"},
        {"result: 6", "panel_laohuji_wind_3"}, {"", "panel_laohuji_wind_3"}};
    for (const auto& c : cases) {
        test::EventGiftWorld w;
        // The wait is put up by hand because no request is sent here; the reply has to take it
        // down even when it shows only a text.
        LoadingFrame::instance().LoadingFrame_NoImg_Show();
        w.deliverText<msg::DseOnearmedBanditTen>(c.results);
        EXPECT_TRUE(w.toasted(c.toast)) << c.results;
        EXPECT_FALSE(LaohujiTenOpenPanel::isOpen());
        EXPECT_FALSE(w.waiting());
    }
}

TEST(EventGiftTenSpins, TenResultsOpenTheResultWindow) {
    test::EventGiftWorld w;
    std::string text;
    // Ten results are the least that open the window; each is a success with one drop.
    for (int i = 0; i < 10; ++i) text += "result: 0 droplist { droplist { type: 3 id: 0 count: 100 } } ";
    w.deliverText<msg::DseOnearmedBanditTen>(text);
    EXPECT_TRUE(LaohujiTenOpenPanel::isOpen());
}

// Both requests of the slot machine raise the wait, the entry's tap and the spin, and each has its
// own reply to end it. The wait is checked before and after each reply, so neither can hide behind
// the other.
TEST(EventGiftSlotReplies, TheDataAndSpinRepliesEndTheWaitTheirRequestsRaised) {
    test::EventGiftWorld w;
    test::openActivityEntry(31);
    EXPECT_TRUE(w.waiting());
    w.deliverText<msg::DseOnearmedBanditDataRequest>("free: 0");
    EXPECT_FALSE(w.waiting()) << "no frame is left up over the machine";
    LaohujiSystem::instance().RedBtnLicked();
    EXPECT_TRUE(w.waiting());
    w.deliverText<msg::DseOnearmedBanditRequest>("result: 0 droplist { droplist { type: 3 id: 0 count: 100 } } isfree: true");
    EXPECT_FALSE(w.waiting());
    // The spin's reply is kept for the machine to show: one entry for its one drop.
    EXPECT_EQ(LaohujiSystem::instance().RequestData.size(), 1u);
}

// The price may take the last gem: 100 gems pay a cost of 100, and 99 do not. With no spins left
// the cat refuses even when the gems suffice, and with its own text.
TEST(EventGiftLuckyCat, TheGemsAndTheSpinsLeftDecide) {
    struct Case { int gems, cost, count; const char* toast; } cases[] = {
        {100, 100, 1, ""}, {99, 100, 1, "panel_zhaocaimao_txt_wind_2"}, {100, 100, 0, "panel_zhaocaimao_txt_wind_1"}};
    for (const auto& c : cases) {
        test::EventGiftWorld w;
        w.gems(c.gems);
        // This reply opens the screen and also stores the count and the cost that the next spin is
        // checked against.
        w.deliverText<msg::DseLuckyCatDataRequest>("data { count: " + std::to_string(c.count) +
                                                   " cost: " + std::to_string(c.cost) + " cash: 0 }");
        ASSERT_TRUE(ZhaocaimaoPanel::isOpen());
        w.clearSent();
        ZhaocaimaoSystem::instance().zhaocai();
        if (std::string(c.toast).empty()) {
            EXPECT_EQ(w.sent(), std::vector<std::string>{"DceLuckyCatRequest"});
            // The gems left after paying are worked out when the request is sent, before any
            // reply: 100 - 100 = 0.
            EXPECT_EQ(ZhaocaimaoSystem::instance().oldcash, c.gems - c.cost);
        } else {
            // A refused spin must stop before the request, so the server is not asked at all.
            EXPECT_TRUE(w.sent().empty());
            EXPECT_TRUE(w.toasted(c.toast)) << c.toast;
        }
    }
}

// The spin is made first, so its reply arrives with a request behind it and a wait to end. The
// numbers differ from field to field, so reading the wrong one shows.
TEST(EventGiftLuckyCat, ASpinsReplyShowsWhatItReturned) {
    test::EventGiftWorld w;
    w.gems(500);
    w.deliverText<msg::DseLuckyCatDataRequest>("data { count: 2 cost: 100 cash: 500 }");
    ZhaocaimaoSystem::instance().zhaocai();
    w.deliverText<msg::DseLuckyCatRequest>("result: 0 data { count: 1 cost: 100 cash: 600 lastcash: 200 }");
    // getCash gives lastcash, the 200 this spin returned, and not the 600 of cash.
    EXPECT_EQ(ZhaocaimaoSystem::instance().getCash(), 200);
    EXPECT_FALSE(ZhaocaimaoPanel::panel()->FreshNum);
    EXPECT_FALSE(w.waiting());
}

TEST(EventGiftLuckyWheel, ADrawnRewardOrTooLittleRechargeIsRefused) {
    test::EventGiftWorld w;
    // The second column is the recharge a reward needs: 50 for the first and 200 for the second.
    w.table("LuckyWheelReward.txt", "1\t50\t11\n2\t200\t12\n");
    w.deliverText<msg::DseLuckyWheelActivityData>("rechargeCountToday: \"300\" lotterylist: 1");
    ASSERT_TRUE(ZhuanpanPanel::isOpen());
    w.clearSent();
    auto& s = ZhuanPanSystem::instance();
    // Reward 1 needs 50 and 300 are there, but the reply lists it as drawn. That check comes
    // before the recharge, which is why the text is the one for a drawn reward.
    s.Choujiang(1);
    EXPECT_TRUE(w.toasted("panel_zhuanpan_txt_wind_2")) << "drawn already, though the recharge suffices";
    EXPECT_TRUE(w.sent().empty());
    // The day's recharge is kept as text, as the message sends it, but is compared as a number
    // with the table. 199 is one short of the 200 that reward 2 needs, and 200 is enough.
    s.rechargeCountToday = "199";
    s.Choujiang(2);
    EXPECT_TRUE(w.toasted("panel_zhuanpan_txt_wind_4"));
    EXPECT_TRUE(w.sent().empty());
    s.rechargeCountToday = "200";
    s.Choujiang(2);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceLuckyWheelActivity"});
    w.deliverText<msg::DseLuckyWheelActivity>("res: 0 pList { droplist { type: 3 id: 0 count: 5 } }");
    // The reply does not say which reward was drawn. The system has to remember the 2 from its
    // request and mark it when the reply comes.
    EXPECT_TRUE(s.drawn(2)) << "a drawn reward is no longer offered";
    EXPECT_FALSE(w.waiting());
}

// Three replies share one screen: the first opens it, the flip is kept as a whole message, and the
// final claim leaves its gold.
TEST(EventGiftLoginCards, TheRepliesOpenTheScreenAndShowTheFlipAndTheFinalClaim) {
    test::EventGiftWorld w;
    test::openActivityEntry(26);
    EXPECT_EQ(w.sent(), std::vector<std::string>{"DceLoginPokerOpen"});
    w.deliverText<msg::DseLoginPokerOpen>("nums: 3 today: 2 todayhaspoker: false");
    ASSERT_TRUE(DenglufanpaiPanel::isOpen());
    // In this reply sucess is true or false; in the final claim it is a code where 0 is success,
    // so the two cannot be read alike.
    w.deliverText<msg::DseLoginPokerAction>("sucess: true num: 4 cash: 40");
    EXPECT_EQ(DenglufanpaiSystem::instance().getPokerActionData()->num(), 4);
    w.deliverText<msg::DseLoginPokerFinal>("sucess: 0 gold: 5000");
    EXPECT_EQ(DenglufanpaiSystem::instance().getPokerGold(), 5000);
    // Any text for a failed final claim follows its code, here 2, and the wait must be down
    // afterwards as well.
    w.deliverText<msg::DseLoginPokerFinal>("sucess: 2");
    EXPECT_TRUE(w.toasted("panel_denglufanpai_wind_2"));
    EXPECT_FALSE(w.waiting());
}

// One message type serves both the data and the award. Opcode 1 is the data, which opens the
// screen and fills it; opcode 2 is an award, which is shown only while the event runs.
TEST(EventGiftChristmas, TheDataReplyOpensStoresAndAnAwardNeedsTheEventOnline) {
    test::EventGiftWorld w;
    // The first column is the gift's id, which the reply's datas refer to. Two rows are needed so
    // that one can be missing from the reply.
    w.table("XmasSpecialGift.txt", "1\t100\t0\t1\t2\t0\t50\n2\t200\t1\t1\t1\t0\t51\n");
    w.clockAt(1767225600);
    giftSwitch(108, "");
    test::openActivityEntry(108);
    EXPECT_EQ(w.last<msg::DceXmasSpecialGift>().opcode(), 1);
    w.deliverText<msg::DseXmasSpecialGift>("ret: 0 opcode: 1 score: 150 rechargetypes: 1 datas { id: 1 taketimes: 1 }");
    ASSERT_TRUE(ChristmasSpecialGiftPanel::isOpen());
    auto& s = ActivityXMasSpGiftSystem::instance();
    EXPECT_EQ(s.currScore, 150);
    EXPECT_TRUE(s.hasCharged(1));
    EXPECT_EQ(XmasSpecialGiftDataLib::getDataById(1)->receivedTimes(), 1);
    EXPECT_EQ(XmasSpecialGiftDataLib::getDataById(2)->receivedTimes(), 0) << "a row the reply omits has 0";
    // The reward window belongs to another feature and is a recorded call here, so the record is
    // emptied before each reply whose award is checked.
    test::CampaignFake::instance().calls.clear();
    w.deliverText<msg::DseXmasSpecialGift>("ret: 0 opcode: 2 reward { droplist { type: 3 id: 0 count: 9 } }");
    EXPECT_TRUE(test::CampaignFake::instance().called("openChest([1], " + std::to_string(ActivityXMasSpGiftSystem::kEntry) + ")"));
    // The text of a failure depends on both fields: ret 1 for an award has a text of its own,
    // while ret 7 for the data shows the general one.
    w.deliverText<msg::DseXmasSpecialGift>("ret: 1 opcode: 2");
    EXPECT_TRUE(w.toasted("panel_activity_recharge_gift_error_2"));
    w.deliverText<msg::DseXmasSpecialGift>("ret: 7 opcode: 1");
    EXPECT_TRUE(w.toasted("panel_ShipsDetailpanelB_lock_fail"));
    // Switched off: the award is not shown.
    giftSwitch(108, "", 1000);
    // The same award reply as before follows, so only the switch can make the difference. Without
    // emptying the record the earlier chest would still be found.
    test::CampaignFake::instance().calls.clear();
    w.deliverText<msg::DseXmasSpecialGift>("ret: 0 opcode: 2 reward { droplist { type: 3 id: 0 count: 9 } }");
    EXPECT_FALSE(test::CampaignFake::instance().has("openChest"));
}

TEST(EventGiftDescriptors, TheAnniversaryGiftNamesItsEntryByVariant) {
    // The first field of the parameter is the variant and the second the activity's number. A null
    // name marks a variant that has no face and so no entry on the bar.
    struct Case { const char* para; const char* name; const char* normal; } cases[] = {
        {"1|1201", "panel_tree_yaers_title", "three_years_enter.png"},
        {"2|1201", "panel_tree_yaers_title_2", "three_years_enter_2.png"},
        {"3|1201", nullptr, nullptr}};
    for (const auto& c : cases) {
        test::EventGiftWorld w;
        giftSwitch(101, c.para);
        const auto face = test::activityEntryFace(101);
        // There is no face to look into for variant 3, so the remaining checks are skipped for
        // that row.
        if (!c.name) {
            EXPECT_FALSE(face) << c.para;
            continue;
        }
        ASSERT_TRUE(face) << c.para;
        EXPECT_EQ(face->name, kh::test::english(c.name));
        EXPECT_EQ(face->normal, c.normal);
        EXPECT_EQ(ActivityThreeYearsSystem::GetActivityPara(), 1201);
    }
}

TEST(EventGiftDescriptors, TheRewardDoubleTitlesFollowItsParameters) {
    // The sixth field alone gives title 2 and the seventh alone title 1; both together, with 2 in
    // the eleventh, give title 3. Short and empty parameters must be accepted. With an empty one
    // the two functions part: the lobby shows title 0 and the screen the image of title 1.
    struct Case { const char* para; const char* lobby; const char* image; } cases[] = {
        {"0|0|0|0|0|1|1|0|0|0|2", "panel_yy_activite_title_17_3", "reward_double_title_3.png"},
        {"0|0|0|0|0|0|1", "panel_yy_activite_title_17_1", "reward_double_title_1.png"},
        {"0|0|0|0|0|1", "panel_yy_activite_title_17_2", "reward_double_title_2.png"},
        {"", "panel_yy_activite_title_17_0", "reward_double_title_1.png"}};
    for (const auto& c : cases) {
        test::EventGiftWorld w;
        giftSwitch(40, c.para);
        EXPECT_EQ(RewardDoubleSystem::getLobbyTitleStr(), c.lobby) << c.para;
        EXPECT_EQ(RewardDoubleSystem::getUITitleImgStr(), c.image) << c.para;
    }
}

TEST(EventGiftDescriptors, BelowLevelTenTheRewardDoubleShowsAToastAndNoScreen) {
    test::EventGiftWorld w;
    giftSwitch(40, "");
    // Level 10 is the first that may open the screen. The same entry is tapped at 9 and at 10 in
    // one world, so the refusal must leave nothing behind that stops the second tap.
    w.level(9);
    test::openActivityEntry(40);
    EXPECT_FALSE(RewardDoublePanel::isOpen());
    EXPECT_FALSE(w.toasts().empty());
    w.level(10);
    test::openActivityEntry(40);
    EXPECT_TRUE(RewardDoublePanel::isOpen());
}

// The dot is on until a mark for the current day is stored, and opening the screen stores it.
// Nothing has to remove the mark, since the next day looks for another key.
TEST(EventGiftDescriptors, TheAnnualDoubleDotGoesForTheDayItsScreenIsOpened) {
    test::EventGiftWorld w;
    w.clockAt(1767225600);  // 2026-01-01 00:00 (zone 0)
    giftSwitch(94, "");
    EXPECT_TRUE(ports::EventRedDots::get().ifFirstChapterRedPot());
    test::openActivityEntry(94);
    EXPECT_TRUE(ActivityAnnualDoublePanel::isOpen());
    EXPECT_FALSE(ports::EventRedDots::get().ifFirstChapterRedPot());
    // The key ends in the year, month and day without leading zeros. Changing how it is put
    // together would bring the dot back for players who have already opened the screen that day.
    EXPECT_EQ(platform::KeyValueStore::instance().getStringForKey("ANNUALDOUBLE_FIRSTCHAPTER_10001_202611"), "1");
    // One day is 86400 seconds, so the clock is at the next midnight and the stored key no longer
    // matches.
    w.clockAt(1767225600 + 86400);
    EXPECT_TRUE(ports::EventRedDots::get().ifFirstChapterRedPot()) << "a new day, the dot again";
    EXPECT_FALSE(ports::EventRedDots::get().ifSecondChapterRedPot()) << "the arena double does not run";
}

}  // namespace

namespace {

TEST(EventGiftComeBack, TheOfferOpensInIndexOrderAndNotDuringTheTutorial) {
    for (bool tutorial : {false, true}) {
        test::EventGiftWorld w;
        // Both rows belong to gift 900 but stand in the file with index 2 first, so the expected
        // 1, 2 can only come from sorting by index.
        w.table("giftData.txt", "2\t900\t1\t1005\t1\n1\t900\t1\t1004\t2\n");
        // The answer is set before the reply arrives, because the reply itself decides whether the
        // offer opens.
        w.tutorial->answer("isRun", tutorial);
        w.deliverText<msg::DseUserComeBack>("giftid: 900");
        std::vector<int> order;
        // During the tutorial there is no panel, so the order stays empty and is compared with an
        // empty list.
        if (auto panel = OldPlayerBackPanel::panel())
            for (const auto& r : panel->rows) order.push_back(r.index);
        EXPECT_EQ(order, tutorial ? std::vector<int>{} : std::vector<int>({1, 2})) << tutorial;
        w.deliverText<msg::DseUserComeBackReward>("sucess: false");
        EXPECT_TRUE(w.toasted("panel_reward_txt_window_0")) << "the claim's reply is not read";
    }
}

}  // namespace

namespace {

TEST(EventGiftChristmas, ANewDayAsksAgainOnlyWhileTheScreenIsOpenAndTheEventOnline) {
    test::EventGiftWorld w;
    w.clockAt(1767225600);
    test::EventGiftWorld::switchOn(108, "");
    // Stands for midnight on the server: the event is sent straight to its listeners, without
    // moving the clock.
    auto refresh = [] { dispatchGameEvent(ports::ServerDayBegan{}); };
    // Every new day asks for the daily spend's data, before the screens' requests.
    const std::vector<std::string> daily = {"DceDailyConsume"};
    refresh();
    EXPECT_EQ(w.sent(), daily) << "the screen is closed";
    // The data reply opens the screen by itself, so no tap is needed and no request of a tap gets
    // into the list.
    w.deliverText<msg::DseXmasSpecialGift>("ret: 0 opcode: 1 score: 10");
    ASSERT_TRUE(ChristmasSpecialGiftPanel::isOpen());
    w.clearSent();
    refresh();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceDailyConsume", "DceXmasSpecialGift"}));
    EXPECT_EQ(w.last<msg::DceXmasSpecialGift>().opcode(), 1);
    // The refresh asks for all the data and names no gift, so the id must be left unset and not
    // sent as 0.
    EXPECT_FALSE(w.last<msg::DceXmasSpecialGift>().has_id());
    w.deliverText<msg::DseXmasSpecialGift>("ret: 0 opcode: 1 score: 20");
    EXPECT_EQ(ActivityXMasSpGiftSystem::instance().currScore, 20) << "the open screen refreshes, no second one";
}

}  // namespace

namespace {

TEST(EventGiftInvitation, AnEmptyCodeIsRefusedAndAFailedBindingShowsTwoToastsInOrder) {
    test::EventGiftWorld w;
    auto& s = InvitationCodeSystem::instance();
    // The profile's button is offered from level 10 and opens the code screen.
    const auto* entry = ports::profileEntry("invitationCode");
    // The entry is looked up by name and its two functions are called below, so all three are
    // checked before the first use.
    ASSERT_TRUE(entry && entry->open && entry->offered);
    w.level(9);
    EXPECT_FALSE(InvitationCodeSystem::unlock());
    EXPECT_FALSE(entry->offered());
    w.level(10);
    EXPECT_TRUE(InvitationCodeSystem::unlock());
    EXPECT_TRUE(entry->offered());
    entry->open();
    ASSERT_TRUE(InvitationCodePanel::isOpen());
    // The screen is already open, so this second call must not create another.
    s.openPanel();
    EXPECT_EQ(BasePanel::getPanelCount(), 1) << "one code screen at a time";
    s.invitation("");
    EXPECT_TRUE(w.toasted("InvitationCodePanel_btn_tips_1"));
    EXPECT_FALSE(Alerts::instance().dialogOpen()) << "nothing is asked for an empty code";
    ASSERT_TRUE(kh::test::typeInto(*InvitationCodePanel::panel(), "input", "AB12"));
    std::string bound;
    // The binding is replaced by one that notes the code and fails at once. Its answer is
    // therefore in before pressOk returns, and the toasts can be read right after it.
    test::EventActivities::instance().brothersCode = [&bound](const std::string& code, const std::function<void(bool)>& done) {
        bound = code;
        done(false);
    };
    // The empty code has already shown the first of the two texts. Counting from here makes sure
    // that the failed binding shows it again, followed by the second.
    const auto before = w.toasts().size();
    s.invitation(InvitationCodePanel::panel()->code());
    ASSERT_TRUE(Alerts::instance().dialogOpen()) << "the code is confirmed first";
    Alerts::instance().pressOk();
    EXPECT_EQ(bound, "AB12");
    EXPECT_EQ(s.lastCode(), "AB12");
    ASSERT_EQ(w.toasts().size(), before + 2);
    EXPECT_EQ(w.toasts()[before], kh::test::english("InvitationCodePanel_btn_tips_1"));
    EXPECT_EQ(w.toasts()[before + 1], kh::test::english("InvitationCodePanel_btn_tips_2"));
    InvitationCodePanel::close();
    s.openPanel();
    EXPECT_TRUE(InvitationCodePanel::isOpen()) << "closing frees the screen for the next entry";
}

}  // namespace
