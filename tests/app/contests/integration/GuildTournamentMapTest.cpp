// The guild tournament's attack map and its heads-up screen: the counting
// rules as tables (attack counts, attacks left, the star gain and its
// flights, the phase line, the extra attack's gates, the recommended slots
// and the first slot shown, the map's clamp, the support rules of the
// bracket), then the map and the screen built by the scene switch from the
// recommendation's reply: slots, taps and drags, the side switch, the battle
// list, the purchase, the once-a-second refresh on the manual clock, the
// star effect after an attack, the way back; and the bracket screen.

#include <gtest/gtest.h>

#include "GuildTournamentTestWorld.h"
#include "ScopedTimeZone.h"
#include "TouchPress.h"
#include "app/base/SceneSystem.h"
#include "app/contests/GuildTournamentMap.h"
#include "app/contests/screens/GuildBattlePVPUI.h"
#include "app/contests/screens/GuildBattlePvpScene.h"
#include "app/contests/screens/GuildTournamentBracket.h"
#include "app/contests/screens/GuildTournamentScreens.h"
#include "app/models/PlayerOptData.h"
#include "app/kit/LayoutRowList.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"

namespace kh::test {
namespace {

using M = GuildTournamentTestWorld;

bool gmPress(engine::Node* node) { return pressButton(node); }
// The result is a bare pointer into the panel's layout tree and keeps nothing alive, so a test
// must look the node up again after the panel is closed or its rows are rebuilt.
engine::Node* gmAt(const BasePanel& p, const std::string& path) { return p.layout->findPath(path).get(); }
// The node at path in the shown row of record index (from 0).
engine::Node* gmRow(List* list, int index, const std::string& path) {
    if (!list) return nullptr;
    // The displayed items carry indices counted from 1 while callers count from 0, hence the + 1.
    // A record that has no displayed row at the moment gives null, just as a null list does, so
    // callers assert on the result before they use it, or accept a crash as the failure.
    for (const auto& d : list->getDisplayItems())
        if (d.index == index + 1)
            if (auto* row = dynamic_cast<LayoutRow*>(d.item.get())) return row->node().findPath(path).get();
    return nullptr;
}
// A missing list and an empty one both read as 0 rows. The tests that use this expect one row or
// more, so either case fails them without touching a null pointer.
std::size_t gmRows(List* list) { return list ? list->getDisplayItems().size() : 0; }

// Builds a line-up whose first `bought` slots have one extra attack each and whose first `made`
// slots have one attack made each. The two groups overlap from slot 1, and both are capped by the
// number of slots: gmGuild(20, 3, 13) gives slots 1 to 3 a purchase and an attack, slots 4 to 13
// an attack, and the rest neither.
msg::NewGuildBattleGuildJoiner gmGuild(int slots, int bought, int made) {
    msg::NewGuildBattleGuildJoiner g;
    for (int i = 0; i < slots; ++i) {
        auto* m = g.add_playerlist();
        m->set_buytimes(i < bought ? 1 : 0);
        if (i < made) m->add_attackinfo();
    }
    return g;
}

// The expected totals fit two attacks per slot plus the bought ones, with only the part above 40
// written apart. Twenty slots and 3 bought make 43, shown as 40+3; 21 slots make 42, shown as
// 40+2. Five slots with 5 bought make just 15, and the text still reads 40, so a small guild never
// shows a lower base.
TEST(GuildTournamentMapRules, AttackCountsAgainstTheBaseOfForty) {
    struct Case {
        int slots, bought, made;
        const char* text;
    } cases[] = {{20, 0, 13, "13/40"}, {20, 3, 13, "13/(40+3)"}, {5, 5, 0, "0/40"}, {21, 0, 2, "2/(40+2)"}};
    for (const auto& c : cases) EXPECT_EQ(gbpvp::attackCount(gmGuild(c.slots, c.bought, c.made)), c.text) << c.text;

    // The shells drawn are 2 plus the bought attacks, and the loaded ones are those not yet fired.
    // With 1 bought and 1 made that is 3 shells, 2 of them loaded; with 1 bought and 3 made it is
    // 3 shells and none loaded.
    struct Slot {
        int bought, made;
        int shells, loaded;
    } slots[] = {{1, 1, 3, 2}, {0, 2, 2, 0}, {0, 0, 2, 2}, {1, 3, 3, 0}};
    for (const auto& s : slots) {
        msg::NewGuildBattleGuildMember m;
        m.set_buytimes(s.bought);
        for (int i = 0; i < s.made; ++i) m.add_attackinfo();
        const auto look = gbpvp::slotLook(m);
        EXPECT_EQ(look.shells, s.shells) << s.bought << "/" << s.made;
        EXPECT_EQ(look.loaded, s.loaded) << s.bought << "/" << s.made;
        EXPECT_EQ(gbpvp::attacksLeft(m), 2 + s.bought - s.made);
    }
    // Stars at (70, 50), (90, 20), (70, -10); shells 15 apart from (-70, 50).
    EXPECT_FLOAT_EQ(gbpvp::starPlace(1).x, 70);
    EXPECT_FLOAT_EQ(gbpvp::starPlace(2).x, 90);
    EXPECT_FLOAT_EQ(gbpvp::starPlace(2).y, 20);
    EXPECT_FLOAT_EQ(gbpvp::starPlace(3).y, -10);
    // The shells are stacked downwards from the first one, so the third stands two steps of 15
    // below 50, at 20.
    EXPECT_FLOAT_EQ(gbpvp::shellPlace(3).y, 20);
    EXPECT_EQ(gbpvp::npcRowOf(1001), 10);
    EXPECT_EQ(gbpvp::npcRowOf(7), 7);
}

TEST(GuildTournamentMapRules, TheStarGainAndThePlacesItFliesFrom) {
    const auto enemy = M::message<msg::NewGuildBattleGuildJoiner>(
        "playerlist { uid: \"4000800101\" defendinfo { star: 3 } } playerlist { uid: \"1\" npcidx: 1001 defendinfo { star: 2 } }");
    // The gain is the stars the slot has now less the stars shown when the attack was sent: 3 - 1
    // = 2 for the player's slot. A guard is looked up by its npcidx, 1001, and not by its uid,
    // which is "1" here. No marker, or an id that is not in the line-up, gives 0 instead of
    // failing.
    struct Case {
        std::optional<std::string> id;
        long long shown, gain;
    } cases[] = {{std::nullopt, 0, 0}, {"4000800101", 1, 2}, {"1001", 2, 0}, {"1001", 0, 2}, {"4000999999", 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(gbpvp::pendingGain(&enemy, c.id, c.shown), c.gain) << c.id.value_or("none");

    // The tags come out with 3003 first, one for each star won. Any count other than 1 or 2 tried
    // here gives all three, and that includes 0, so the list cannot tell whether anything should
    // fly: that has to be settled from the gain beforehand.
    EXPECT_EQ(gbpvp::flightTags(1), (std::vector<int>{3003}));
    EXPECT_EQ(gbpvp::flightTags(2), (std::vector<int>{3003, 3002}));
    for (long long n : {3LL, 0LL, 5LL}) EXPECT_EQ(gbpvp::flightTags(n), (std::vector<int>{3003, 3002, 3001})) << n;
}

TEST(GuildTournamentMapRules, ThePhaseLineAndTheBattleList) {
    // In phases 2 to 5 the step picks the line: 1 is the wait before the fight, 2 the fight window
    // and 3 the results, as the tournament's step functions count them. Phase 6 has no key at all,
    // which differs from an empty text: the screen then leaves its last line standing.
    const std::string p = "panel_GuildBattlePVPPanel_txt_bm_comment_";
    struct Case {
        int phase, step;
        std::optional<std::string> key;
    } cases[] = {{0, 1, p + "6"},  {1, 1, p + "1"},  {2, 1, p + "13"}, {2, 2, p + "14"}, {2, 3, p + "15"}, {3, 1, p + "13"},
                 {3, 2, p + "14"}, {4, 3, p + "15"}, {5, 2, p + "14"}, {6, 1, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(gbpvp::phaseLineKey(c.phase, c.step), c.key) << c.phase << "/" << c.step;
    // Sign-up (1) and worship (6) both lie outside the range, so the loop covers each edge of 2 to
    // 5 from both sides.
    for (int phase = 0; phase <= 6; ++phase) EXPECT_EQ(gbpvp::battleListPhase(phase), phase >= 2 && phase <= 5) << phase;
}

TEST(GuildTournamentMapRules, TheExtraAttacksGatesInTheirOrder) {
    auto slot = [](int bought, int made) {
        msg::NewGuildBattleGuildMember m;
        m.set_buytimes(bought);
        for (int i = 0; i < made; ++i) m.add_attackinfo();
        return m;
    };
    const auto fresh = slot(0, 0), used = slot(0, 2), bought = slot(1, 1);
    const std::string p = "panel_GuildBattlePVPPanel_";
    // Turns a null key into an empty string, so that "no refusal" can be compared like any other
    // answer. Building a std::string straight from a null pointer would be undefined behaviour.
    auto str = [](const char* k) { return std::string(k ? k : ""); };
    EXPECT_EQ(str(gbpvp::buyRefusalBeforeAsking(false, &fresh)), p + "yxs_comment_42");
    EXPECT_EQ(str(gbpvp::buyRefusalBeforeAsking(false, &bought)), p + "yxs_comment_42") << "the window is tested first";
    EXPECT_EQ(str(gbpvp::buyRefusalBeforeAsking(true, &bought)), p + "yxs_comment_41");
    EXPECT_EQ(str(gbpvp::buyRefusalBeforeAsking(true, &fresh)), "");
    // The question depends on the attacks left, not on the purchase. A slot with nothing bought
    // and 2 made has 0 left and gets text 39; the fresh slot has 2 left, and so does the bought
    // one with 2 + 1 - 1, so both get text 40.
    EXPECT_EQ(str(gbpvp::buyQuestion(&used)), p + "yxs_comment_39");
    EXPECT_EQ(str(gbpvp::buyQuestion(&fresh)), p + "yxs_comment_40");
    EXPECT_EQ(str(gbpvp::buyQuestion(&bought)), p + "yxs_comment_40");
    // The tests after OK run in the order purchase, VIP level, gems, and the first that fails
    // names the toast. The first row has VIP 12 and 5000 gems and is still refused for its earlier
    // purchase. Both limits are inclusive: VIP 10 passes where 9 does not, and 300 gems pass where
    // 299 do not. An empty key means the request may go out.
    struct After {
        const msg::NewGuildBattleGuildMember* own;
        int vip;
        long long gems;
        const char* key;
    } after[] = {{&bought, 12, 5000, "buytimes_wind_4"}, {&fresh, 9, 5000, "buytimes_wind_3"},
                 {&fresh, 10, 299, "buytimes_wind_2"}, {&fresh, 10, 300, ""}};
    for (const auto& a : after)
        EXPECT_EQ(str(gbpvp::buyRefusalAfterOk(a.own, a.vip, a.gems)), *a.key ? p + a.key : "") << a.vip << "/" << a.gems;
}

TEST(GuildTournamentMapRules, RecommendedSlotsAndTheFirstSlotShown) {
    // The recommendation covers three slots beginning at tj, cut off at the end of the line-up: 4
    // marks 4, 5 and 6, while 19 of 20 marks only 19 and 20. The value 21 lies past the last slot
    // and so marks nothing, and the own side is not marked whatever tj holds.
    struct Mark {
        std::optional<int> tj;
        bool opponent;
        int slots;
        std::vector<int> marked;
    } marks[] = {{21, true, 20, {}}, {19, true, 20, {19, 20}}, {4, true, 20, {4, 5, 6}}, {4, false, 20, {}}, {std::nullopt, true, 20, {}}};
    for (const auto& m : marks) {
        std::vector<int> got;
        // The loop runs two slots past the line-up of 20, so a mark that spilled over its end
        // would show up in the result.
        for (int slot = 1; slot <= 22; ++slot)
            if (gbpvp::recommended(slot, m.tj, m.opponent, m.slots)) got.push_back(slot);
        EXPECT_EQ(got, m.marked) << m.tj.value_or(0) << (m.opponent ? " opponent" : " own");
    }
    const auto enemy = M::message<msg::NewGuildBattleGuildJoiner>(
        "playerlist { uid: \"4000800101\" } playerlist { uid: \"1\" npcidx: 1001 } playerlist { uid: \"4000800103\" }");
    // On the first entry the map goes to the middle of the recommended three, tj + 1: 4 gives 5
    // and 19 gives 20, but 20 would give 21, which does not exist, and falls back to slot 1. On
    // later entries tj is ignored and the last opponent is searched in the line-up by uid, or by
    // npc index for a guard (1001 is slot 2). An opponent who is not found also gives slot 1.
    struct First {
        std::optional<int> tj;
        bool isFirst;
        const char* uid;
        long long npc;
        int slots, slot;
    } firsts[] = {{21, true, "", 0, 20, 1},           {19, true, "", 0, 20, 20},         {20, true, "", 0, 20, 1},
                  {4, true, "4000800103", 0, 20, 5}, {4, false, "4000800103", 0, 20, 3}, {std::nullopt, false, "", 1001, 20, 2},
                  {std::nullopt, false, "4000999999", 0, 20, 1}, {std::nullopt, false, "", 0, 20, 1}};
    for (const auto& f : firsts)
        EXPECT_EQ(gbpvp::initialSlot(f.tj, f.isFirst, f.uid, f.npc, &enemy, f.slots), f.slot)
            << f.tj.value_or(0) << " " << f.isFirst << " " << f.uid << " " << f.npc;

    // The map may move by half of what it is wider than the screen: (2400 - 1136) / 2 = 632 to
    // either side. A map narrower than the screen has no room to move, and both positions tried
    // give the same 68, which is (1136 - 1000) / 2.
    struct Clamp {
        float x, w, screen, want;
    } clamps[] = {{0, 2400, 1136, 0}, {900, 2400, 1136, 632}, {-900, 2400, 1136, -632}, {50, 1000, 1136, 68}, {-50, 1000, 1136, 68}};
    for (const auto& c : clamps) EXPECT_FLOAT_EQ(gbpvp::clampMapX(c.x, c.w, c.screen), c.want) << c.x << " on " << c.w;
}

TEST(GuildTournamentMapRules, WhoMaySupportAGuildOfTheCurrentBracket) {
    const auto m = M::message<msg::DseNewGuildBattleMatchInfo>(
        "guildlist { guildid: \"7001\" } guildlist { guildid: \"8001\" } "
        "guild8 { guild1: 7001 guild2: 8001 } guild8 { guild1: 8002 guild2: 8003 } guild8 { guild1: 8004 guild2: 0 } "
        "guild4 { guild1: 8002 guild2: 8004 }");
    // The tabs count the rounds from 1 at guild32, so guild16 is 2, guild8 is 3 and guild4 is 4. A
    // later round takes over as soon as it holds one pairing, even though guild8 is still filled
    // here.
    EXPECT_EQ(gbpvp::currentBracketTab(m), 4) << "the latest round with pairings";
    struct Case {
        long long own, g, support;
        bool can;
    } cases[] = {{9000, 8002, 0, true},  {9000, 8004, 0, true},  {9000, 8003, 0, false},  // 8003 is out of the four
                 {9000, 8002, 8004, false},                                             // a support is placed
                 {8002, 8004, 0, true}};  // the own guild stands in the bracket but has no record in the match's list
    for (const auto& c : cases) EXPECT_EQ(gbpvp::canSupport(m, c.own, c.g, c.support), c.can) << c.own << " backs " << c.g;

    // With no guild4 pairings the round of eight is the current one, so 8002 is judged by its
    // guild8 pairing. The player's guild 7001 stands in that round and has a record in the guild
    // list, which is what refuses the bet. Guild 8004 is paired with 0, a bye, and has no opponent
    // to be backed against.
    const auto eight = M::message<msg::DseNewGuildBattleMatchInfo>(
        "guildlist { guildid: \"7001\" } guild8 { guild1: 7001 guild2: 8001 } guild8 { guild1: 8002 guild2: 8003 } "
        "guild8 { guild1: 8004 guild2: 0 }");
    EXPECT_FALSE(gbpvp::canSupport(eight, 7001, 8002, 0)) << "a member of a guild in the bracket cannot bet";
    EXPECT_TRUE(gbpvp::canSupport(eight, 9000, 8002, 0));
    EXPECT_FALSE(gbpvp::canSupport(eight, 9000, 8004, 0)) << "a bye cannot be backed";
    EXPECT_FALSE(gbpvp::canSupport(msg::DseNewGuildBattleMatchInfo{}, 9000, 8002, 0)) << "no bracket";
}

// The champion's players to worship: the final's winner, its guards left out.
TEST(GuildTournamentMapRules, TheChampionsWorshipListHoldsOnlyPlayers) {
    // The final is written with the winner as guild2: win -1 stands for the second guild, where 1
    // would be the first. So the list must come from 8001, although 8002 is named first in the
    // pairing, and the entry with an npcidx is dropped from it.
    GuildTournamentTestWorld w;
    w.deliver<msg::DseNewGuildBattleMatchInfo>(
        "guildlist { guildid: \"8001\" playerlist { uid: \"4000800101\" } playerlist { uid: \"1\" npcidx: 1001 } "
        "playerlist { uid: \"4000800103\" } } guildlist { guildid: \"8002\" playerlist { uid: \"4000800201\" } } "
        "guild2 { guild1: 8002 guild2: 8001 win: -1 }");
    std::vector<std::string> uids;
    for (const auto& m : w.gt().GetMoBaiNemberData()) uids.push_back(m.uid());
    EXPECT_EQ(uids, (std::vector<std::string>{"4000800101", "4000800103"}));
}

// ---- the map and its screen -------------------------------------------------

// The player's guild 7001 (the player's slot with one attack made, 45 stars)
// against 8001 of five slots: two captains, a guard with three stars, a
// captain with one star, a guard; the sample map has 20 slots.
const char* kGmMatch =
    "guildlist { guildid: \"7001\" name: \"Anchor\" star: 45 medal: 1 region: 1 "
    "  playerlist { uid: \"3000100001\" name: \"Me\" level: 30 attackinfo { star: 3 } } "
    "  playerlist { uid: \"4000100002\" name: \"Mate\" level: 28 buytimes: 1 } } "
    "guildlist { guildid: \"8001\" name: \"Coral Reef\" star: 4 medal: 2 region: 2 "
    "  playerlist { uid: \"4000800101\" name: \"Saltmarsh\" level: 31 } "
    "  playerlist { uid: \"1\" npcidx: 1001 defendinfo { star: 3 } } "
    "  playerlist { uid: \"4000800103\" name: \"Brine\" level: 29 defendinfo { star: 1 } attackinfo { } } "
    "  playerlist { uid: \"4000800104\" name: \"Gull\" level: 25 buytimes: 1 } "
    "  playerlist { uid: \"2\" npcidx: 1002 } }";

class GuildTournamentMap : public ::testing::Test {
protected:
    // The body runs after both members are built, so the wall-clock time given to gbpvp::at is
    // already read under UTC. The player info reply lists the player among the signed-up members,
    // which the purchase button depends on. The sent list is cleared last, because enter()
    // compares the whole list and would trip over anything asked for while the main panel opened.
    GuildTournamentMap() : w(std::make_unique<engine::HeadlessBackend>(), true), tz("UTC0") {
        // A fight day of the preliminaries, in the fight window.
        w.at(gbpvp::at({2027, 3, 4}, 20, 30));
        w.deliver<msg::DseNewGuildBattleMatchInfo>(kGmMatch);
        w.deliver<msg::DseNewGuildBattlePlayerInfo>("members: \"3000100001\" members: \"4000100002\"");
        GuildBattlePVPPanel::open();
        w.clearSent();
    }
    // The main screen's attack button: the recommendation's reply enters the map.
    void enter(const std::string& recommend = "recommendlist { uid: \"4000800103\" }") {
        // A failed ASSERT leaves only this helper, not the test that called it, so a test that
        // depends on the map has to check for it itself. Call this before anything else sends a
        // request: the next line expects the recommendation to be the sole entry since the last
        // clearSent().
        ASSERT_TRUE(gmPress(gmAt(*GuildBattlePVPPanel::panel(), "btn_fight"))) << "the attack button";
        EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceNewGuildBattleRecommend"}));
        w.deliver<msg::DseNewGuildBattleRecommend>(recommend);
        w.frame();
    }
    // Dereferences the live scene without a test, so it may be used only between entering the map
    // and leaving it.
    GuildBattlePvpScene& map() { return *GuildBattlePvpScene::panel(); }
    LayoutNode* hud() { return GuildBattlePVPUI::getInstance()->root(); }
    std::string hudText(const std::string& path) {
        auto* l = dynamic_cast<engine::Label*>(hud()->findPath(path).get());
        return l ? l->getString() : "<none>";
    }
    static std::string slotName(engine::Node* slot) {
        auto* l = dynamic_cast<engine::Label*>(slot->getChildByName("txt_name"));
        return l ? l->getString() : "<none>";
    }
    // Counts direct children alone, and several may share one name: each shell and each star is a
    // node of its own, so the number of equal names is the number drawn.
    static int count(engine::Node* slot, const std::string& name) {
        int n = 0;
        for (const auto& c : slot->getChildren()) n += c->getName() == name ? 1 : 0;
        return n;
    }
    engine::Vec2 screenOf(int slot) { return map().slotNode(slot)->convertToWorldSpace({0, 0}); }

    // Members are built in the order they are declared, whatever the initializer list says: the
    // world comes first, then the time zone. On the way out the zone ends before the world does.
    GuildTournamentTestWorld w;
    ScopedTimeZone tz;
};

TEST_F(GuildTournamentMap, TheRecommendationEntersTheMapOnTheOpponentWithItsSlotsAndMarks) {
    enter("recommendlist { uid: \"4000800104\" }");
    ASSERT_TRUE(GuildBattlePvpScene::panel());
    ASSERT_TRUE(GuildBattlePVPUI::isOpen());
    EXPECT_EQ(SceneSystem::instance().currentScene->className(), "GuildBattlePvpScene");
    EXPECT_FALSE(GuildBattlePVPPanel::IsPanel()) << "the windows went with the home port";
    EXPECT_FALSE(GuildBattlePvpScene::isFirst) << "the first scroll takes the flag";
    auto& s = w.gt();
    EXPECT_EQ(s.TJPos, std::optional<int>(4));
    EXPECT_EQ(s.FightPanelType, 2);
    ASSERT_EQ(map().slotCount(), 20);
    // The line-up has five slots on a map of 20. The grey shells are 2 plus the bought attacks and
    // the loaded ones leave out those made: Brine has made one and shows 2 and 1, while Gull has
    // bought one and shows 3 and 3. The recommendation names slot 4, so 4 and 5 are marked; 6
    // would be the third, but no one stands there.
    struct Want {
        int slot;
        const char* name;
        int grey, loaded, stars;
        bool marked;
    } want[] = {{1, "1.Saltmarsh Lv31", 2, 2, 0, false}, {2, "2.Guild guard Lv30", 2, 2, 3, false},
                {3, "3.Brine Lv29", 2, 1, 1, false},    {4, "4.Gull Lv25", 3, 3, 0, true},
                {5, "5.Guild guard Lv30", 2, 2, 0, true}};
    for (const auto& x : want) {
        auto* n = map().slotNode(x.slot);
        EXPECT_TRUE(n->isVisible());
        EXPECT_EQ(slotName(n), x.name);
        EXPECT_EQ(count(n, "shell_gray"), x.grey) << x.slot;
        EXPECT_EQ(count(n, "shell"), x.loaded) << x.slot;
        EXPECT_EQ(count(n, "star"), x.stars) << x.slot;
        EXPECT_EQ(n->getChildByName("recommended") != nullptr, x.marked) << x.slot;
        for (int tag : gbpvp::kStarTags) EXPECT_TRUE(n->getChildByTag(tag)) << x.slot << " frame " << tag;
        EXPECT_FLOAT_EQ(n->getScaleX(), 0.8f);
    }
    EXPECT_FALSE(map().slotNode(6)->isVisible()) << "a map row past the line-up shows nothing";
    // The recommended middle slot (5) stands at the screen centre.
    EXPECT_NEAR(screenOf(5).x, 568, 1);
}

TEST_F(GuildTournamentMap, TapsWithinFortyPixelsOpenTheSlotAndOnlySidewaysDragsMoveTheMap) {
    enter();
    w.frame(0.6f);
    auto& touch = w.engine->touch();
    // The slot's place is read after the map has scrolled to it: the default recommendation is
    // slot 3, so the first view centres on slot 4. The reach is strict, with 40 px already a miss
    // and 39 px a hit.
    const engine::Vec2 p = screenOf(4);
    touch.touchBegan({p.x + 40, p.y});
    touch.touchEnded({p.x + 40, p.y});
    EXPECT_FALSE(GuildBattlePVPFightDescPanel::isOpen()) << "40 px is outside the slot";
    touch.touchBegan({p.x + 39, p.y});
    touch.touchEnded({p.x + 39, p.y});
    ASSERT_TRUE(GuildBattlePVPFightDescPanel::isOpen());
    EXPECT_EQ(GuildBattlePVPFightDescPanel::shownPosition(), 4);
    EXPECT_EQ(GuildBattlePvpScene::lastPointPos, 4);
    EXPECT_EQ(gmRows(GuildBattlePVPFightDescPanel::panel()->rowList()), 1u) << "the one slot";
    GuildBattlePVPFightDescPanel::close();
    w.frame(0.6f);

    auto* layer = map().container.get();
    const float x0 = layer->getPositionX(), y0 = layer->getPositionY();
    touch.touchBegan({300, 300});
    touch.touchMoved({300, 200});
    touch.touchEnded({300, 200});
    EXPECT_FLOAT_EQ(layer->getPositionX(), x0);
    EXPECT_FLOAT_EQ(layer->getPositionY(), y0) << "the map never moves up or down";
    touch.touchBegan({300, 300});
    touch.touchMoved({303, 300});
    EXPECT_FLOAT_EQ(layer->getPositionX(), x0) << "below 5 px nothing moves";
    // The drag counts from where the finger went down: the 3 px held back by the threshold are not
    // lost, and the move from 300 to 380 shifts the map by the full 80. The expected value is
    // capped at 632, the bound of a 2400 px map on a 1136 px screen, because the starting place
    // may be nearer than 80 px to it.
    touch.touchMoved({380, 300});
    touch.touchEnded({380, 300});
    EXPECT_FLOAT_EQ(layer->getPositionX(), std::min(x0 + 80, 632.f));
    EXPECT_FALSE(GuildBattlePVPFightDescPanel::isOpen()) << "a drag is no tap";
}

TEST_F(GuildTournamentMap, TheScreenShowsBothGuildsAndTheSwitchShowsTheOwnLineUp) {
    enter("recommendlist { uid: \"4000999999\" }");
    // The recommended uid is in no slot, and 21 is the position that stands for this: one past the
    // 20 slots, so no slot can match it.
    EXPECT_EQ(w.gt().TJPos, std::optional<int>(21));
    EXPECT_EQ(map().slotNode(3)->getChildByName("recommended"), nullptr) << "no slot recommended";
    // Each guild has one attack recorded, Me on the left and Brine on the right. The single
    // purchase on either side does not change the base, as both line-ups stay far below 40
    // attacks.
    EXPECT_EQ(hudText("middle/left/txt_count"), "1/40");
    EXPECT_EQ(hudText("middle/left/txt_count_last"), "45");
    EXPECT_EQ(hudText("middle/right/txt_count"), "1/40");
    EXPECT_EQ(hudText("middle/right/txt_count_last"), "4");
    EXPECT_EQ(hudText("middle/right/txt_name"), "[S2] Coral Reef");
    EXPECT_EQ(hudText("Right/txt_zhenying"), w.text("panel_GuildBattlePVPPanel_yxs_comment_13"));
    EXPECT_TRUE(hud()->findPath("middle/left/img")->getChildByName("badge"));
    EXPECT_TRUE(hud()->findPath("btn_red")->isVisible()) << "a signed-up member may buy";
    // A finger on the opponent's badge opens the guild's description.
    auto* badge = hud()->findPath("middle/right/img")->getChildByName("badge");
    ASSERT_TRUE(badge);
    const auto box = badge->getCascadeBoundingBox();
    w.engine->touch().touchBegan({box.getMidX(), box.getMidY()});
    w.engine->touch().touchEnded({box.getMidX(), box.getMidY()});
    ASSERT_TRUE(GuildBattlePVPGuildDescPanel::isOpen());
    auto* title = dynamic_cast<engine::Label*>(GuildBattlePVPGuildDescPanel::panel()->layout->findPath("txt_title").get());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getString(), "Coral Reef");
    GuildBattlePVPGuildDescPanel::close();

    ASSERT_TRUE(gmPress(hud()->findPath("Right/btn_change").get()));
    EXPECT_EQ(w.gt().FightPanelType_INDEX, 1);
    EXPECT_EQ(w.gt().FightPanelType, 1);
    EXPECT_EQ(hudText("Right/txt_zhenying"), w.text("panel_GuildBattlePVPPanel_yxs_comment_14"));
    auto* own = map().slotNode(1);
    EXPECT_EQ(slotName(own), "1.Me Lv30");
    auto* l = dynamic_cast<engine::Label*>(own->getChildByName("txt_name"));
    EXPECT_EQ(l->getColor().g, 255);
    EXPECT_EQ(l->getColor().r, 0) << "the player's own slot is green";
    // The player's guild has two slots, so slot 3, which showed Brine a moment ago, has to be
    // hidden by the switch and not just left with its old content.
    EXPECT_FALSE(map().slotNode(3)->isVisible());
    ASSERT_TRUE(gmPress(hud()->findPath("Right/btn_change").get()));
    EXPECT_EQ(w.gt().FightPanelType, 2);
    EXPECT_EQ(slotName(map().slotNode(1)), "1.Saltmarsh Lv31");
}

TEST_F(GuildTournamentMap, TheBattleListAndTheExtraAttackAskTheServerOnlyWhenTheirGatesOpen) {
    enter();
    w.clearSent();
    ASSERT_TRUE(gmPress(hud()->findPath("btn_blue/btn_blue").get()));
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceNewGuildBattleBattleList"}));
    w.deliver<msg::DseNewGuildBattleBattleList>("attacklist { atkname: \"Me\" defname: \"Brine\" addstar: 2 }");
    EXPECT_TRUE(GuildBattlePVPZhanKuangPanel::isOpen());
    GuildBattlePVPZhanKuangPanel::close();

    // The purchase: the question, then the VIP and gem tests after OK.
    PlayerOptData::instance().setViplevel(9);
    // The player's slot has one attack left and nothing bought, so the question is text 40. It is
    // asked even at VIP 9, because the level is tested only once OK is pressed; the refusal is
    // then a toast and no request leaves.
    w.clearSent();
    ASSERT_TRUE(gmPress(hud()->findPath("btn_red/btn_red").get()));
    EXPECT_EQ(w.question(), w.text("panel_GuildBattlePVPPanel_yxs_comment_40"));
    ASSERT_TRUE(w.confirm());
    EXPECT_EQ(w.lastToast(), w.text("panel_GuildBattlePVPPanel_buytimes_wind_3"));
    EXPECT_TRUE(w.sent().empty());
    PlayerOptData::instance().setViplevel(10);
    msg::DseUserData u;
    u.set_cash(500);
    u.set_viplevel(10);
    PlayerOptData::instance().processData(u);
    ASSERT_TRUE(gmPress(hud()->findPath("btn_red/btn_red").get()));
    ASSERT_TRUE(w.confirm());
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceNewGuildBattleBuyAttack"}));
    struct Reply {
        int result;
        const char* toast;
    } replies[] = {{0, "panel_GuildBattlePVPPanel_buytimes_wind_1"}, {21, "panel_GuildBattlePVPPanel_buytimes_wind_2"},
                   {23, "panel_GuildBattlePVPPanel_buytimes_wind_3"}, {28, "panel_GuildBattlePVPPanel_buytimes_wind_5"},
                   {29, "panel_GuildBattlePVPPanel_buytimes_wind_6"}};
    for (const auto& r : replies) {
        w.deliver<msg::DseNewGuildBattleBuyAttack>("result: " + std::to_string(r.result));
        EXPECT_EQ(w.lastToast(), w.text(r.toast)) << r.result;
    }
    // The number of toasts is compared here, since lastToast() would still return the text for
    // code 29 and could not show that nothing was added.
    const auto toasts = w.toasts().size();
    w.deliver<msg::DseNewGuildBattleBuyAttack>("result: 99");
    EXPECT_EQ(w.toasts().size(), toasts) << "another code only ends the wait";

    // Outside the day's fight window: no question, a toast.
    w.at(gbpvp::at({2027, 3, 4}, 21, 30));
    ASSERT_TRUE(gmPress(hud()->findPath("btn_red/btn_red").get()));
    EXPECT_FALSE(Alerts::instance().dialogOpen());
    EXPECT_EQ(w.lastToast(), w.text("panel_GuildBattlePVPPanel_yxs_comment_42"));
    // During sign-up the battle list is not asked for.
    w.at(gbpvp::at({2027, 3, 2}, 12, 0));
    w.clearSent();
    // Called directly and not through the button, so it is the function's own phase test that
    // holds the request back.
    GuildBattlePVPUI::battleList();
    EXPECT_TRUE(w.sent().empty());
}

TEST_F(GuildTournamentMap, TheScreenRefreshesOnceASecondOnTheManualClock) {
    w.at(gbpvp::at({2027, 3, 4}, 19, 59) + 58);
    enter();
    const std::string begins = w.text("panel_GuildBattlePVPPanel_txt_bm_comment_13");
    const std::string ends = w.text("panel_GuildBattlePVPPanel_txt_bm_comment_14");
    // rfind with position 0 can match only at the very start, so this checks that the line begins
    // with the text and leaves open what follows it. Two seconds later the clock passes 20:00:00,
    // the step turns from 1 to 2, and the same check finds the other text.
    EXPECT_EQ(hudText("txt_comment_1").rfind(begins, 0), 0u) << hudText("txt_comment_1");
    EXPECT_EQ(w.gt().attacktimes, 1) << "2 + 0 bought - 1 made, written by the screen";
    EXPECT_EQ(hudText("btn_red/txt_count"), "Attacks left: 1");
    w.at(w.now + 2);
    SceneSystem::instance().rendUI();
    EXPECT_EQ(hudText("txt_comment_1").rfind(ends, 0), 0u) << hudText("txt_comment_1");
    // The worship phase keeps the line.
    const std::string kept = hudText("txt_comment_1");
    w.at(gbpvp::at({2027, 3, 30}, 12, 0));
    SceneSystem::instance().rendUI();
    EXPECT_EQ(hudText("txt_comment_1"), kept);
}

TEST(GuildTournamentMapMember, APlayerWhoIsNotSignedUpSeesNoPurchaseAndLeavesTheCountAlone) {
    ScopedTimeZone tz("UTC0");
    GuildTournamentTestWorld w(std::make_unique<engine::HeadlessBackend>(), true);
    w.at(gbpvp::at({2027, 3, 4}, 20, 30));
    w.deliver<msg::DseNewGuildBattleMatchInfo>(kGmMatch);
    // No player info reply is delivered in this test, so the player is in the line-up but not
    // among the signed-up members. The 5 comes from this reply; for a member the screen would
    // overwrite it with 2 + 0 - 1 = 1, and the refresh below proves that it leaves the number
    // alone here.
    w.deliver<msg::DseNewGuildBattleTips>("attacktimes: 5");
    SceneSystem::instance().initGuildBattlePvpScene();
    auto* hud = GuildBattlePVPUI::getInstance()->root();
    EXPECT_FALSE(hud->findPath("btn_red")->isVisible());
    SceneSystem::instance().rendUI();
    EXPECT_EQ(w.gt().attacktimes, 5);
}

TEST_F(GuildTournamentMap, TheStarsAnAttackWonFlyToTheOwnBarAndAnUnchangedSlotForgetsTheAttack) {
    auto& s = w.gt();
    // The attack on Brine was sent when it showed 1 star; it now shows 3 (the pushed record).
    s.TX_Id = "4000800103";
    s.TX_Star = 1;
    // The record carries no uids, and its entries belong to the slots by their place in the list.
    // The empty first entry is therefore needed: it holds slot 1, so that the third one reaches
    // Brine and raises the slot from 1 star to 3.
    w.deliver<msg::DseNewGuildBattleGuildInfo>(
        "guildinfo { guildid: \"8001\" star: 6 playerlist { } playerlist { defendinfo { star: 3 } npcidx: 1001 } "
        "playerlist { defendinfo { star: 3 } } }");
    SceneSystem::instance().initGuildBattlePvpScene();
    w.frame();
    EXPECT_EQ(hudText("middle/left/txt_count_last"), "43") << "45 less the gain still flying";
    EXPECT_FLOAT_EQ(GuildBattlePVPUI::getInstance()->ownBar(), 43.f / 60);
    w.frame(0.15f);
    EXPECT_FALSE(s.TX_Id) << "the effect takes the marker";
    EXPECT_EQ(s.TX_Star, 0);
    // Looks up the root on every call instead of keeping a pointer, because the scene is set up
    // again later in this test. A star in flight is a direct child of that root.
    auto flights = [this] {
        int n = 0;
        for (const auto& c : hud()->getChildren()) n += c->getName() == "star_flight" ? 1 : 0;
        return n;
    };
    EXPECT_EQ(flights(), 2);
    // Four seconds in small steps let both stars land and be removed. Only then does the label
    // return from 43 to 45 and the bar from 43/60 to 45/60, which is 0.75.
    for (int i = 0; i < 40; ++i) w.frame(0.1f);
    EXPECT_EQ(flights(), 0);
    EXPECT_EQ(hudText("middle/left/txt_count_last"), "45");
    EXPECT_FLOAT_EQ(GuildBattlePVPUI::getInstance()->ownBar(), 0.75f);
    auto* bar = hud()->findPath("middle/progress1")->getChildByName("bar_own");
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->getScaleX(), 0.75f, 1e-3);

    // Equal stars: nothing flies and the marker goes.
    s.TX_Id = "4000800103";
    s.TX_Star = 3;
    SceneSystem::instance().initGuildBattlePvpScene();
    w.frame(0.5f);
    EXPECT_EQ(flights(), 0);
    EXPECT_FALSE(s.TX_Id);
    EXPECT_EQ(hudText("middle/left/txt_count_last"), "45");
}

TEST_F(GuildTournamentMap, LeavingTheMapReturnsToTheHomePortAndTheTournament) {
    enter();
    w.gt().setShowActiviPanel(false);
    ASSERT_TRUE(gmPress(hud()->findPath("close").get()));
    EXPECT_EQ(SceneSystem::instance().currentScene->className(), "BaseScene");
    EXPECT_FALSE(GuildBattlePVPUI::isOpen());
    EXPECT_FALSE(GuildBattlePvpScene::panel());
    EXPECT_TRUE(GuildBattlePVPPanel::IsPanel());
    GuildBattlePvpScene::updatePortList();  // no live map: nothing
    EXPECT_TRUE(GuildBattlePvpScene::GetportList().empty());
    EXPECT_FALSE(GuildBattlePVPUI::GetStarItem());
}

TEST_F(GuildTournamentMap, ARefusedAttackForChangedStarsRedrawsTheMap) {
    enter();
    // A pushed record changed Brine's stars; the map shows them only at its next redraw.
    w.deliver<msg::DseNewGuildBattleGuildInfo>(
        "guildinfo { guildid: \"8001\" playerlist { } playerlist { npcidx: 1001 defendinfo { star: 3 } } playerlist { defendinfo { star: 2 } } }");
    EXPECT_EQ(count(map().slotNode(3), "star"), 1);
    // The answer with error 17 redraws the map from the record already stored, which takes Brine
    // from 1 star to 2, and then tells the player in a dialog. Without the count taken just
    // before, the test could not tell this redraw from one made by the pushed record.
    w.deliver<msg::DseNewGuildBattleAttack>("error: 17");
    EXPECT_EQ(count(map().slotNode(3), "star"), 2);
    EXPECT_EQ(w.question(), w.text("panel_GuildBattlePVPPanel_battleover_comment_3"));
}

TEST_F(GuildTournamentMap, TheBracketShowsARoundATabAndOffersTheSupportItsRulesAllow) {
    w.at(gbpvp::at({2027, 3, 11}, 12, 0));
    w.deliver<msg::DseNewGuildBattleMatchInfo>(
        "guildlist { guildid: \"7001\" name: \"Anchor\" } guildlist { guildid: \"8001\" name: \"Coral Reef\" } "
        "guildlist { guildid: \"8002\" name: \"Iron Tide\" } guildlist { guildid: \"8003\" name: \"Storm Wake\" } "
        "guild32 { guild1: 7001 guild2: 8001 win: 1 guild1star: 30 guild2star: 12 } guild32 { guild1: 8002 guild2: 0 } "
        "guild16 { guild1: 8002 guild2: 8003 }");
    // The player's guild is moved out of the bracket, because 7001 is both paired and listed there
    // and would not be allowed to back anyone. The gold has to cover the support as well,
    // otherwise the question would not come up.
    w.guild("9999");
    w.gold(200000);
    GuildBattlePVPPanel::open();
    ASSERT_TRUE(gmPress(gmAt(*GuildBattlePVPPanel::panel(), "btn_bracket")));
    auto p = GuildBattlePVP32QiangPanel::panel();
    ASSERT_TRUE(p);
    EXPECT_EQ(GuildBattlePVP32QiangPanel::GetPanelType(), 2) << "opens on the latest round";
    ASSERT_EQ(gmRows(p->rowList()), 1u);
    auto* row = gmRow(p->rowList(), 0, "txt_guild1");
    ASSERT_TRUE(row);
    EXPECT_EQ(dynamic_cast<engine::Label*>(row)->getString(), "Iron Tide");
    auto* support = gmRow(p->rowList(), 0, "btn_support1/btn_red");
    ASSERT_TRUE(support);
    // The button sits inside a holder of its own, and it is the holder that is shown or hidden.
    // That is why the visibility is read from the parent while the press goes to the inner node.
    EXPECT_TRUE(support->getParent()->isVisible());
    w.clearSent();
    ASSERT_TRUE(gmPress(support));
    EXPECT_EQ(w.question(), w.text("panel_GuildBattlePVPPanel_mobai_comment_14"));
    ASSERT_TRUE(w.confirm());
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceNewGuildBattleSupport"}));
    EXPECT_EQ(w.last<msg::DceNewGuildBattleSupport>().guildid(), "8002");
    EXPECT_EQ(w.gt().ZhiChiPanelType, 2) << "the tab the support came from";

    // The first round: the winner marked, the bye shown, nothing offered outside the current round.
    ASSERT_TRUE(gmPress(gmAt(*p, "btn_tab_1")));
    EXPECT_EQ(GuildBattlePVP32QiangPanel::GetPanelType(), 1);
    ASSERT_EQ(gmRows(p->rowList()), 2u);
    EXPECT_TRUE(gmRow(p->rowList(), 0, "img_win1")->isVisible());
    EXPECT_FALSE(gmRow(p->rowList(), 0, "img_win2")->isVisible());
    // This round is over for betting: guild16 has a pairing, so tab 2 is the current one. The win
    // value of 1 marks the first guild of the pairing.
    EXPECT_FALSE(gmRow(p->rowList(), 0, "btn_support1")->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Label*>(gmRow(p->rowList(), 1, "txt_guild2"))->getString(),
              w.text("panel_GuildBattlePVPPanel_bracket_bye"));
    GuildBattlePVP32QiangPanel::close();
    EXPECT_EQ(GuildBattlePVP32QiangPanel::GetPanelType(), 0);

    // Too little gold: a toast, nothing asked.
    w.gold(99999);
    // Calls the support directly with gold just below 100000. The gold is tested before the
    // question opens, yet the chosen guild is stored even though the support is refused, as the
    // last check shows.
    w.gt().ShowSupport("8003");
    EXPECT_FALSE(Alerts::instance().dialogOpen());
    EXPECT_EQ(w.lastToast(), w.text("panel_GuildBattlePVPPanel_mobai_comment_13"));
    EXPECT_EQ(w.gt().supportIdForSocket, "8003");
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The honours' rows ask for a past champion's members; their reply opens them.
TEST(GuildTournamentHonourMembers, AChampionsRowOpensItsMembersFromTheDevserversAnswer) {
    ScopedTimeZone tz("UTC0");
    GuildTournamentTestWorld w;
    w.deliver<msg::DseNewGuildBattleChampionList>(
        "championlist { guildid: \"7103\" name: \"Golden Fleet\" } championlist { guildid: \"7104\" name: \"Iron Tide\" }");
    auto honours = GuildBattlePVPRongyaoPanel::panel();
    ASSERT_TRUE(honours);
    w.frame();
    // The latest season first: row 0 is the second champion.
    auto* button = gmRow(honours->rowList(), 0, "btn_members/btn_red");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->getParent()->isVisible());
    w.clearSent();
    ASSERT_TRUE(gmPress(button));
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceNewGuildBattleChampionMember"}));
    // The season is the champion's place in the reply counted from 1. The rows run the other way
    // round, so row 0 of two champions is season 2, Iron Tide.
    EXPECT_EQ(w.last<msg::DceNewGuildBattleChampionMember>().season(), 2);
    w.answer<msg::DceNewGuildBattleChampionMember>();
    auto members = GuildBattlePVPMoBaiMemberPanel::panel();
    ASSERT_TRUE(members);
    w.frame();
    EXPECT_EQ(w.gt().ChampionListType, 2);
    ASSERT_EQ(gmRows(members->rowList()), 1u);
    EXPECT_EQ(dynamic_cast<engine::Label*>(gmRow(members->rowList(), 0, "txt_name"))->getString(), "Admiral Rook");
    EXPECT_FALSE(gmRow(members->rowList(), 0, "btn_members")->isVisible());
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

// The devserver's extra attack: VIP 10 and 300 gems, once a day.
TEST(GuildTournamentDevserver, SellsOneAttackToAVipTenWithTheGems) {
    ScopedTimeZone tz("UTC0");
    GuildTournamentTestWorld w;
    w.state["guildTournament"]["phase"] = 2;
    // The cases share one server state, so their order matters. The third purchase succeeds, takes
    // 300 - 300 = 0 gems and sets the bought mark; the fourth is then refused with 28 although VIP
    // 12 and 5000 gems would be enough. Each refusal leaves the gems as they were. The codes are
    // the ones the map's screen turns into toasts.
    struct Case {
        int vip;
        long long cash;
        int result;
        long long cashAfter;
    } cases[] = {{9, 5000, 23, 5000}, {10, 299, 21, 299}, {10, 300, 0, 0}, {12, 5000, 28, 5000}};
    for (const auto& c : cases) {
        w.state["player"]["viplevel"] = c.vip;
        w.state["player"]["cash"] = c.cash;
        scenekit::send([](SocketSender& x) { x.DceNewGuildBattleBuyAttack(); });
        w.answer<msg::DceNewGuildBattleBuyAttack>();
        EXPECT_EQ(w.last<msg::DseNewGuildBattleBuyAttack>().result(), c.result) << c.vip << "/" << c.cash;
        EXPECT_EQ(w.state["player"]["cash"].get<long long>(), c.cashAfter) << c.vip << "/" << c.cash;
    }
    EXPECT_TRUE(w.state["guildTournament"]["bought"].get<bool>());
}

}  // namespace
}  // namespace kh::test
