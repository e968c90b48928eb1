// The welfare claims at level 140 against the local server, by touches,
// each screen read before the press and after it: the seven-day exchange
// takes a day's common reward and then its VIP one, each kept and shown on
// its own; the general welfare keeps each tier's gifts apart, so two tiers'
// free gifts are taken and a tier with both taken reads claimed, each take
// granting its gift; a returning commander's welcome-back gift puts what it
// lists into the bag; the day's spend reward grants the gift its row shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ActivityBarRun.h"
#include "BagRun.h"
#include "PlayLoopE2eKit.h"
#include "app/activities/screens/ActivityListScreens.h"
#include "app/activities/screens/ActivityPanel.h"
#include "app/activities/screens/WelfareScreens.h"
#include "app/events/SevenDaySystem.h"
#include "app/events/screens/RechargeEventScreens.h"
#include "app/home/screens/OldPlayerBackPanel.h"
#include "app/services/screens/BagPanel.h"
#include "app/services/screens/ShopPanel.h"
#include "engine/Pressable.h"
#include "world/StateKit.h"

using namespace kh;
using test::english;

namespace {

std::string labelText(engine::Node* n) {
    auto* l = dynamic_cast<engine::Label*>(n);
    return l ? l->getString() : "<none>";
}

bool shown(engine::Node* n) {
    for (; n != nullptr; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

// The days of a claim list kept by the server (state["welfare"][key]), sorted.
std::vector<long long> kept(const nlohmann::json& state, const char* key) {
    std::vector<long long> out;
    if (state.contains("welfare") && state["welfare"].contains(key) && state["welfare"][key].is_array())
        for (const auto& v : state["welfare"][key]) out.push_back(v.get<long long>());
    std::sort(out.begin(), out.end());
    return out;
}

using Days = std::vector<long long>;

// The trainee card of the open activity window whose title reads `title`, once it is drawn.
engine::Node* traineeCard(const std::string& title) {
    auto panel = ActivityPanel::panel();
    if (!panel) return nullptr;
    std::function<engine::Node*(engine::Node&)> find = [&](engine::Node& n) -> engine::Node* {
        if (auto* row = dynamic_cast<LayoutNode*>(&n)) {
            auto label = row->getChildAs<engine::Label>("title");
            if (label && label->getString() == title && row->getChildByName("recharge_btn")) return row;
        }
        for (const auto& c : n.getChildren())
            if (auto* f = c ? find(*c) : nullptr) return f;
        return nullptr;
    };
    return find(*panel->layout);
}
// The text at `path` of that card: "(hidden)" when it or a group above it is hidden, "(none)" without it.
std::string traineeText(const std::string& title, const std::string& path) {
    auto* c = traineeCard(title);
    auto* n = c ? dynamic_cast<LayoutNode*>(c)->findPath(path).get() : nullptr;
    for (auto* a = n; a != nullptr && a != c; a = a->getParent())
        if (!a->isVisible()) return std::string("(hidden)");
    return n ? labelText(n) : std::string("(none)");
}

}  // namespace

namespace kh::test {
// The commander's figure `field` and the bag's count of `id` in the server's state.
inline long long figure(const nlohmann::json& state, const char* field) {
    const auto& v = state["player"][field];
    return v.is_string() ? std::stoll(v.get<std::string>()) : v.get<long long>();
}
inline long long bagCount(const nlohmann::json& state, int id) {
    long long n = 0;
    if (state.contains("bag") && state["bag"].contains("items"))
        for (const auto& e : state["bag"]["items"])
            if (e.value("id", 0) == id) n += e.value("count", 0LL);
    return n;
}
}  // namespace kh::test

TEST(PlayLoopWelfareE2e, TheSevenDayExchangeTakesADaysCommonRewardThenItsVipOneEachOnItsOwn) {
    test::LoopRun run(test::opening({SevenDaySystem::kId}));
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(test::pressBarEntry(run.world, SevenDaySystem::kId)) << run.world.status();
    ASSERT_TRUE(run.until([] { return SevenDayPanel::isOpen(); })) << run.world.status();
    // The node at `path` of the row titled "Day <day>".
    auto day = [](int d, const std::string& path) -> engine::Node* {
        auto p = SevenDayPanel::panel();
        const std::string title = english("panel_seven_day_day", {static_cast<long long>(d)});
        return p ? test::rowShowing(*p->layout, "txt_name", title, path) : nullptr;
    };
    const std::string common = english("panel_seven_day_get"), vip = english("panel_seven_day_vip_get");
    ASSERT_TRUE(run.until([&] { return day(1, "btn_red/txt_name") != nullptr; }));
    EXPECT_EQ(labelText(day(1, "btn_red/txt_name")), common);
    EXPECT_EQ(labelText(day(2, "btn_red/txt_name")), common);
    EXPECT_FALSE(shown(day(1, "txt_stamp")));
    // Day 1's rewards: two speed-ups (1 h), then for VIP one speed-up (8 h).
    const long long heldCommon = test::bagCount(run.state(), 1004), heldVip = test::bagCount(run.state(), 1005);

    // The common reward of day 1: the row offers its VIP reward next; day 2 is untouched.
    ASSERT_TRUE(run.tap([&] { return day(1, "btn_red/btn_red"); }));
    ASSERT_TRUE(run.until([&] { return labelText(day(1, "btn_red/txt_name")) == vip; }))
        << labelText(day(1, "btn_red/txt_name")) << run.world.status();
    EXPECT_TRUE(test::toasted(english("panel_seven_day_wind_0")));
    auto state = run.state();
    EXPECT_EQ(kept(state, "sevenCommon"), Days{1});
    EXPECT_EQ(kept(state, "sevenVip"), Days{}) << "the common reward is not recorded as the VIP one";
    EXPECT_EQ(test::bagCount(state, 1004), heldCommon + 2);
    EXPECT_EQ(test::bagCount(state, 1005), heldVip);
    EXPECT_EQ(labelText(day(2, "btn_red/txt_name")), common);

    // Its VIP reward: the row reads claimed, both kept.
    ASSERT_TRUE(run.tap([&] { return day(1, "btn_red/btn_red"); }));
    ASSERT_TRUE(run.until([&] { return shown(day(1, "txt_stamp")); })) << run.world.status();
    EXPECT_EQ(labelText(day(1, "txt_stamp")), english("panel_activity_trainee_already"));
    EXPECT_FALSE(shown(day(1, "btn_red")));
    state = run.state();
    EXPECT_EQ(kept(state, "sevenCommon"), Days{1});
    EXPECT_EQ(kept(state, "sevenVip"), Days{1});
    EXPECT_EQ(test::bagCount(state, 1004), heldCommon + 2);
    EXPECT_EQ(test::bagCount(state, 1005), heldVip + 1);
    EXPECT_EQ(labelText(day(2, "btn_red/txt_name")), common);
}

TEST(PlayLoopWelfareE2e, TheGeneralWelfareKeepsEachTiersGiftsApart) {
    test::LoopRun run([](nlohmann::json& s) {
        s["switches"]["rows"].push_back({{"id", 73}, {"enable", true}, {"start", 0}, {"end", 2147483647}, {"para", ""}});
    });
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(test::pressBarEntry(run.world, 73)) << run.world.status();
    ASSERT_TRUE(run.until([] { return GeneralWelfarePanel::isOpen(); })) << run.world.status();
    auto row = [](int tier, const std::string& path) -> engine::Node* {
        auto p = GeneralWelfarePanel::panel();
        return p ? p->rowNode(tier, path) : nullptr;
    };
    const std::string claim = english("panel_activity_qffl_show_txt_1"), claimed = english("panel_activity_qffl_show_txt_3");
    ASSERT_TRUE(run.until([&] { return row(2, "btn/txt_name") != nullptr; }));
    EXPECT_EQ(test::shownAt<GeneralWelfarePanel>("txt_title"), english("panel_activity_qffl_show_txt_6"));
    for (int tier : {1, 2}) {
        EXPECT_EQ(labelText(row(tier, "btn/txt_name")), claim) << tier;
        EXPECT_FALSE(shown(row(tier, "hav_flag"))) << tier;
    }
    // Takes what the tier's button offers; the reward display shows it (read by `read`) and is closed by its OK.
    auto take = [&](int tier, const std::function<void()>& read = nullptr) {
        SCOPED_TRACE(tier);
        ASSERT_TRUE(run.tap([&] { return row(tier, "btn/btn_red"); }));
        ASSERT_TRUE(run.until([] { return ActivityShowPanel::isOpen(); })) << run.world.status();
        if (read) read();
        ASSERT_TRUE(run.tapOn<ActivityShowPanel>("btn_red/btn_red"));
        ASSERT_TRUE(run.until([] { return !ActivityShowPanel::isOpen(); }));
    };

    const auto before = run.state();
    take(1, [] {
        EXPECT_EQ(test::shownAt<ActivityShowPanel>("middle/item_1/item_count/txt_num"), "20000");
        EXPECT_EQ(test::shownAt<ActivityShowPanel>("middle/item_2/item_name"), "Speed-up (1 h)");
        EXPECT_EQ(test::shownAt<ActivityShowPanel>("middle/item_2/item_count/txt_num"), "2");
    });
    auto state = run.state();
    EXPECT_EQ(test::figure(state, "gold"), test::figure(before, "gold") + 20000) << "tier 1's free gift: 20,000 gold";
    EXPECT_EQ(test::bagCount(state, 1004), test::bagCount(before, 1004) + 2) << "and two Speed-up (1 h)";
    take(2);
    state = run.state();
    EXPECT_EQ(kept(state, "gotFree"), (Days{1, 2})) << "the second tier's free gift is taken beside the first's";
    EXPECT_EQ(kept(state, "gotRecharge"), Days{});
    for (int tier : {1, 2}) {
        EXPECT_EQ(labelText(row(tier, "btn/txt_name")), claim) << "the recharge gift is left: " << tier;
        EXPECT_FALSE(shown(row(tier, "hav_flag"))) << tier;
    }

    // The first tier's recharge gift: that tier reads claimed, the second still offers its own.
    take(1);
    ASSERT_TRUE(run.until([&] { return shown(row(1, "hav_flag")); })) << run.world.status();
    EXPECT_EQ(labelText(row(1, "hav_flag/comment")), claimed);
    EXPECT_FALSE(shown(row(1, "btn")));
    EXPECT_TRUE(shown(row(2, "btn")));
    state = run.state();
    EXPECT_EQ(kept(state, "gotFree"), (Days{1, 2}));
    EXPECT_EQ(kept(state, "gotRecharge"), Days{1});
}

// The welcome-back gift of gift package 5201: three stacks of the bag's items.
TEST(PlayLoopWelfareE2e, AReturningCommandersWelcomeBackGiftPutsWhatItListsIntoTheBag) {
    struct Stack {
        int id;
        long long count;
        std::string name;
    };
    const std::vector<Stack> gift = {{1004, 5, "Speed-up (1 h)"}, {1005, 2, "Speed-up (8 h)"}, {1010, 3, "Repair Kit"}};
    test::LoopRun run([](nlohmann::json& s) { s["comeback"] = {{"giftid", 5201}}; });
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    auto heldOnServer = [&run](int id) { return test::bagCount(run.state(), id); };
    std::vector<long long> before;
    for (const auto& g : gift) before.push_back(heldOnServer(g.id));

    // The offer follows the login: the gift's lines, in the package's order.
    ASSERT_TRUE(run.until([] { return OldPlayerBackPanel::isOpen(); })) << run.world.status();
    for (std::size_t i = 0; i < gift.size(); ++i)
        EXPECT_EQ(test::shownAt<OldPlayerBackPanel>("txt_item_" + std::to_string(i + 1)),
                  gift[i].name + " x" + std::to_string(gift[i].count));

    ASSERT_TRUE(run.tapOn<OldPlayerBackPanel>("btn_get"));
    ASSERT_TRUE(run.until([] { return !OldPlayerBackPanel::isOpen(); })) << run.world.status();
    EXPECT_TRUE(test::toasted(english("panel_reward_txt_window_0")));
    EXPECT_FALSE(run.state().contains("comeback")) << "claimed: the account is no longer marked returning";
    for (std::size_t i = 0; i < gift.size(); ++i)
        EXPECT_EQ(heldOnServer(gift[i].id), before[i] + gift[i].count) << gift[i].name;

    // The bag shows each stack with the gift's count added.
    ASSERT_TRUE(run.tap([] { return test::LoopRun::home("bottomRight", "btn_paper/btn_warehouse"); }));
    ASSERT_TRUE(run.until([] { return BagPanel::isOpen(); })) << run.world.status();
    auto bag = BagPanel::panel();
    for (std::size_t i = 0; i < gift.size(); ++i) {
        auto* number = test::dragBagToRow(run.world, *bag, gift[i].name, "number");
        EXPECT_EQ(labelText(number), std::to_string(before[i] + gift[i].count)) << gift[i].name;
    }
}

// The trainee welfare's cards, in a newcomer's first days with the second
// pack's product bought: that pack offers its claim, the third its prices and
// its purchase (which the desktop cannot make); the claim gives the pack's
// gift on the server, shows its reward and leaves the card claimed.
TEST(PlayLoopWelfareE2e, TheTraineeCardsClaimABoughtPackAndOfferTheOthers) {
    test::LoopRun run([](nlohmann::json& s) {
        s["player"]["regdaycount"] = 2;
        s["player"]["firstrechargelist"] = nlohmann::json::array({2});
    });
    ASSERT_TRUE(run.seeded);
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(run.tapActivityEntry(995));
    ASSERT_TRUE(run.until([] { return ActivityPanel::isOpen(); })) << run.world.status();
    ASSERT_EQ(ActivityPanel::panel()->page, ActivityPanel::Page::Trainee);
    const auto card = traineeCard;
    const auto text = traineeText;
    ASSERT_TRUE(run.until([&] { return card("Second trainee tier") && card("Third trainee tier"); }));
    EXPECT_EQ(text("Second trainee tier", "txt_get"), "Claim");
    EXPECT_EQ(text("Second trainee tier", "discount/now_price"), "(hidden)");
    EXPECT_EQ(text("Second trainee tier", "item_2/txt_name"), "Speed-up (1 h)");
    EXPECT_EQ(text("Second trainee tier", "item_2/count/txt_num"), "2");
    EXPECT_EQ(text("Third trainee tier", "discount/ori_price"), "240");
    EXPECT_EQ(text("Third trainee tier", "discount/now_price"), "120");
    EXPECT_EQ(text("Third trainee tier", "txt_get"), "(hidden)");

    // The third pack's purchase: the desktop has no store.
    ASSERT_TRUE(run.tap([&] { return dynamic_cast<LayoutNode*>(card("Third trainee tier"))->findPath("recharge_btn").get(); }));
    EXPECT_TRUE(run.until([] { return test::toasted(english("panel_vippay_store_unavailable")); })) << run.world.status();

    // The second pack's claim: its gift on the server, its reward shown, the card claimed.
    const auto before = run.state();
    ASSERT_TRUE(run.tap([&] { return dynamic_cast<LayoutNode*>(card("Second trainee tier"))->findPath("recharge_btn").get(); }));
    ASSERT_TRUE(run.until([] { return TraineeGetRewardPanel::isOpen(); })) << run.world.status();
    const auto after = run.state();
    EXPECT_EQ(devserver::world::playerFigure(after, "gold"), devserver::world::playerFigure(before, "gold") + 20000);
    EXPECT_EQ(test::bagCount(after, 1004), test::bagCount(before, 1004) + 2);
    TraineeGetRewardPanel::close();
    ASSERT_TRUE(run.until([&] { return text("Second trainee tier", "hav_flag") == "Claimed"; }));
    EXPECT_EQ(text("Second trainee tier", "txt_get"), "(hidden)");
    auto* button = dynamic_cast<engine::Pressable*>(dynamic_cast<LayoutNode*>(card("Second trainee tier"))->findPath("recharge_btn").get());
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled()) << "a claimed pack is not claimed again";
    EXPECT_TRUE(run.until([] { return test::settled(); }));
}

// A claimed trainee pack reads claimed at the next start of the client on
// the same account: the first start claims the second pack by touch, the
// second finds its card claimed (the server's welfare data tells it) and
// offers no claim.
TEST(PlayLoopWelfareE2e, AClaimedTraineePackStaysClaimedWhenTheClientStartsAgain) {
    test::DevServerProcess server({"--quiet", "--player-level", "140"});
    httplib::Client control("127.0.0.1", server.port());
    auto s = devserver::standardWorld()["state"];
    s["player"]["level"] = 140;
    s["player"]["regdaycount"] = 2;
    s["player"]["firstrechargelist"] = nlohmann::json::array({2});
    ASSERT_TRUE(control.Post("/control/state?uid=10001", s.dump(), "application/json"));
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        test::AppWorld w(true);
        w.settings(test::directConnect(server));
        w.packageTables();
        w.boot();
        ASSERT_TRUE(w.runUntil([] { return test::sceneIs("BaseScene", "BaseUI"); }, 20) && w.runUntil([] { return test::settled(); }, 15))
            << w.status();
        ASSERT_TRUE(test::tapBarEntry(w, 995));
        ASSERT_TRUE(w.runUntil([] { return ActivityPanel::isOpen() && traineeCard("Second trainee tier"); }, 10)) << w.status();
        if (start == 1) {
            EXPECT_EQ(traineeText("Second trainee tier", "txt_get"), "Claim");
            ASSERT_TRUE(test::pressWhenReady(w, [] {
                auto* c = dynamic_cast<LayoutNode*>(traineeCard("Second trainee tier"));
                return c ? c->findPath("recharge_btn").get() : nullptr;
            }));
            ASSERT_TRUE(w.runUntil([] { return TraineeGetRewardPanel::isOpen(); }, 10)) << w.status();
            TraineeGetRewardPanel::close();
            ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10));
        } else {
            EXPECT_TRUE(w.runUntil([] { return traineeText("Second trainee tier", "hav_flag") == "Claimed"; }, 10))
                << traineeText("Second trainee tier", "hav_flag");
            EXPECT_EQ(traineeText("Second trainee tier", "txt_get"), "(hidden)") << "no claim offered again";
        }
    }
}

