// The coastal storm and the thunder bombing: the client's refusal of an
// attack the player cannot pay, the opening on the first info reply, how a
// shot's drops are shown, and the score-reward queries.

#include <algorithm>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "CampaignFake.h"
#include "EventCardWorld.h"
#include "FleetFake.h"
#include "app/events/StormSystems.h"
#include "app/events/screens/StormScreens.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/campaign/ServerDayBegan.h"
#include "app/shell/managers/EventManager.h"
#include "engine/Label.h"

using namespace kh;

namespace {

// Boots the shared event world with both storm switches on, so that each test starts from the same
// prices, score rows and prize item. Every test builds its own, and some build one per case,
// because free attacks, gems, toasts and the waiting state would otherwise run over into the next
// check.
struct StormWorld : test::EventCardWorld {
    StormWorld() {
        // The second to fourth fields are the prices of attack types 1 to 3: 50, 100 and 200 gems.
        // The refusal cases sit on either side of these numbers.
        switchOn(97, "0|50|100|200");
        // The queries below read the second field as oneCost (20), the fifth as tenGold (300) and
        // the last as rechargeScore (8). The toasts of paid shots show the fourth, 30, for a
        // single shot and 300 for ten.
        switchOn(127, "0|20|180|30|300|0|0|7|8");
        // Each row is a row number, the points it needs and the gift group it pays. Most scores in
        // the tests are chosen against the thresholds 100, 200 and 300.
        table("coastalStormSocre.txt", "1\t100\t1\n2\t200\t1\n3\t300\t1\n");
        table("thunderBombingSocre.txt", "1\t100\t1\n2\t200\t1\n3\t300\t1\n");
        // The prize the server deals: the small gold pack.
        table("item.txt", "1001\t\t2\t1\t0\t1\t0\t\t1\t100\t0\t0\t0\t0\t0\ticon_item_gold_s\t\t0\t1\t1\t0\t1\n");
        // Drops whatever the setup sent, so a test sees only the messages it causes itself.
        clearSent();
    }
    void gems(int n) { PlayerOptData::instance().setCash(n); }
    ActivityHAFBSystem& storm() { return ActivityHAFBSystem::instance(); }
    ActivityLTHZSystem& thunder() { return ActivityLTHZSystem::instance(); }
    // The storm's reward screen, by its main screen's button, after the info
    // reply of the player's state `self`; none when either does not open.
    std::shared_ptr<ActivityHAFBRewardPanel> stormRewards(const std::string& self) {
        // The order matters: opening the entry records the wish to open, the good info reply then
        // opens the main screen, and only that screen has the button leading to the rewards.
        open(97);
        deliverText<msg::DseCoastalStormOp>("opt: 0 res: 0 self_info { " + self + " }");
        auto main = ActivityHAFBPanel::panel();
        // The null check comes first because the button is looked up on the main screen. Callers
        // must assert the result before using its layout.
        if (!main || !test::cardTap(main->button("btn_reward"))) return nullptr;
        return ActivityHAFBRewardPanel::panel();
    }
};

}  // namespace

// An attack goes out when a free one is left or the gems cover its price; otherwise a toast is
// shown and nothing is sent. The cases take the edges: 50 gems pay for type 1, 99 do not pay for
// type 2, and 199 miss type 3 by one while 200 meet it.
TEST(EventCardStorm, ACoastalAttackThePlayerCannotPayIsRefusedOnTheClient) {
    struct Case {
        int gems, freeFire, freeBomb, type;
        bool sent;
    };
    const Case cases[] = {
        {0, 1, 0, 1, true},     // a free fire
        {0, 0, 0, 1, false},
        {50, 0, 0, 1, true},    // the price of type 1
        {0, 0, 1, 2, true},     // a free bomb
        {99, 0, 0, 2, false},
        {199, 5, 5, 3, false},  // type 3 has no free attacks
        {200, 0, 0, 3, true},
    };
    for (const auto& c : cases) {
        StormWorld w;
        w.gems(c.gems);
        // The free attacks reach the client only through an info reply, so it must arrive before
        // the attack is tried.
        w.deliverText<msg::DseCoastalStormOp>("opt: 0 res: 0 self_info { free_fire: " + std::to_string(c.freeFire) +
                                              " free_bomb: " + std::to_string(c.freeBomb) + " }");
        // Leaves the attack as the only message that can be counted, so a refused one must give
        // exactly zero.
        w.clearSent();
        w.storm().Attack(c.type, false);
        EXPECT_EQ(w.sentCount("DceCoastalStormOp"), c.sent ? 1 : 0) << c.gems << " " << c.type;
        // Message and toast exclude each other: a refused attack must say why, and a sent one must
        // not show the refusal.
        EXPECT_EQ(w.toasted(test::english("GuildNewPortPanel_wind_7")), !c.sent);
        EXPECT_EQ(w.waiting(), c.sent) << "a sent attack waits for its reply";
        if (c.sent) {
            // Opt 2 marks an attack, and sub_type carries the attack type unchanged.
            EXPECT_EQ(w.last<msg::DceCoastalStormOp>().opt(), 2);
            EXPECT_EQ(w.last<msg::DceCoastalStormOp>().sub_type(), c.type);
            EXPECT_EQ(w.storm().FightType, c.type);
            EXPECT_FALSE(w.storm().isShowTX);
        }
    }
}

