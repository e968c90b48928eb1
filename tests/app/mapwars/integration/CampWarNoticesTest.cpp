// The camp war's answers to other features' replies, through the production
// reply table: the camp change of the role-change reply and the war shop's
// purchase results.

#include <gtest/gtest.h>

#include "EnglishText.h"
#include "TextMessage.h"
#include "HomeFake.h"
#include "../CampWarTestWorld.h"
#include "../../client/ProductionReplies.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/mapwars/CampBattleSystem.h"
#include "app/mapwars/screens/CampChangePanels.h"
#include "bag.pb.h"
#include "login.pb.h"
#include "FleetFake.h"

namespace kh::test {
namespace {

std::string shipped(const std::string& key) { return kh::test::english(key); }

TEST(CampWarNotices, ACampChangeShowsItsStepOrItsRefusal) {
    // Each reply meets the camp screen open with camp 3 chosen.
    struct Case {
        const char* reply;
        std::vector<std::string> calls;  // of the other features' screens
        bool campOpen, headOpen;         // after the reply
        const char* toast;               // "" none
    };
    const std::vector<Case> cases = {
        {"type: 2 res: 0", {}, true, true, "panel_change_camp_success"},
        {"type: 3 res: 0", {}, false, false,
         "panel_change_camp_choose_head_suc"},
        {"type: 3 res: 5", {}, true, false, "panel_change_camp_days_res_5"},
        {"type: 2 res: 8", {}, true, false, "panel_change_camp_days_res_8"},
        {"type: 3 res: 9", {}, true, false, ""},
        {"type: 4 res: 0", {}, true, false, ""},
    };
    for (const auto& c : cases) {
        CampWarWorld w;
        ASSERT_TRUE(ChangeCampPanel::open());
        ChangeCampPanel::panel()->camp = 3;
        w.deliver(parsed<msg::DseChangeRole>(c.reply));
        for (const auto& call : c.calls) {
            const bool home = call.rfind(HomeFake::kPrefix, 0) == 0;
            const bool fleet = call.rfind(FleetFake::kPrefix, 0) == 0;
            EXPECT_TRUE(home ? w.home->has(call.substr(5)) : fleet && w.fleet->has(call.substr(6)))
                << c.reply << " " << call;
        }
        EXPECT_EQ(ChangeCampPanel::isOpen(), c.campOpen) << c.reply;
        EXPECT_EQ(ChangeCampHeadPanel::isOpen(), c.headOpen) << c.reply;
        const std::vector<std::string> toasts = *c.toast ? std::vector<std::string>{shipped(c.toast)} : std::vector<std::string>{};
        EXPECT_EQ(w.toasts(), toasts) << c.reply;
    }
}

TEST(CampWarNotices, ARefusedCampChangeCountsTheDaysLeftFromTheEndOfTheReferenceDay) {
    // Server opened 2023-11-15 10:00 at zone +8 (02:00 UTC); that day ends at 15:59:59 UTC.
    const long long opened = 1'700'013'600;
    const long long endOfDay = 1'700'063'999;
    struct Case {
        long long now;
        std::string toast;
    };
    for (const auto& c : {Case{opened, "You can change camp in 90 days"}, Case{endOfDay, "You can change camp in 90 days"},
                          Case{endOfDay + 89 * 86'400LL, "You can change camp in 1 days"},
                          Case{endOfDay + 89 * 86'400LL + 1, "panel_change_camp_days_res_1"}}) {
        CampWarWorld w;
        ServerClock::instance().setTimeZone(8);
        PlayerOptData::instance().setserverstarttime(static_cast<int>(opened));
        PlayerOptData::instance().setServerTime(c.now);
        w.deliver(parsed<msg::DseChangeRole>("type: 2 res: 1"));
        // A key stands for its shipped text.
        const std::string want = c.toast.rfind("panel_", 0) == 0 ? shipped(c.toast) : c.toast;
        EXPECT_EQ(w.toasts(), std::vector<std::string>{want}) << c.now;
    }
}

TEST(CampWarNotices, TheLastCampChangeCountsThirtyDays) {
    CampWarWorld w;
    const long long changed = 1'700'063'999;  // the end of a day at zone +8
    ServerClock::instance().setTimeZone(8);
    PlayerOptData::instance().setLastChangeCampTime(static_cast<int>(changed));
    PlayerOptData::instance().setServerTime(changed + 10 * 86'400LL);
    w.deliver(parsed<msg::DseChangeRole>("type: 3 res: 2"));
    EXPECT_EQ(w.toasts(), std::vector<std::string>{"The camp change closes in 20 days"});
}

TEST(CampWarNotices, TheWarShopsPurchaseResultShowsItsText) {
    // Row 102 of the shipped shop is the war shop's (type 4).
    struct Case {
        int res;
        std::string toast;  // the text's key; "" none
    };
    const std::vector<Case> cases = {
        {1, "panel_shop_txt_windword_1"}, {5, "panel_shop_txt_windword_5"}, {6, "ui_campBattle_BuyError"},
        {7, "panel_guild_noInGuild"},     {8, "panel_guild_levelNoEnough"}, {9, ""},
    };
    for (const auto& c : cases) {
        CampWarWorld w;
        LoadingFrame::instance().LoadingFrame_Show();
        w.deliver(parsed<msg::DseBuy>("id: 102 count: 1 res: " + std::to_string(c.res)));
        EXPECT_EQ(w.toasts(), c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{shipped(c.toast)}) << c.res;
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None) << c.res;
    }
    // A purchase names what was bought: an item by its row, an amount by the
    // amount's own name, a thing no table names by its id.
    const std::pair<int, const char*> bought[] = {
        {102, "Bought: Speed-up (1 h)"}, {201, "Bought: Oil"}, {202, "Bought: Honour"}, {203, "Bought: 99999"}};
    for (const auto& [id, toast] : bought) {
        CampWarWorld w;
        w.table("shopData.txt", "102\t1\t1\t1004\t\t4\t100\t1\t1\t1\t0\t0\t0\t0\t1\t1\n"
                                "201\t1\t14\t0\t\t4\t100\t1\t2\t1\t0\t0\t0\t0\t1\t50\n"
                                "202\t1\t15\t0\t\t4\t100\t1\t3\t1\t0\t0\t0\t0\t1\t20\n"
                                "203\t1\t1\t99999\t\t4\t100\t1\t4\t1\t0\t0\t0\t0\t1\t1\n");
        w.deliver(parsed<msg::DseBuy>("id: " + std::to_string(id) + " count: 1 res: 0"));
        EXPECT_EQ(w.toasts(), std::vector<std::string>{toast}) << id;
    }
}

}  // namespace
}  // namespace kh::test
