// The guilds end to end against the devserver's standard world, headless:
// the commander starts in no guild; the home port's guild building opens the
// directory, joining the guild that admits at once shows the guild screen
// with its members, and a donation spends the commander's gold on the server
// and raises the guild's figures on the screen. A commander who founds a
// guild leads it: from the management screen the emblem, the name and the
// notice change on the server and come back with the guild's record; a dismissal,
// once confirmed, stays pending on the server, the management screen counts it
// down while it is open, and the same button withdraws it.

#include <gtest/gtest.h>

#include <regex>

#include <httplib.h>

#include "EnglishText.h"
#include "../app/client/AppWorld.h"
#include "DevServerProcess.h"
#include "E2eKit.h"
#include "engine/Label.h"
#include "app/home/BaseUI.h"
#include "app/base/SceneSystem.h"
#include "app/connection/IODefines.h"
#include "app/models/GuildOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/shell/core/Alerts.h"
#include "app/home/BaseScene.h"
#include "app/services/screens/GuildScreens.h"
#include "app/services/screens/GuildSettingsScreens.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"
#include "Typing.h"
#include "GuildCommanderRun.h"

using namespace kh;
using nlohmann::json;

namespace {

// The standard commander is below the guild's level: these cases' one is of level 18.
constexpr const char* kGuildLevel = "18";

std::string guildLabel(const BasePanel& p, const std::string& path) {
    auto* l = dynamic_cast<engine::Label*>(test::at(p, path));
    return l ? l->getString() : "<none>";
}

// What the guild screens show, for a failure's message.
std::string guildScreens() {
    std::string out = "screens:";
    for (const auto& e : PanelStack::instance().Panel_Stack) out += " " + (e.instance ? e.instance->panelName() : "?");
    if (auto g = GuildNewPanel::panel()) {
        out += "; guild '" + guildLabel(*g, "txt_name") + "', rows:";
        if (auto* list = test::at(*g, "list"))
            for (const auto& c : list->getChildren()) out += " " + c->getName();
    }
    out += "; in a guild " + std::to_string(PlayerOptData::instance().getHaveGuild());
    out += "; waiting " + std::to_string(!test::settled());
    return out;
}

// Connects to the devserver and waits for the home port with nothing waiting.
::testing::AssertionResult bootAtHomePort(test::AppWorld& w, const test::DevServerProcess& server) {
    w.settings(test::directConnect(server));
    w.packageTables();
    w.boot();
    if (!w.runUntil([] { return SceneSystem::find() != nullptr && test::sceneIs("BaseScene"); }, 20))
        return ::testing::AssertionFailure() << "no home port: " << w.status();
    if (!w.runUntil([] { return test::settled(); }, 10)) return ::testing::AssertionFailure() << w.status();
    return ::testing::AssertionSuccess();
}

// The guild building, touched where its picture takes the press, opens the directory.
::testing::AssertionResult touchTheGuildBuilding(test::AppWorld& w) {
    const auto at = test::pressPointOf(BUILD_STAFF);
    if (!at) return ::testing::AssertionFailure() << "the guild building takes no press";
    w.engine->touch().touchBegan(*at);
    w.engine->touch().touchEnded(*at);
    if (!w.runUntil([] { return GuildJoinPanel::isOpen(); }, 10)) return ::testing::AssertionFailure() << w.status();
    return ::testing::AssertionSuccess();
}

// From the home port: the guild building and the directory's founding button,
// which with no name typed founds nothing and says why; then the name typed
// and the button again: the commander leads a guild of that name and the
// first emblem, which cost no gold, with nothing waiting.
::testing::AssertionResult foundAGuild(test::AppWorld& w, httplib::Client& control) {
    if (auto r = touchTheGuildBuilding(w); !r) return r;
    const auto gold = test::serverState(control)["player"].value("gold", nlohmann::json()).dump();
    const auto founding = [&] { return test::at(*GuildJoinPanel::panel(), "btn_create"); };
    if (!test::pressWhenReady(w, founding)) return ::testing::AssertionFailure() << "no founding button";
    if (!w.runUntil([] { return test::toasted(test::english("panel_guild_create_noName")); }, 10))
        return ::testing::AssertionFailure() << "no word on the missing name";
    if (!test::received(control, "DceCreateGuild").empty() || !GuildJoinPanel::isOpen())
        return ::testing::AssertionFailure() << "a guild founded without a name";
    test::typeInto(*GuildJoinPanel::panel()->edit, "Sea Dogs");
    if (!test::pressWhenReady(w, founding)) return ::testing::AssertionFailure() << "no founding button";
    if (!w.runUntil([] { return !GuildJoinPanel::isOpen() && GuildOptData::instance().getGuildPos() == 0 &&
                                GuildOptData::instance().getGuildMedal() == 1; }, 30))
        return ::testing::AssertionFailure() << guildScreens();
    if (!w.runUntil([] { return test::settled(); }, 10)) return ::testing::AssertionFailure() << w.status();
    const auto state = test::serverState(control);
    const auto& dir = state["guild"]["directory"];
    if (dir.empty() || dir.back().value("name", "") != "Sea Dogs")
        return ::testing::AssertionFailure() << "the server's new guild: " << (dir.empty() ? "none" : dir.back().dump());
    if (state["player"].value("gold", nlohmann::json()).dump() != gold)
        return ::testing::AssertionFailure() << "the founding took gold: " << gold << " to " << state["player"]["gold"];
    return ::testing::AssertionSuccess();
}


}  // namespace