TEST(EventCardStorm, TheFirstInfoReplyOpensTheScreenOnceAndLaterRepliesRefreshIt) {
    StormWorld w;
    w.open(97);
    EXPECT_TRUE(w.waiting());
    // OpenPanel remembers that the player asked for the screen. It stays set until a good info
    // reply uses it up, which is how the first reply opens the screen and later ones merely
    // refresh it.
    EXPECT_TRUE(w.storm().OpenPanel);
    EXPECT_EQ(w.last<msg::DceCoastalStormOp>().opt(), 0);
    w.deliverText<msg::DseCoastalStormOp>("opt: 0 res: 0 gift_score: 4 self_info { score: 150 gift_list: 1 }");
    EXPECT_FALSE(w.waiting());
    EXPECT_FALSE(w.storm().OpenPanel);
    ASSERT_TRUE(ActivityHAFBPanel::isOpen());
    EXPECT_EQ(w.storm().state.gift_score, 4);
    // With 150 points only row 1, at 100, is reached, and gift_list already names it, so there is
    // nothing left to claim.
    EXPECT_FALSE(w.storm().FGWJFlagFunc()) << "the one reached reward is claimed";

    // An attack result shows its drops on the open screen; a ranking opens its screen.
    w.deliverText<msg::DseCoastalStormOp>(
        "opt: 2 res: 0 sub_type: 1 gift_score: 4 self_info { score: 250 gift_list: 1 } drop_list { droplist { type: 1 id: 1001 count: 100 } "
        "droplist { type: 14 id: 0 count: 50 } }");
    // The item is named from the item table by its id, while type 14 is named by its type alone,
    // with id 0. The drops are joined in the reply's order.
    EXPECT_EQ(ActivityHAFBPanel::panel()->result, "Small Gold Pack x100, Oil x50");
    // The attack reply raised the score to 250, which reaches row 2 at 200. That row is not in
    // gift_list, so the flag turns on.
    EXPECT_TRUE(w.storm().FGWJFlagFunc());
    w.deliverText<msg::DseCoastalStormOp>(
        "opt: 3 res: 0 gift_score: 9 rank: 2 rank_list { name: 'Ace' score: 900 } self_info { score: 250 }");
    EXPECT_TRUE(ActivityHAFBRankPanel::isOpen());
    EXPECT_EQ(w.storm().state.rank, 2);
    // The ranking reply carries 9 in the same field, yet the stored value must stay at the 4 of
    // the replies before it.
    EXPECT_EQ(w.storm().state.gift_score, 4) << "a ranking reply keeps the gift score";
    // The ranking opens over the main screen, and the repeated replies have not opened a second
    // main screen.
    EXPECT_EQ(BasePanel::getPanelCount(), 2);

    // A claim refreshes and says so; a refusal shows the code's text.
    w.deliverText<msg::DseCoastalStormOp>("opt: 1 res: 0 self_info { score: 250 gift_list: 1 gift_list: 2 }");
    EXPECT_TRUE(w.toasted(test::english("ui_world_battle_get_suc")));
    w.deliverText<msg::DseCoastalStormOp>("opt: 1 res: 3");
    EXPECT_TRUE(w.toasted(test::english("panel_ActivityHAFBAwardPanel_wind_3")));
    // The refusal carries no self_info. Storing it like a good reply would empty the claimed list
    // and offer row 2 again.
    EXPECT_TRUE(w.storm().state.claimed(2)) << "a refusal stores nothing";
}

