// The player's messages at level 140 against the local server, by touches,
// each screen read before the press and after it: a chat line the server
// refuses shows the refusal's text and is neither shown nor answered later;
// a line reported from its sender's menu is kept against that line, once;
// a notification switch turned over reads back turned over at the next open
// of its screen and is kept by the server; a reply to a friend's mail, and a
// guild mail from the guild screen, are kept as sent, and the guild mail
// reaches the commander's own mailbox, as every member's.

#include <gtest/gtest.h>

#include <string>

#include "PlayLoopE2eKit.h"
#include "app/home/BaseScene.h"
#include "app/home/screens/ChatPlayerMenu.h"
#include "app/home/screens/ChatReportPanel.h"
#include "app/services/screens/SetAlarmPanel.h"
#include "app/kit/AlertFrame.h"
#include "app/services/NewChatSystem.h"
#include "app/services/screens/ChatNewPanel.h"
#include "app/services/screens/EmailPanel.h"
#include "app/services/screens/GuildScreens.h"
#include "app/services/screens/GuildSettingsScreens.h"
#include "app/services/screens/SystemSetingPanel.h"
#include "engine/EditBox.h"

using namespace kh;
using test::english;
using test::shownAt;

namespace {

bool chatShows(const std::string& text) {
    auto p = ChatNewPanel::panel();
    return p && test::shows(*p->layout->getChild("list"), text);
}

// Whether a chat list of the server's state holds a line of that text.
bool keptLine(const nlohmann::json& state, const std::string& text) {
    for (const auto& [channel, lines] : state["social"]["chat"].items())
        for (const auto& l : lines)
            if (l.value("content", "") == text) return true;
    return false;
}

// The chat screen opened from the home port's feed, on the tab `tab` by its button.
::testing::AssertionResult openChat(test::LoopRun& run, int tab) {
    if (!run.homeSettled()) return ::testing::AssertionFailure() << "no home port: " << run.world.status();
    if (!run.until([] { return NewChatSystem::instance().homeStrip() != nullptr; }))
        return ::testing::AssertionFailure() << "no chat feed";
    if (!run.tap([] {
            auto feed = NewChatSystem::instance().homeStrip();
            return feed ? feed->getChild("chatBg").get() : nullptr;
        }) ||
        !run.until([] { return ChatNewPanel::isOpen(); }))
        return ::testing::AssertionFailure() << "no chat screen: " << run.world.status();
    if (tab != 0 && !run.tapOn<ChatNewPanel>("tab_" + std::to_string(tab)))
        return ::testing::AssertionFailure() << "no tab " << tab;
    return ::testing::AssertionSuccess();
}

}  // namespace

