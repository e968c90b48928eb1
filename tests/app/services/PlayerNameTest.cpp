// Role names and share rewards: the draws by sex that avoid the last pick
// and use each fixed pairing once, the names a small table still gives, the
// daily share prompts and the reward claim's answers.

#include <gtest/gtest.h>

#include <deque>

#include "MailWorld.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/shell/core/Channels.h"
#include "app/services/PlayerNameSystem.h"
#include "app/services/ShareSystem.h"

namespace kh::test {
namespace {

constexpr long long kShareDay = 1798502400LL;  // 2026-12-29 00:00 in zone 0

// A name row: id, name (a localised text), nametype, wordnumber, sex, firstmatch.
std::string nameRow(MailWorld& w, int id, const std::string& name, int kind, int letters, int sex, int match = 0) {
    w.text("Config_namePlayerData_1_" + std::to_string(id), name);
    return std::to_string(id) + "\t\t" + std::to_string(kind) + "\t" + std::to_string(letters) + "\t" +
           std::to_string(sex) + "\t" + std::to_string(match) + "\n";
}

// The draws answer from a script, then the low end.
void scriptDraws(PlayerNameSystem& names, std::deque<int> answers) {
    auto queue = std::make_shared<std::deque<int>>(std::move(answers));
    names.random = [queue](int lo, int hi) {
        if (queue->empty()) return lo;
        const int v = queue->front();
        queue->pop_front();
        return std::clamp(v, lo, hi);
    };
}

TEST(PlayerNames, DrawsAvoidTheLastPickAndUseAPairingOnce) {
    MailWorld w;
    w.table("namePlayerData.txt", nameRow(w, 1, "Ash", 1, 3, 1) + nameRow(w, 2, "Birch", 1, 5, 1, 4) +
                                      nameRow(w, 3, "Ann", 2, 3, 3) + nameRow(w, 4, "Bob", 2, 3, 2) +
                                      nameRow(w, 5, "Carl", 2, 4, 2) + nameRow(w, 6, "Cleo", 2, 4, 1));
    auto& names = PlayerNameSystem::instance();
    names.init();
    names.setSexName(1);  // male
    // The first family draw never takes position 1; position 2 has a pairing.
    scriptDraws(names, {1, 1, 2});
    EXPECT_EQ(names.getPalyerChooseName(), "Birch.Bob");
    // Drawn again: the pairing is used up, a random given name (not the last one) follows.
    scriptDraws(names, {1, 2, 1});
    EXPECT_EQ(names.getPalyerChooseName(), "Ash.Carl");
    scriptDraws(names, {2, 2, 1});
    EXPECT_EQ(names.getPalyerChooseName(), "Birch.Bob") << "the given draw skipped the last position (2)";
    EXPECT_TRUE(names.checkFMList(2));
    // The female list keeps its own last position.
    names.setSexName(3);
    scriptDraws(names, {1, 1});
    EXPECT_EQ(names.getPalyerChooseName(), "Ash.Ann");
}

TEST(PlayerNames, ASmallTableStillGivesAName) {
    struct Row {
        int id;
        const char* name;
        int kind, letters, sex;
    };
    struct Case {
        const char* what;
        std::vector<Row> rows;
        std::string name;
    };
    const std::vector<Case> cases = {
        {"one family and one given name", {{1, "Ash", 1, 3, 1}, {2, "Bob", 2, 3, 1}}, "Ash.Bob"},
        {"no given name of this sex", {{1, "Ash", 1, 3, 1}, {2, "Ann", 2, 3, 3}}, "Captain1000"},
        {"an empty table", {}, "Captain1000"},
        {"no pair short enough", {{1, "Ashworthington", 1, 10, 1}, {2, "Bartholomew", 2, 10, 1}}, "Captain1000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MailWorld w;
        w.text("PlayerNameSystem_numbered", "Captain#0#");
        std::string rows;
        for (const auto& r : c.rows) rows += nameRow(w, r.id, r.name, r.kind, r.letters, r.sex);
        w.table("namePlayerData.txt", rows);
        auto& names = PlayerNameSystem::instance();
        names.init();
        names.setSexName(1);
        scriptDraws(names, {});
        EXPECT_EQ(names.getPalyerChooseName(), c.name);
    }
}

struct ShareWorld : MailWorld {
    ShareWorld() {
        StartupGlobals* g = StartupGlobals::find();
        if (!g) g = &modules->add<StartupGlobals>();
        g->LOGIN_CHANNEL = Channels::QN_USA_ANDROID_SERVER;
        IODefines::instance().uid = "u7";
        PlayerOptData::instance().setLevel(20);
    }
    platform::KeyValueStore& store() { return platform::KeyValueStore::instance(); }
};

TEST(SharePrompts, ThreeADayOfEachKindFromLevelTwentyUntilTheFirstShare) {
    ShareWorld w;
    w.clockAt(kShareDay);
    auto& share = ShareSystem::instance();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(share.needShow(1)) << i;
    EXPECT_FALSE(share.needShow(1));
    EXPECT_TRUE(share.needShow(2)) << "each kind counts on its own";
    EXPECT_FALSE(share.needShow(4));
    w.clockAt(kShareDay + 86400);
    EXPECT_TRUE(share.needShow(1)) << "a new server day resets the counters";
    PlayerOptData::instance().setLevel(19);
    EXPECT_FALSE(share.needShow(2));
    PlayerOptData::instance().setLevel(20);
    w.store().setBoolForKey("u7first_share", true);
    EXPECT_FALSE(share.needShow(2));
}

// The text a share sends: the one given, else the game's own invitation.
TEST(SharePrompts, TheShareSendsTheGivenTextOrTheGamesInvitation) {
    ShareWorld w;
    w.text("Share_Dec_1", "Join me at sea!");
    auto& share = ShareSystem::instance();
    share.showShareAlert("My new cruiser");
    EXPECT_EQ(share.shareText, "My new cruiser");
    share.showShareAlert();
    EXPECT_EQ(share.shareText, "Join me at sea!");
}

TEST(ShareReward, TheClaimsAnswers) {
    struct Case {
        const char* what;
        int error;
        std::string body;
        bool firstShareAfter;
        std::string toast;
    };
    const std::vector<Case> cases = {
        {"granted", 0, "{\"code\": 0}", true, ""},
        {"refused: silent, and the prompts stay off", 0, "{\"code\": 3}", true, ""},
        {"a transport error", 7, "", true, "error 7"},
        {"an unreadable answer", 0, "<html>", true, "unreadable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ShareWorld w;
        w.text("login_txt_error", "error #0#");
        w.text("login_txt_error_3", "unreadable");
        auto& share = ShareSystem::instance();
        w.store().setBoolForKey("u7first_share", true);  // set when the claim went out
        LoadingFrame::instance().LoadingFrame_Show();
        share.onShareReward(c.error, c.body);
        EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::None);
        EXPECT_EQ(w.store().getBoolForKey("u7first_share", false), c.firstShareAfter);
        EXPECT_EQ(w.toasts().empty() ? std::string() : w.toasts().back(), c.toast);
    }
}

}  // namespace
}  // namespace kh::test