TEST(GuildE2e, TheGuildBuildingLeadsToTheDirectoryAJoinedGuildAndADonation) {
    test::DevServerProcess server({"--quiet", "--player-level", kGuildLevel});
    test::AppWorld w(true);
    httplib::Client control("127.0.0.1", server.port());
    ASSERT_TRUE(bootAtHomePort(w, server));
    EXPECT_FALSE(PlayerOptData::instance().getHaveGuild());

    // The guild building, touched where its picture takes the press: the directory.
    ASSERT_TRUE(touchTheGuildBuilding(w));
    auto join = GuildJoinPanel::panel();
    EXPECT_TRUE(GuildNewPanel::isOpen()) << "the guild screen's shell stands beneath the directory";
    EXPECT_EQ(guildLabel(*join, "list/guild_1/txt_name"), "Iron Tide");
    EXPECT_EQ(guildLabel(*join, "list/guild_2/txt_name"), "Northern Star");

    // Iron Tide admits at once: the guild screen shows the guild and its members.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*join, "list/guild_1/btn_apply"); }));
    ASSERT_TRUE(w.runUntil(
        [] {
            auto g = GuildNewPanel::panel();
            return !GuildJoinPanel::isOpen() && g && guildLabel(*g, "txt_name") == "Iron Tide" &&
                   test::at(*g, "list/member_4") != nullptr;
        },
        30))
        << guildScreens();
    EXPECT_TRUE(PlayerOptData::instance().getHaveGuild());
    auto guild = GuildNewPanel::panel();
    EXPECT_EQ(guildLabel(*guild, "list/member_1/txt_name"), "Tidewatch");
    EXPECT_EQ(guildLabel(*guild, "list/member_4/txt_name"), "Commander");
    EXPECT_EQ(guildLabel(*guild, "txt_point"), "300");
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();

    // One gold donation: 10000 gold on the server, ten experience and ten points for the guild.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*guild, "btn_donate"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildContributePanel::isOpen(); }, 10)) << w.status();
    auto donate = GuildContributePanel::panel();
    EXPECT_EQ(guildLabel(*donate, "txt_point"), "300");
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*donate, "list/kind_1/btn_donate"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildOptData::instance().getGuildPoint() == 310; }, 10)) << w.status();
    // Both screens draw the new figures.
    EXPECT_TRUE(w.runUntil([&] { return guildLabel(*donate, "txt_times") == "1" && guildLabel(*guild, "txt_point") == "310"; }, 10));
    EXPECT_EQ(guildLabel(*donate, "txt_point"), "310");
    EXPECT_EQ(guildLabel(*donate, "txt_exp"), "1210");
    EXPECT_EQ(guildLabel(*donate, "txt_times"), "1");
    EXPECT_EQ(guildLabel(*guild, "txt_point"), "310");
    // The donor's own row counts the donation's ten points, as the server keeps them.
    EXPECT_TRUE(w.runUntil([&] { return guildLabel(*guild, "list/member_4/txt_contribute") == "10"; }, 10))
        << guildLabel(*guild, "list/member_4/txt_contribute");
    EXPECT_EQ(guildLabel(*guild, "list/member_4/txt_name"), "Commander");
    auto state = control.Get(("/control/state?uid=" + IODefines::instance().uid).c_str());
    ASSERT_TRUE(state);
    const auto s = json::parse(state->body);
    EXPECT_EQ(s["player"]["gold"], "1240000");
    // The home port's top bar, under the guild's screens, shows the gold the donation left.
    EXPECT_TRUE(w.runUntil([] { return PlayerOptData::instance().getGold() == 1240000; }, 5)) << PlayerOptData::instance().getGold();
    auto topGold = [] {
        auto* ui = dynamic_cast<BaseUI*>(SceneSystem::instance().currentUI.get());
        auto* l = ui ? dynamic_cast<engine::Label*>(ui->find("topLeft", "txt_gold")) : nullptr;
        return l ? l->getString() : std::string("<none>");
    };
    EXPECT_TRUE(w.runUntil([&] { return topGold() == "1240K"; }, 5)) << topGold();
    EXPECT_EQ(s["guild"]["joined"], "7001");
    EXPECT_EQ(test::received(control, "DceGuildDonate").size(), 1u);
    EXPECT_TRUE(test::settled());
}