// A line sent on a channel the commander has no guild for is refused by the
// server's rule; a world line refused with the code chosen for the request
// likewise. Either way the refusal's text is read, the line shows nowhere,
// the server keeps nothing and sends no answer later.
TEST(PlayLoopMessagesE2e, ARefusedChatLineShowsTheRefusalAndIsNeverAnswered) {
    struct Case {
        const char* what;
        int tab;
        int code;  // chosen for the request's replies; -1: the rule's own answer
        const char* key;
    };
    const Case cases[] = {{"a guild line without a guild", 1, -1, "panel_chat_noguild"},
                          {"a world line refused as too fast", 0, 1, "panel_chat_noCD"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::LoopRun run;
        ASSERT_TRUE(openChat(run, c.tab));
        const auto before = run.state();
        ASSERT_EQ(before["guild"].value("joined", ""), "") << "the commander is in no guild";
        if (c.code >= 0) {
            ASSERT_TRUE(run.control.Get(("/control/result?request=DceChat&code=" + std::to_string(c.code)).c_str()));
        }
        const std::string line = "Anyone sailing north?";
        EXPECT_FALSE(chatShows(line));
        EXPECT_FALSE(test::toasted(english(c.key)));

        ChatNewPanel::panel()->input->insertText(line);
        ASSERT_TRUE(run.tapOn<ChatNewPanel>("btn_send"));
        ASSERT_TRUE(run.until([&] { return test::toasted(english(c.key)); })) << run.world.status();
        EXPECT_EQ(test::received(run.control, "DceChat").size(), 1u);
        // What the server queued has gone out: no answer to the line is on its way.
        ASSERT_TRUE(run.until([&] {
            auto r = run.control.Get("/control/pending");
            return r && nlohmann::json::parse(r->body, nullptr, false).value("pending", 1) == 0;
        }, 15));
        EXPECT_FALSE(chatShows(line)) << "a refused line is not listed";
        EXPECT_FALSE(chatShows("Aye, heard you.")) << "nor answered";
        const auto after = run.state();
        EXPECT_FALSE(keptLine(after, line));
        EXPECT_EQ(after["social"]["chattimes"], before["social"]["chattimes"]);
    }
}

// A world line's sender opens the player menu, whose report button shows the
// line to report; a reason's button files the complaint: the server keeps
// it against that line and sender, the player reads its answer, and the
// menus close. The same complaint again is refused as made already.
TEST(PlayLoopMessagesE2e, AReportedChatLineIsKeptAgainstItsSenderOnce) {
    test::LoopRun run;
    ASSERT_TRUE(openChat(run, 0));
    const std::string line = "Fair winds, captains.";
    const struct {
        const char* key;
        std::size_t filed;  // complaints the server has received by then
    } rounds[] = {{"panel_chat_report_0", 1}, {"panel_chat_report_1", 2}};
    for (const auto& r : rounds) {
        SCOPED_TRACE(r.key);
        EXPECT_FALSE(test::toasted(english(r.key)));
        ASSERT_TRUE(test::touchWhenReady(run.world, [&]() -> engine::Node* {
            auto p = ChatNewPanel::panel();
            auto list = p ? p->layout->getChild("list") : nullptr;
            return list ? test::rowShowing(*list, "content", line, "name") : nullptr;
        })) << run.world.status();
        ASSERT_TRUE(run.until([] { return ChatPlayerMenu::isOpen(); })) << run.world.status();
        EXPECT_EQ(shownAt<ChatPlayerMenu>("txt_name"), "Saltmarsh");
        EXPECT_EQ(shownAt<ChatPlayerMenu>("txt_chat"), line);
        ASSERT_TRUE(run.tapOn<ChatPlayerMenu>("btn_report"));
        ASSERT_TRUE(run.until([] { return ChatReportPanel::isOpen(); })) << run.world.status();
        EXPECT_EQ(shownAt<ChatReportPanel>("txt_name"), "Saltmarsh");
        EXPECT_EQ(shownAt<ChatReportPanel>("txt_chat"), line);
        EXPECT_EQ(shownAt<ChatReportPanel>("btn_reason_1_txt"), english("panel_chat_report_reason_1"));

        ASSERT_TRUE(run.tapOn<ChatReportPanel>("btn_reason_1"));
        ASSERT_TRUE(run.until([&] { return test::toasted(english(r.key)); })) << run.world.status();
        EXPECT_FALSE(ChatReportPanel::isOpen());
        EXPECT_FALSE(ChatPlayerMenu::isOpen());
        EXPECT_TRUE(ChatNewPanel::isOpen()) << "back on the chat";
        EXPECT_EQ(test::received(run.control, "DceComplainChat").size(), r.filed);
        EXPECT_EQ(run.state()["social"]["complaints"],
                  (nlohmann::json::array({{{"uid", "30102"}, {"reason", 1}, {"content", line}}})));
    }
}

// The settings' notifications button opens the switches as the server keeps
// them: the defaults at a first login (switch 5, the captain shop, off;
// switch 3, oil full, on), or what an earlier login left (5 on, 3 off).
// Switch 5 turned over reads so once the server answers, again after the
// screen is closed and opened anew, and the server keeps it beside the
// others as they were.
TEST(PlayLoopMessagesE2e, ANotificationSwitchTurnedOverReadsBackAtTheNextOpen) {
    struct Case {
        const char* what;
        bool earlier;  // an earlier login left switch 5 on and 3 off
    };
    for (const Case& c : {Case{"a first login", false}, Case{"switches kept at an earlier login", true}}) {
        SCOPED_TRACE(c.what);
        test::LoopRun run([&](nlohmann::json& s) {
            if (!c.earlier) return;
            nlohmann::json on = nlohmann::json::array();
            for (int k = 1; k <= 19; ++k) on.push_back(k == 1 || k == 2 || k == 4 || k == 5 || k == 7);
            s["push"] = {{"enable", on}, {"mute_start", -1}, {"mute_end", -1}};
        });
        ASSERT_TRUE(run.seeded);
        const auto onOff = [](bool on) { return english(on ? "panel_set_alarm_on" : "panel_set_alarm_off"); };
        ASSERT_TRUE(run.homeSettled()) << run.world.status();
        ASSERT_TRUE(run.tap([] { return test::LoopRun::home("bottomRight", "config_btn/btn"); }));
        ASSERT_TRUE(run.until([] { return SystemSetingPanel::isOpen(); })) << run.world.status();
        ASSERT_TRUE(run.tapOn<SystemSetingPanel>("btn_alarm"));
        // The screen asks for the kept switches behind the loading frame: read
        // them once the answer is in (on a loaded machine the screen can be
        // open and idle a frame before its question goes out).
        ASSERT_TRUE(run.until([] { return SetAlarmPanel::isOpen() && bool(test::settled()); })) << run.world.status();
        ASSERT_TRUE(run.until([&] { return test::received(run.control, "DcePushNotificationSetting").size() >= 1; }));
        ASSERT_TRUE(run.until([&] { return shownAt<SetAlarmPanel>("txt_switch_5") == onOff(c.earlier) && bool(test::settled()); }))
            << shownAt<SetAlarmPanel>("txt_switch_5") << run.world.status();
        EXPECT_EQ(shownAt<SetAlarmPanel>("txt_switch_3"), onOff(!c.earlier));

        ASSERT_TRUE(run.tapOn<SetAlarmPanel>("btn_switch_5"));
        ASSERT_TRUE(run.until([&] { return shownAt<SetAlarmPanel>("txt_switch_5") == onOff(!c.earlier); }))
            << shownAt<SetAlarmPanel>("txt_switch_5") << run.world.status();
        EXPECT_EQ(shownAt<SetAlarmPanel>("txt_switch_3"), onOff(!c.earlier)) << "the others as they were";
        const auto kept = run.state()["push"]["enable"];
        ASSERT_EQ(kept.size(), 19u);
        EXPECT_EQ(kept[4].get<bool>(), !c.earlier);
        EXPECT_EQ(kept[2].get<bool>(), !c.earlier);
        EXPECT_TRUE(kept[0].get<bool>());
        EXPECT_FALSE(kept[5].get<bool>());

        ASSERT_TRUE(run.tapOn<SetAlarmPanel>("btn_close"));
        ASSERT_TRUE(run.until([] { return !SetAlarmPanel::isOpen() && SystemSetingPanel::isOpen(); }));
        ASSERT_TRUE(run.tapOn<SystemSetingPanel>("btn_alarm"));
        ASSERT_TRUE(run.until([] { return SetAlarmPanel::isOpen() && bool(test::settled()); })) << run.world.status();
        EXPECT_EQ(shownAt<SetAlarmPanel>("txt_switch_5"), onOff(!c.earlier));
    }
}

namespace {

// The mail screen from the home port's drawer, on its message tab (the
// players' and the guild's mails).
::testing::AssertionResult openMessages(test::LoopRun& run) {
    if (!run.tap([] { return test::LoopRun::home("bottomRight", "sys_btn/open_btn/btn"); }) ||
        !run.tap([] { return test::LoopRun::home("bottomRight", "gongneng_btn/mail_btn/btn"); }) ||
        !run.until([] { return EmailPanel::isOpen() && !EmailPanel::panel()->mails().empty(); }))
        return ::testing::AssertionFailure() << "no mail screen: " << run.world.status();
    if (!run.tapOn<EmailPanel>("tab_3") || !run.until([] { return EmailPanel::panel()->tab == 3; }))
        return ::testing::AssertionFailure() << "no message tab";
    return ::testing::AssertionSuccess();
}

// The look button of the listed mail whose title reads `title`.
engine::Node* mailRow(const std::string& title) {
    auto p = EmailPanel::panel();
    auto list = p ? p->layout->getChild("list") : nullptr;
    return list ? test::rowShowing(*list, "txt_title", title, "btn_red/btn_red") : nullptr;
}

std::string titles() {
    std::string out;
    if (auto p = EmailPanel::panel())
        for (const auto& m : p->mails()) out += " [" + m.title + "]";
    return out;
}

// A player's mail (template 49) from `uid`, `name`, in the system mailbox.
nlohmann::json playerMail(const std::string& id, const std::string& uid, const std::string& name) {
    return {{"id", id},   {"text", ""},      {"time", 1690000000}, {"mailid", 49},
            {"readed", false}, {"params", {uid, name, "Meet me off the north cape."}}, {"props", nlohmann::json::array()}};
}

}  // namespace

// A friend's mail answered from its view: the answer is sent and kept as
// sent to that friend; one from a commander who is no friend is refused
// with the refusal's text, and nothing is kept.
TEST(PlayLoopMessagesE2e, AnAnswerToAMailGoesToAFriendOnly) {
    struct Case {
        const char *what, *uid, *name, *key;
        bool sent;
    };
    const Case cases[] = {{"to the friend Tidewatch", "30101", "Tidewatch", "ui_main_mail_send", true},
                          {"to Greyfin, who only invited the commander", "30201", "Greyfin", "ui_main_mail_no_friend", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::LoopRun run([&](nlohmann::json& s) { s["mail"]["system"].push_back(playerMail("p1", c.uid, c.name)); });
        ASSERT_TRUE(run.seeded);
        ASSERT_TRUE(run.homeSettled()) << run.world.status();
        ASSERT_TRUE(openMessages(run));
        const std::string title = english("ui_main_mail_title", {std::string(c.name)});
        ASSERT_TRUE(run.tap([&] { return mailRow(title); })) << "the mail is listed as \"" << title << "\"" << titles();
        ASSERT_TRUE(run.until([] { return EmailPanel::panel()->reading.has_value(); }));
        EXPECT_EQ(shownAt<EmailPanel>("view/txt_title"), title);
        EXPECT_EQ(shownAt<EmailPanel>("view/txt_body"), "Meet me off the north cape.");
        ASSERT_TRUE(run.tapOn<EmailPanel>("view/btn_reply/btn_blue"));
        ASSERT_TRUE(run.until([] { return AlertFrame::current() && AlertFrame::current()->editBox(); }));
        EXPECT_TRUE(test::shows(*AlertFrame::current()->layout, english("panel_mail_reply_to", {std::string(c.name)})));
        auto* box = AlertFrame::current()->editBox();
        box->openKeyboard();
        box->setText("Aye, at dawn.");
        box->closeKeyboard();
        ASSERT_TRUE(run.tap([] { return AlertFrame::current() ? test::at(*AlertFrame::current(), "btn_ok/btn_red") : nullptr; }));
        ASSERT_TRUE(run.until([&] { return test::toasted(english(c.key)); })) << run.world.status();
        const auto sent = run.state()["mail"]["sent"];
        if (c.sent) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0], (nlohmann::json{{"uid", c.uid}, {"text", "Aye, at dawn."}}));
        } else {
            EXPECT_TRUE(sent.is_null() || sent.empty()) << sent.dump();
        }
    }
}

