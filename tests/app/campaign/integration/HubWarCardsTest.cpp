// The war cards of the hub's versus list as a player sees them: the camp
// battle, the cross-server camp battle and the guild war, what their counter
// lines and taps say while they are locked, what a tap on an open one asks
// the server, and the auto-fight badge on their pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnglishText.h"
#include "HubCardInView.h"
#include "HubWorld.h"
#include "app/base/SceneSystem.h"
#include "../PveWorld.h"
#include "ToastHistory.h"
#include "app/mapwars/GuildBattleSystem.h"
#include "app/campaign/screens/ShownCards.h"
#include "engine/TouchDispatcher.h"
#include "mapwar.pb.h"

namespace kh::test {
namespace {

constexpr long long kDay = 86400;
constexpr long long kMonday = kTuesdayMidnight - kDay;
constexpr long long kWednesday = kTuesdayMidnight + kDay;
constexpr long long kAt201959 = 20 * 3600 + 19 * 60 + 59;

// A war world: the wars' tables, the shipped texts, the player of that level
// and VIP level, in a guild or not, at raw server time t.
struct WarWorld {
    HubWorld w;
    WarWorld(int level, int vip, bool guild, long long t, long long age = 100) {
        hubWarTables(w);
        loadShippedTexts({"panel_active_game_", "ui_campBattle_", "panel_guildBattle_", "ui_main_function"});
        w.clockAt(t, age);
        w.level(level);
        PlayerOptData::instance().setViplevel(vip);
        PlayerOptData::instance().setHaveGuild(guild);
        ActiveGamePanel::SetAutoFlag(false, false, false, false);
    }
    ~WarWorld() { ActiveGamePanel::SetAutoFlag(false, false, false, false); }
    // Taps the card of that mode through the engine's touch input.
    bool tap(const std::string& mode) {
        auto* card = hubCardInView(mode, [this] { w.frame(); });
        if (!card) return false;
        const auto box = card->getCascadeBoundingBox();
        const engine::Vec2 centre{box.getMidX(), box.getMidY()};
        w.engine->touch().touchBegan(centre);
        w.engine->touch().touchEnded(centre);
        // The entry runs on a later frame: until it refused, opened or asked.
        auto& scenes = SceneSystem::instance();
        for (double t = 0; t < 1 && scenes.lockOwners().contains(ActiveGamePanel::kTouchOwner) && w.sent().empty();
             t += 1.0 / 30)
            w.frame();
        return true;
    }
    // The badge over a card's picture ("" when there is none) and its colour.
    engine::Label* badge(const std::string& mode) const {
        auto hub = ActiveGamePanel::panel();
        engine::Node* n = hub ? hub->layout->getChildByName("cards") : nullptr;
        for (const std::string& name : {mode, std::string("imageContainer"), std::string("badge")})
            n = n ? n->getChildByName(name) : nullptr;
        return dynamic_cast<engine::Label*>(n);
    }
    std::string badgeText(const std::string& mode) const {
        auto* b = badge(mode);
        return b ? b->getString() : std::string{};
    }
};

// Each war card's lock, as its counter line and a tap's toast say it, and
// the requests a tap on an open card sends (none while it is locked, none
// while the guild war is switched off).
TEST(HubWarCards, ALockedWarCardSaysWhyAndAnOpenOneEntersItsWar) {
    struct Case {
        const char* name;
        const char* mode;
        int level;
        long long age;
        bool guild, guildWarOn;
        bool locked;
        std::string counter, toast;
        std::vector<std::string> sent;
    };
    const std::string notYet = "This mode is not open on this server yet.";
    const Case cases[] = {
        {"camp battle, two server days early", "camp", 60, 1, true, true, true, "Opens in 2 days", notYet, {}},
        {"camp battle, old enough, below its level", "camp", 29, 100, true, true, true, "Opens at level 30",
         english("ui_main_function_scientific", {30}), {}},
        {"camp battle open", "camp", 30, 100, true, true, false, "Starts daily at 20:00", "", {"DceEnterCampBattle"}},
        {"cross-server camp battle, days first", "crossCamp", 40, 4, true, true, true, "Opens in 6 days", notYet, {}},
        {"cross-server camp battle, below its level", "crossCamp", 49, 100, true, true, true, "Opens at level 50",
         english("ui_main_function_scientific", {50}), {}},
        {"cross-server camp battle open", "crossCamp", 50, 100, true, true, false, "Starts daily at 21:30", "",
         {"DceEnterCenterCampBattle"}},
        {"guild war without a guild", "guild", 60, 100, false, true, true, "Join a guild first.", "Join a guild first.", {}},
        {"guild war switched off", "guild", 60, 100, true, false, false, "Battle starts at 20:00",
         "The guild war is not open now.", {}},
        {"guild war open", "guild", 60, 100, true, true, false, "Battle starts at 20:00", "",
         {"DceGuildData", "DceGuildBattleEnter", "DceGuildBattleData"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WarWorld war(c.level, 0, c.guild, kTuesdayMidnight + 12 * 3600, c.age);
        auto& w = war.w;
        ActivitiesFake::instance().answer("getGuildBattleIsOpenFlag", c.guildWarOn);
        ASSERT_TRUE(w.openHub(false));
        EXPECT_EQ(w.greyPicture(c.mode), c.locked);
        // The mode's picture, grey on a locked card.
        const auto& shownCards = ActiveGamePanel::panel()->cards();
        const auto card = std::find_if(shownCards.begin(), shownCards.end(), [&](const ShownCard& s) { return s.card.key == c.mode; });
        ASSERT_NE(card, shownCards.end());
        EXPECT_EQ(w.picture(c.mode), card->card.picture + (c.locked ? ".png|grey" : ".png"));
        EXPECT_EQ(w.counter(c.mode), c.counter);
        w.clearSent();
        const auto mark = toastMark();
        ASSERT_TRUE(war.tap(c.mode));
        EXPECT_EQ(toastsSince(mark), c.toast.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.toast});
        EXPECT_EQ(w.sent(), c.sent);
    }
}

// The camp battle's badge: from VIP 4, on Tuesdays and Fridays until
// 20:20:00, red while auto-fight is not set and green once the server's tips
// say it is, redrawn on the open hub; the tick takes it down at 20:20:00.
TEST(HubWarCards, TheCampBattlesBadgeFollowsTheAutoFightFlagUntilEightTwentyInTheEvening) {
    WarWorld war(40, 4, true, kTuesdayMidnight + kAt201959);
    auto& w = war.w;
    ASSERT_TRUE(w.openHub(false));
    const auto hub = ActiveGamePanel::panel();
    ASSERT_NE(war.badge("camp"), nullptr);
    EXPECT_EQ(war.badgeText("camp"), "Auto battle not set");
    EXPECT_EQ(war.badge("camp")->getColor(), (engine::Color3B{255, 0, 0}));
    ActiveGamePanel::SetAutoFlag(true, false, false, false);  // as the server's red-dot tips say
    EXPECT_EQ(ActiveGamePanel::panel(), hub) << "the hub is not rebuilt";
    ASSERT_NE(war.badge("camp"), nullptr);
    EXPECT_EQ(war.badgeText("camp"), "Auto battle set");
    EXPECT_EQ(war.badge("camp")->getColor(), (engine::Color3B{0, 255, 0}));
    w.clockAt(kTuesdayMidnight + 20 * 3600 + 20 * 60);
    ActiveGamePanel::tick();
    EXPECT_EQ(war.badge("camp"), nullptr) << "gone at 20:20:00";
}

// The tick redraws the badges during the six seconds from 20:20:00 to
// 20:20:05 only: a badge drawn at 20:19:59 is gone after a tick then, and
// stays after a later tick until the hub is built again.
TEST(HubWarCards, TheTickRedrawsTheBadgesFromEightTwentyForSixSeconds) {
    struct Case {
        int second;  // after 20:20:00
        bool badgeLeft;
    };
    for (const auto& c : {Case{0, false}, Case{5, false}, Case{6, true}}) {
        SCOPED_TRACE(::testing::Message() << "20:20:0" << c.second);
        WarWorld war(40, 4, true, kTuesdayMidnight + kAt201959);
        ASSERT_TRUE(war.w.openHub(false));
        ASSERT_NE(war.badge("camp"), nullptr);
        war.w.clockAt(kTuesdayMidnight + 20 * 3600 + 20 * 60 + c.second);
        ActiveGamePanel::tick();
        EXPECT_EQ(war.badge("camp") != nullptr, c.badgeLeft);
    }
}

// Where no war card carries a badge: after 20:20:00, on another weekday,
// below the VIP level, on a locked card.
TEST(HubWarCards, NoBadgeOutsideItsDaysHoursVipLevelOrOnALockedCard) {
    struct Case {
        const char* name;
        const char* mode;
        int level, vip;
        long long t;
        std::string badge;
    };
    const Case cases[] = {
        {"camp battle, hub opened at 21:05", "camp", 40, 4, kTuesdayMidnight + 21 * 3600 + 5 * 60, ""},
        {"camp battle on a Wednesday", "camp", 40, 4, kWednesday + 12 * 3600, ""},
        {"camp battle at VIP 3", "camp", 40, 3, kTuesdayMidnight + 12 * 3600, ""},
        {"camp battle locked by its level", "camp", 29, 4, kTuesdayMidnight + 12 * 3600, ""},
        {"cross-server camp battle, VIP 6 on a Wednesday", "crossCamp", 50, 6, kWednesday + 12 * 3600,
         "Auto battle not set"},
        {"cross-server camp battle at VIP 5", "crossCamp", 50, 5, kWednesday + 12 * 3600, ""},
        {"cross-server camp battle on a Tuesday", "crossCamp", 50, 6, kTuesdayMidnight + 12 * 3600, ""},
        {"guild war on a Monday, not signed up", "guild", 40, 3, kMonday + 12 * 3600, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WarWorld war(c.level, c.vip, true, c.t);
        ASSERT_TRUE(war.w.openHub(false));
        EXPECT_EQ(war.badgeText(c.mode), c.badge);
    }
}

// The guild war's badge, for a guild signed up among the first 20 on a
// Monday: red, blue once prepared, green with auto-fight set; a guild whose
// sign-up rank is worse than 20 has none.
TEST(HubWarCards, TheGuildWarsBadgeSaysPreparedInBlueAndAutoFightInGreen) {
    struct Case {
        int rank;
        bool autoFight, prepared;
        std::string badge;
        engine::Color3B colour;
    };
    const Case cases[] = {
        {3, false, false, "Auto battle not set", {255, 0, 0}},
        {3, false, true, "Ready for battle", {0, 0, 255}},
        {3, true, true, "Auto battle set", {0, 255, 0}},
        {21, true, true, "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rank " << c.rank << " auto " << c.autoFight << " prepared " << c.prepared);
        WarWorld war(40, 3, true, kMonday + 12 * 3600);
        GuildBattleSystem::instance().processData(
            HubWorld::parse<msg::DseGuildBattleData>("isSign: true battlesignrank: " + std::to_string(c.rank)));
        ASSERT_TRUE(war.w.openHub(false));
        ActiveGamePanel::SetAutoFlag(false, false, c.autoFight, c.prepared);
        EXPECT_EQ(war.badgeText("guild"), c.badge);
        if (c.badge.empty()) continue;
        ASSERT_NE(war.badge("guild"), nullptr);
        EXPECT_EQ(war.badge("guild")->getColor(), c.colour);
    }
}

}  // namespace
}  // namespace kh::test