TEST(GuildE2e, TheFounderChangesTheEmblemAndTheNameFromTheManagementScreen) {
    test::DevServerProcess server({"--quiet", "--player-level", kGuildLevel});
    test::AppWorld w(true);
    httplib::Client control("127.0.0.1", server.port());
    ASSERT_TRUE(bootAtHomePort(w, server));
    const auto text = [](const char* key) { return kh::test::english(key); };

    // The guild building, the directory, and a guild of the commander's own.
    ASSERT_TRUE(foundAGuild(w, control));
    auto guild = GuildNewPanel::panel();
    ASSERT_TRUE(guild);

    // Management, the emblem screen, the fifth emblem, confirm: the toast, and the emblem on the management screen.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*guild, "btn_manage"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildManagePanel::isOpen(); }, 10)) << guildScreens();
    auto manage = GuildManagePanel::panel();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*manage, "btn_icon"); }));
    ASSERT_TRUE(GuildIconPanel::isOpen());
    EXPECT_TRUE(manage->layout->isVisible()) << "the emblem dialog hides the management screen it came from";
    auto icons = GuildIconPanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*icons, "btn_icon_5"); }));
    EXPECT_EQ(icons->chosen(), 5);
    // A server that refuses: the failure's toast, the screen stays with the choice, the emblem stays the first.
    ASSERT_TRUE(control.Get("/control/result?request=DceGuildSetMedal&code=2"));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*icons, "btn_ok"); }));
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(text("panel_guild_changeIconFail")); }, 10)) << guildScreens();
    EXPECT_TRUE(GuildIconPanel::isOpen());
    EXPECT_EQ(icons->chosen(), 5);
    EXPECT_EQ(GuildOptData::instance().getGuildMedal(), 1);
    ASSERT_TRUE(control.Get("/control/result?request=DceGuildSetMedal&code=-1"));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*icons, "btn_ok"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildOptData::instance().getGuildMedal() == 5; }, 10)) << guildScreens();
    EXPECT_TRUE(test::toasted(text("panel_guild_changeIconSuccess")));
    EXPECT_FALSE(GuildIconPanel::isOpen());
    EXPECT_TRUE(w.runUntil([&] { return test::at(*manage, "icon_anchor/emblem") != nullptr; }, 10)) << "the new emblem is drawn";
    EXPECT_EQ(test::received(control, "DceGuildSetMedal").size(), 2u);

    // The rename: another guild's name is refused and the screen stays; then a free one.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*manage, "btn_rename"); }));
    ASSERT_TRUE(GuildRenamePanel::isOpen());
    auto rename = GuildRenamePanel::panel();
    ASSERT_TRUE(kh::test::typeInto(*rename, "edit_anchor", "Iron Tide"));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*rename, "btn_ok"); }));
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(text("panel_rename_txt_3")); }, 10)) << guildScreens();
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    EXPECT_TRUE(GuildRenamePanel::isOpen());
    ASSERT_TRUE(kh::test::typeInto(*rename, "edit_anchor", "Sea Wolves"));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*rename, "btn_ok"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildOptData::instance().getGuildName() == "Sea Wolves"; }, 10)) << guildScreens();
    EXPECT_TRUE(test::toasted(text("panel_rename_txt_0")));
    EXPECT_FALSE(GuildRenamePanel::isOpen());
    w.runUntil([&] { return guildLabel(*guild, "txt_name") == "Sea Wolves"; }, 10);
    EXPECT_EQ(guildLabel(*guild, "txt_name"), "Sea Wolves");
    auto state = control.Get(("/control/state?uid=" + IODefines::instance().uid).c_str());
    ASSERT_TRUE(state);
    const auto s = json::parse(state->body);
    const auto& dir = s["guild"]["directory"];
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.back()["name"], "Sea Wolves");
    EXPECT_EQ(dir.back()["medal"], 5);

    // The notice: sent, and the guild screen shows it once the record is back.
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*manage, "btn_notice"); }));
    ASSERT_TRUE(GuildNoticePanel::isOpen());
    ASSERT_TRUE(kh::test::typeInto(*GuildNoticePanel::panel(), "edit_anchor", "Sail at dawn"));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*GuildNoticePanel::panel(), "btn_ok"); }));
    EXPECT_FALSE(GuildNoticePanel::isOpen());
    ASSERT_TRUE(w.runUntil([] { return GuildOptData::instance().getGuildNotify() == "Sail at dawn"; }, 10))
        << guildScreens();
    w.runUntil([&] { return guildLabel(*guild, "txt_notify") == "Sail at dawn"; }, 10);
    EXPECT_EQ(guildLabel(*guild, "txt_notify"), "Sail at dawn");
    EXPECT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << test::settled().message();
}