// The commander's mail to the guild from the guild screen: the screen reads
// the sent text, the server keeps the mail as sent to the guild, and the
// commander, a member, finds it in the mailbox under the leader's title.
TEST(PlayLoopMessagesE2e, AGuildMailReachesTheMembersMailboxes) {
    test::LoopRun run(test::GuildCommanderRun::commanding(test::kLoopLevel));
    ASSERT_TRUE(run.commanderAtHome()) << run.world.status();
    const auto at = test::pressPointOf(BUILD_STAFF);
    ASSERT_TRUE(at) << "the guild building takes no press";
    run.world.engine->touch().touchBegan(*at);
    run.world.engine->touch().touchEnded(*at);
    ASSERT_TRUE(run.until([] { return GuildNewPanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(run.tapOn<GuildNewPanel>("btn_mail"));
    ASSERT_TRUE(run.until([] { return GuildMailPanel::isOpen(); })) << run.world.status();
    EXPECT_EQ(shownAt<GuildMailPanel>("txt_title"), english("panel_guild_mail_title"));
    const std::string title = english("ui_main_mail_guild_title_1", {std::string("Commander")});
    EXPECT_TRUE(run.state()["mail"]["sent"].is_null());

    auto* box = dynamic_cast<engine::EditBox*>(test::at(*GuildMailPanel::panel(), "edit_anchor")->getChildren().front().get());
    ASSERT_NE(box, nullptr);
    box->openKeyboard();
    box->setText("Muster at the guild port tonight.");
    box->closeKeyboard();
    ASSERT_TRUE(run.tapOn<GuildMailPanel>("btn_ok"));
    ASSERT_TRUE(run.until([] { return test::toasted(english("panel_guild_mail_result_0")); })) << run.world.status();
    EXPECT_FALSE(GuildMailPanel::isOpen());
    const auto state = run.state();
    EXPECT_EQ(state["mail"]["sent"], (nlohmann::json::array({{{"guild", "7001"}, {"text", "Muster at the guild port tonight."}}})));

    // The mailbox, from the home port.
    ASSERT_TRUE(run.tapOn<GuildNewPanel>("btn_close"));
    ASSERT_TRUE(run.until([] { return !GuildNewPanel::isOpen(); })) << run.world.status();
    ASSERT_TRUE(openMessages(run));
    ASSERT_TRUE(run.tap([&] { return mailRow(title); })) << "the guild mail is listed as \"" << title << "\"";
    ASSERT_TRUE(run.until([] { return EmailPanel::panel()->reading.has_value(); }));
    EXPECT_EQ(shownAt<EmailPanel>("view/txt_body"), "Muster at the guild port tonight.");
}