// Five speed-ups bought in the shop for 20 gems each: the day's spend reaches
// its threshold (100) and offers its reward, gift 5201, whose claim grants
// it and marks it taken.
TEST(PlayLoopWelfareE2e, TheDaysSpendRewardGrantsTheGiftItsRowShows) {
    test::LoopRun run;
    ASSERT_TRUE(run.homeSettled()) << run.world.status();
    ASSERT_TRUE(run.tap([] { return test::LoopRun::home("bottomLeft", "btn_shop/btn_shop"); }));
    ASSERT_TRUE(run.until([] { return ShopPanel::isOpen(); })) << run.world.status();
    const long long gems = test::figure(run.state(), "cash");
    const int held = PlayerOptData::instance().getCash();
    for (int bought = 1; bought <= 5; ++bought) {
        ASSERT_TRUE(run.tap([] {
            auto shop = ShopPanel::panel();
            return shop ? test::namedRowNode(*shop->layout, "Speed-up (1 h)", "btn_buy/btn_red") : nullptr;
        }));
        // Each purchase is answered once the gems the client holds have gone down by its price.
        ASSERT_TRUE(run.until([&] { return PlayerOptData::instance().getCash() == held - 20 * bought; })) << bought;
    }
    EXPECT_EQ(test::figure(run.state(), "cash"), gems - 100);
    ASSERT_TRUE(run.tapOn<ShopPanel>("btn_close"));
    ASSERT_TRUE(run.until([] { return !ShopPanel::isOpen(); }));
    ASSERT_TRUE(test::pressBarEntry(run.world, 61)) << run.world.status();
    ASSERT_TRUE(run.until([] { return ActivityTTXFPanel::isOpen(); })) << run.world.status();
    auto cell = [](const std::string& path) -> engine::Node* {
        auto p = ActivityTTXFPanel::panel();
        return p ? test::rowShowing(*p->layout, "txt_name", english("panel_ac_ttxf_reward"), path) : nullptr;
    };
    ASSERT_TRUE(run.until([&] { return cell("btn_red/txt_name") != nullptr; }));
    EXPECT_EQ(test::shownAt<ActivityTTXFPanel>("txt_des"), english("panel_ac_ttxf_consume", {100LL, 100LL}));
    const std::vector<std::pair<std::string, long long>> reward = {
        {"Speed-up (1 h)", 5}, {"Speed-up (8 h)", 2}, {"Repair Kit", 3}};
    for (std::size_t i = 0; i < reward.size(); ++i) {
        const std::string at = "item_" + std::to_string(i + 1);
        EXPECT_EQ(labelText(cell(at + "/item_name")), reward[i].first);
        EXPECT_EQ(labelText(cell(at + "/item_count/txt_num")), std::to_string(reward[i].second));
    }
    EXPECT_EQ(labelText(cell("btn_red/txt_name")), english("panel_mail_txt_porp"));
    const auto before = run.state();

    ASSERT_TRUE(run.tap([&] { return cell("btn_red/btn_red"); }));
    ASSERT_TRUE(run.until([] { return ActivityTTXFGetPanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(test::shownAt<ActivityTTXFGetPanel>("txt_title"), english("panel_ac_ttxf_got"));
    EXPECT_TRUE(shown(cell("txt_stamp")));
    EXPECT_EQ(labelText(cell("txt_stamp")), english("panel_activity_trainee_already"));
    EXPECT_FALSE(shown(cell("btn_red")));
    const auto after = run.state();
    EXPECT_EQ(after["welfare"]["dailySpendTaken"], 1);
    const int ids[] = {1004, 1005, 1010};
    for (std::size_t i = 0; i < reward.size(); ++i)
        EXPECT_EQ(test::bagCount(after, ids[i]), test::bagCount(before, ids[i]) + reward[i].second) << reward[i].first;
}