// A refused info reply shows its text and opens nothing, but the request to
// open stands: the next good info reply opens the screen.
TEST(EventCardStorm, ARefusedInfoReplyKeepsTheRequestToOpen) {
    // The two events use different reply types, so each case wraps its own delivery and open check
    // in a function, and one loop can run the same steps for both.
    struct Case {
        const char* what;
        int entry;
        std::function<void(StormWorld&, const std::string&)> deliver;
        const char* refusal;
        std::function<bool()> open;
    };
    const std::vector<Case> cases = {
        {"coastal storm", 97, [](StormWorld& w, const std::string& t) { w.deliverText<msg::DseCoastalStormOp>(t); },
         "panel_ActivityHAFBAwardPanel_wind_2", [] { return ActivityHAFBPanel::isOpen(); }},
        {"thunder bombing", 127, [](StormWorld& w, const std::string& t) { w.deliverText<msg::DseThunderBombingOp>(t); },
         "Activity_LTHZ_wind_2", [] { return ActivityLTHZPanel::isOpen(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StormWorld w;
        w.open(c.entry);
        // Any result other than 0 is a refusal; here code 2 picks the text that ends in 2.
        c.deliver(w, "opt: 0 res: 2");
        EXPECT_TRUE(w.toasted(test::english(c.refusal)));
        EXPECT_FALSE(c.open());
        EXPECT_FALSE(w.waiting());
        // The entry is not tapped again, so the screen can open only because the earlier request
        // survived the refusal.
        c.deliver(w, "opt: 0 res: 0");
        EXPECT_TRUE(c.open()) << "the next info reply opens the screen asked for";
    }
}

// The reward window depends on the number of shots and on whether the effect is skipped: one shot
// goes to the campaign's chest window, ten to the fleet's drops window, and with the effect
// playing the prize appears on the screen itself. A toast names the price only when no free bomb
// was left.
TEST(EventCardStorm, AThunderShotsDropsGoToTheirWindowAndAPaidShotSaysWhatItCost) {
    struct Case {
        int times;
        bool noAnim;
        int freeBomb;
        const char* window;  // the call of the reward window (the fleet's or the campaign's), or "" with the effect
        const char* toast;   // "" for none
    };
    const Case cases[] = {
        {1, true, 1, "Campaign.openChest", ""},
        {1, true, 0, "Campaign.openChest", "Bought for 30 gems."},
        {10, true, 0, "Fleet.DropsWindow", "Bought for 300 gems."},
        {10, false, 2, "", ""},
    };
    for (const auto& c : cases) {
        StormWorld w;
        w.open(127);
        w.deliverText<msg::DseThunderBombingOp>("opt: 0 res: 0 self_info { free_bomb: " + std::to_string(c.freeBomb) +
                                                " }");
        ASSERT_TRUE(ActivityLTHZPanel::isOpen());
        w.clearSent();
        // The fake is a single shared instance, so calls left from opening the screen or from an
        // earlier case would be mistaken for this shot's window.
        test::FleetFake::instance().calls.clear();
        w.thunder().sendShoot(c.times, c.noAnim);
        // The wire does not carry the number of shots: a single shot is sub_type 2 and ten shots
        // are sub_type 3.
        EXPECT_EQ(w.last<msg::DceThunderBombingOp>().sub_type(), c.times == 1 ? 2 : 3);
        EXPECT_EQ(w.thunder().isCostGem, c.freeBomb == 0);
        w.deliverText<msg::DseThunderBombingOp>("opt: 2 res: 0 sub_type: " + std::to_string(c.times == 1 ? 2 : 3) +
                                                " drop_list { droplist { type: 1 id: 1001 count: 100 } }");
        // FightType holds the number of shots, 1 or 10, and not the sub_type of the message.
        EXPECT_EQ(w.thunder().FightType, c.times);
        // The two windows belong to different fakes. Their calls are put into one list so that
        // each case also proves that the other window stayed closed.
        auto calls = test::FleetFake::instance().named();
        for (const auto& c : test::CampaignFake::instance().named()) calls.push_back(c);
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test on the recorded call's name.
        const bool chest = std::any_of(calls.begin(), calls.end(),
                                       [](const std::string& s) { return s.rfind("Campaign.openChest(", 0) == 0; });
        const bool ten = std::any_of(calls.begin(), calls.end(),
                                     [](const std::string& s) { return s.rfind("Fleet.DropsWindow(", 0) == 0; });
        EXPECT_EQ(chest, std::string(c.window) == "Campaign.openChest") << ::testing::PrintToString(calls);
        EXPECT_EQ(ten, std::string(c.window) == "Fleet.DropsWindow") << ::testing::PrintToString(calls);
        // Finds a call that has both the window's name and the given number. The closing bracket
        // in the searched text ties the number to the end of the argument list, so a 26 elsewhere
        // does not count.
        const auto source = [&calls](const char* window, const char* number) {
            return std::any_of(calls.begin(), calls.end(), [&](const std::string& s) {
                return s.rfind(window, 0) == 0 && s.find(number) != std::string::npos;
            });
        };
        if (chest) {
            EXPECT_TRUE(source("Campaign.openChest(", "26)"));
        }
        if (ten) {
            EXPECT_TRUE(source("Fleet.DropsWindow(", "27)"));
        }
        // An empty window name stands for the shot with its effect, where the drops are written to
        // the main screen's result.
        if (!*c.window) {
            EXPECT_EQ(ActivityLTHZPanel::panel()->result, "Small Gold Pack x100");
        }
        // The whole list is compared, so a free shot must show no toast at all and a paid one
        // exactly its price.
        EXPECT_EQ(w.toasts(), *c.toast ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
    }
}

// canOpenNew gives the lowest row that is reached and unclaimed: with 999 points and only row 2
// claimed it is row 1. It is empty both when nothing is reached and when every reached row is
// claimed, so isAllReceived is needed to tell the finished state apart. receivedLast gives the
// highest claimed row in these cases, and 1 when there is none.
TEST(EventCardStorm, ScoreRewardQueries) {
    struct Case {
        const char* self;
        std::optional<int> next;
        bool all;
        int last;
    };
    const Case cases[] = {
        {"score: 0", std::nullopt, false, 1},          // nothing reached, nothing claimed
        {"score: 250", 1, false, 1},
        {"score: 250 gift_list: 1 gift_list: 2", std::nullopt, false, 2},  // every reached row claimed
        {"score: 999 gift_list: 2", 1, false, 2},
        {"score: 999 gift_list: 1 gift_list: 2 gift_list: 3", std::nullopt, true, 3},
    };
    for (const auto& c : cases) {
        StormWorld w;
        w.deliverText<msg::DseThunderBombingOp>(std::string("opt: 0 res: 0 self_info { ") + c.self + " }");
        EXPECT_EQ(w.thunder().canOpenNew(), c.next) << c.self;
        EXPECT_EQ(w.thunder().isAllReceived(), c.all) << c.self;
        EXPECT_EQ(w.thunder().receivedLast(), c.last) << c.self;
    }
    StormWorld w;
    w.deliverText<msg::DseThunderBombingOp>("opt: 0 res: 0 self_info { score: 200 gift_list: 1 }");
    // The score equals the threshold of row 2 exactly, so reaching a reward includes its own
    // number of points.
    EXPECT_TRUE(w.thunder().canOpenBox(2));
    EXPECT_FALSE(w.thunder().canOpenBox(3));
    EXPECT_TRUE(w.thunder().isOpened(1));
    EXPECT_EQ(w.thunder().oneCost(), 20);
    EXPECT_EQ(w.thunder().tenGold(), 300);
    EXPECT_EQ(w.thunder().rechargeScore(), 8);
    EXPECT_EQ(w.thunder().enterLevel(), 1);
}

TEST(EventCardStorm, TheRewardScreenClaimsAReachedReward) {
    StormWorld w;
    w.text("panel_ActivityHAFB_claim", test::english("panel_ActivityHAFB_claim"));
    // 150 points lie between row 1 at 100 and row 2 at 200, which gives one row to claim and one
    // still out of reach.
    auto rewards = w.stormRewards("score: 150");
    ASSERT_TRUE(rewards);
    EXPECT_TRUE(rewards->layout->findPath("row_1/btn")->isVisible());
    EXPECT_FALSE(rewards->layout->findPath("row_2/btn")->isVisible()) << "200 points are not reached";
    // The claim button says what it does; a row not reached shows no caption.
    auto caption = std::dynamic_pointer_cast<engine::Label>(rewards->layout->findPath("row_1/txt_btn"));
    ASSERT_TRUE(caption);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->getString(), "Claim");
    EXPECT_FALSE(rewards->layout->findPath("row_2/txt_btn")->isVisible());
    // The title, the rows and their buttons stand on the screen's panel.
    const engine::Rect panel = rewards->layout->findPath("background")->getBoundingBox();
    // Row 6 is checked although the score table fills only three rows, because the lowest row is
    // the likeliest to run off the panel.
    for (const char* path : {"txt_title", "txt_own", "row_1/txt", "row_1/btn", "row_1/txt_btn", "row_6/txt", "row_6/btn"}) {
        auto* n = rewards->layout->findPath(path).get();
        ASSERT_NE(n, nullptr) << path;
        // A row's part is placed in its row: its box in the screen's space.
        const engine::Rect at = n->getParent() == rewards->layout.get()
                                    ? n->getBoundingBox()
                                    : n->getParent()->getNodeToParentTransform().applyRect(n->getBoundingBox());
        // Touching the panel's edge is allowed; only a part beyond it fails. The message prints
        // the vertical range of both boxes.
        EXPECT_TRUE(panel.getMinX() <= at.getMinX() && at.getMaxX() <= panel.getMaxX() && panel.getMinY() <= at.getMinY() &&
                    at.getMaxY() <= panel.getMaxY())
            << path << " lies off the panel: y " << at.getMinY() << " to " << at.getMaxY() << ", the panel's " << panel.getMinY()
            << " to " << panel.getMaxY();
    }
    w.clearSent();
    ASSERT_TRUE(test::cardTap(rewards->layout->findPath("row_1/btn").get()));
    EXPECT_EQ(w.last<msg::DceCoastalStormOp>().opt(), 1);
    // The field named gift_score carries the row number here, 1, and not the row's 100 points.
    EXPECT_EQ(w.last<msg::DceCoastalStormOp>().gift_score(), 1);
    w.deliverText<msg::DseCoastalStormOp>("opt: 1 res: 0 self_info { score: 150 gift_list: 1 }");
    EXPECT_FALSE(rewards->layout->findPath("row_1/btn")->isVisible()) << "claimed";
}

// The reward rows read their points and what they bring in English, at one
// too: a reached row to claim, a claimed one, one not reached.
TEST(EventCardStorm, TheRewardRowsReadTheirPointsAndPrizes) {
    StormWorld w;
    // Replaces the world's own score table before the screen opens. The last column names the gift
    // group, which rows 1 and 2 share.
    w.table("coastalStormSocre.txt", "1\t1\t7\n2\t100\t7\n3\t300\t8\n");
    // The second column is the group, followed by the prize's type, id and count. Group 7 has one
    // prize and group 8 has two, so row 3 must list both.
    w.table("giftData.txt", "1\t7\t3\t0\t500\n2\t8\t4\t0\t20\n3\t8\t3\t0\t1000\n");
    w.text("panel_ActivityHAFB_reward_row", test::english("panel_ActivityHAFB_reward_row"));
    w.text("panel_ActivityHAFB_reward_taken", test::english("panel_ActivityHAFB_reward_taken"));
    auto rewards = w.stormRewards("score: 150 gift_list: 1");
    ASSERT_TRUE(rewards);
    const auto row = [&](int i) {
        auto l = std::dynamic_pointer_cast<engine::Label>(rewards->layout->findPath("row_" + std::to_string(i) + "/txt"));
        // A missing label gives a text that no row can have, so the comparison fails with a
        // readable message instead of crashing on a null pointer.
        return l ? l->getString() : std::string("<none>");
    };
    // The row text has no singular form, so one point also reads as "points".
    EXPECT_EQ(row(1), "1 points: Gold x500 (claimed)");
    EXPECT_EQ(row(2), "100 points: Gold x500");
    EXPECT_EQ(row(3), "300 points: Gems x20, Gold x1000");
}

// The day change asks again for the storm's and the thunder's info while
// their screens are open, the storm's first, and for nothing while closed.
TEST(EventCardStorm, ANewServerDayAsksAgainForTheOpenScreensOnly) {
    StormWorld w;
    // Keeps just the two info requests, in sending order, so other messages sent at the day change
    // cannot disturb the comparison.
    const auto infoAsked = [&w] {
        std::vector<std::string> out;
        for (const auto& s : w.sent())
            if (s == "DceCoastalStormOp" || s == "DceThunderBombingOp") out.push_back(s);
        return out;
    };
    dispatchGameEvent(ports::ServerDayBegan{});
    EXPECT_TRUE(infoAsked().empty()) << "both screens closed";
    w.open(97);
    w.deliverText<msg::DseCoastalStormOp>("opt: 0 res: 0 self_info { score: 150 }");
    w.open(127);
    w.deliverText<msg::DseThunderBombingOp>("opt: 0 res: 0");
    ASSERT_TRUE(ActivityHAFBPanel::isOpen() && ActivityLTHZPanel::isOpen());
    w.clearSent();
    dispatchGameEvent(ports::ServerDayBegan{});
    // Comparing the full list checks the order as well, and that each screen asks exactly once.
    EXPECT_EQ(infoAsked(), (std::vector<std::string>{"DceCoastalStormOp", "DceThunderBombingOp"}));
    EXPECT_EQ(w.last<msg::DceCoastalStormOp>().opt(), 0);
}