// The founder's dismissal: asked for after a confirmation, it is pending on the server, the
// founder stays in the guild, and the management screen's same button withdraws it.
TEST(GuildE2e, TheFounderDismissesTheGuildAfterAConfirmationAndWithdrawsThePendingDismissal) {
    test::DevServerProcess server({"--quiet", "--player-level", kGuildLevel});
    test::AppWorld w(true);
    httplib::Client control("127.0.0.1", server.port());
    ASSERT_TRUE(bootAtHomePort(w, server));
    const auto text = [](const char* key) { return kh::test::english(key); };
    const auto serverGuild = [&] {
        auto state = control.Get(("/control/state?uid=" + IODefines::instance().uid).c_str());
        const auto s = state ? json::parse(state->body) : json::object();
        return s["guild"]["directory"].empty() ? json::object() : s["guild"]["directory"].back();
    };

    ASSERT_TRUE(foundAGuild(w, control));
    auto guild = GuildNewPanel::panel();
    ASSERT_TRUE(guild);
    ASSERT_TRUE(w.runUntil([&] { return !guildLabel(*guild, "txt_name").empty(); }, 10)) << guildScreens();
    const std::string name = guildLabel(*guild, "txt_name");

    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*guild, "btn_manage"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildManagePanel::isOpen() && test::settled(); }, 10)) << guildScreens();
    auto manage = GuildManagePanel::panel();
    EXPECT_EQ(guildLabel(*manage, "btn_quit_txt"), text("panel_guild_dismiss"));
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*manage, "btn_quit"); }));
    ASSERT_TRUE(Alerts::instance().dialogOpen()) << "a dismissal is confirmed first";
    EXPECT_TRUE(test::received(control, "DceGuildDismiss").empty());
    Alerts::instance().pressOk();
    ASSERT_TRUE(w.runUntil([&] { return test::toasted(text("panel_guild_dismissSuccess")); }, 10)) << guildScreens();
    EXPECT_FALSE(GuildManagePanel::isOpen());
    w.advance(2);
    EXPECT_FALSE(GuildManagePanel::isOpen()) << "the screen's second opens nothing once it is closed";
    ASSERT_TRUE(w.runUntil([] { return GuildOptData::instance().getGuildDismisstime() != 0; }, 10))
        << "the record brings the pending dismissal: " << guildScreens();
    EXPECT_TRUE(PlayerOptData::instance().getHaveGuild());
    EXPECT_EQ(guildLabel(*guild, "txt_name"), name) << "the guild stands while its dismissal is pending";
    EXPECT_NE(serverGuild().value("dismisstime", 0LL), 0);

    // The same button, now "Keep the guild", withdraws it on the server.
    ASSERT_TRUE(w.runUntil([] { return test::settled(); }, 10)) << w.status();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*guild, "btn_manage"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildManagePanel::isOpen() && test::settled(); }, 10)) << guildScreens();
    manage = GuildManagePanel::panel();
    EXPECT_EQ(guildLabel(*manage, "btn_quit_txt"), text("panel_guild_dismissCancel"));
    // While the screen is open it counts the day to the dissolution down, second by second
    // (the client's clock may stand a second or two off the server's).
    const auto countdown = [&] {
        auto* n = test::at(*manage, "txt_dismiss");
        return n && n->isVisible() ? guildLabel(*manage, "txt_dismiss") : std::string("<hidden>");
    };
    const std::string first = countdown();
    EXPECT_TRUE(std::regex_match(first, std::regex(R"(The guild dissolves in (23:5\d:\d\d|24:00:0\d)\.)"))) << first;
    ASSERT_TRUE(w.runUntil([&] { return countdown() != first; }, 3)) << "the countdown stands at " << first;
    EXPECT_TRUE(std::regex_match(countdown(), std::regex(R"(The guild dissolves in (23:5\d:\d\d|24:00:0\d)\.)"))) << countdown();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*manage, "btn_quit"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildOptData::instance().getGuildDismisstime() == 0; }, 10)) << guildScreens();
    ASSERT_TRUE(w.runUntil([&] { return countdown() == "<hidden>"; }, 5)) << "withdrawn, the countdown stays: " << countdown();
    EXPECT_EQ(test::received(control, "DceGuildDismissCancel").size(), 1u);
    EXPECT_EQ(serverGuild().value("dismisstime", 0LL), 0);
    ASSERT_TRUE(w.runUntil([&] { return guildLabel(*manage, "btn_quit_txt") == text("panel_guild_dismiss"); }, 10))
        << guildScreens();
}

// The leader of Iron Tide accepts its applicant from the management screen's
// applications: the applicant's row leaves the list, and the server keeps
// the newcomer among the members and no longer among the applicants.
TEST(GuildE2e, AnApplicantTheLeaderAcceptsLeavesTheApplications) {
    test::GuildCommanderRun run(test::GuildCommanderRun::commanding(30));
    auto& w = run.world;
    ASSERT_TRUE(run.commanderAtHome()) << w.status();
    const auto at = test::pressPointOf(BUILD_STAFF);
    ASSERT_TRUE(at.has_value());
    test::tapAt(*at);
    ASSERT_TRUE(w.runUntil([] { return GuildNewPanel::isOpen() && test::settled(); }, 10)) << guildScreens();
    ASSERT_TRUE(test::pressWhenReady(w, [] { return test::at(*GuildNewPanel::panel(), "btn_manage"); }));
    ASSERT_TRUE(w.runUntil([] { return GuildManagePanel::isOpen() && test::settled(); }, 10)) << guildScreens();
    auto manage = GuildManagePanel::panel();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return test::at(*manage, "btn_tab_check"); }));
    auto newcomer = [&](const char* path) { return test::namedRowNode(*manage->layout, "Newcomer", path); };
    ASSERT_TRUE(w.runUntil([&] { return newcomer("btn_accept") != nullptr && test::settled(); }, 10)) << guildScreens();
    ASSERT_TRUE(test::pressWhenReady(w, [&] { return newcomer("btn_accept"); }));
    ASSERT_TRUE(w.runUntil([] { return test::toasted(kh::test::english("panel_guild_approvalSuccess")); }, 10)) << guildScreens();
    EXPECT_TRUE(w.runUntil([&] { return newcomer("btn_accept") == nullptr && test::settled(); }, 10))
        << "the accepted applicant is still listed";
    const auto state = test::serverState(run.control);
    json iron;
    for (const auto& g : state["guild"]["directory"])
        if (g.value("id", "") == "7001") iron = g;
    ASSERT_TRUE(iron.is_object());
    EXPECT_TRUE(iron["applicants"].empty());
    const auto& members = iron["members"];
    EXPECT_TRUE(std::any_of(members.begin(), members.end(), [](const json& m) { return m.value("name", "") == "Newcomer"; }));
}
