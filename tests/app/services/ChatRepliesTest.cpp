// The chat replies on recorded messages, through the production reply table
// and the social modules: the send result's toasts and ban mark, pushed lines
// by channel with the new-private-line marks, the block-list filter, the
// history with its broadcast lines, and complaints.

#include <gtest/gtest.h>

#include "SocialWorld.h"
#include "app/base/CanUseSystem.h"
#include "app/models/ChatOptData.h"
#include "app/services/NewChatSystem.h"
#include "app/services/RadioSystem.h"
#include "app/services/ShieldSystem.h"
#include "app/services/screens/ChatNewPanel.h"
#include "social.pb.h"

namespace kh::test {
namespace {

// Messages are delivered as the server would send them, and the tests read the toasts, the channel
// lists in ChatOptData and the marks for a new private line. Types 0 to 3 are the world, guild,
// private and camp channels. A world line with btype 1 in the history is filed as a broadcast,
// while a camp line with a btype stays ordinary. Most tests deliver several messages into one
// world, so later checks build on the lists and marks left by earlier ones.
msg::DseChatMsg line(int type, const std::string& uid, const std::string& content, int time = 100, int btype = 0) {
    msg::DseChatMsg m;
    m.set_type(type);
    m.set_uid(uid);
    m.set_name("N" + uid);
    m.set_content(content);
    m.set_time(time);
    m.set_btype(btype);
    return m;
}

struct ChatReplies : ::testing::Test {
    SocialWorld w;
    ChatOptData& chat() { return ChatOptData::instance(); }
    // The mark is kept in three places, and this is true only when all three are set. False
    // therefore means that at least one is missing, not that all are clear.
    bool personalMarks() {
        return NewChatSystem::instance().PersonChatFlag && chat().getPersonalNew() && CanUseSystem::instance().getChatUseFlag();
    }
};

TEST_F(ChatReplies, TheSendResultShowsItsTextAndAlwaysKeepsTheCount) {
    // Code 11 is left out of the table: it sets the ban mark, which stays set, and the rows after
    // it expect no ban.
    struct Case {
        int res;
        const char* toast;  // nullptr: none
    } cases[] = {{0, nullptr},
                 {1, "panel_chat_noCD"},
                 {2, nullptr},
                 {3, "panel_chat_noguild"},
                 {4, "panel_chat_noname"},
                 {5, "panel_chat_noonline"},
                 {6, "panel_chat_nolevel"},
                 {7, nullptr},
                 {8, nullptr},
                 {9, "panel_challengeship_wind_4"},
                 {10, "panel_chat_noActive"},
                 {12, "panel_chat_taipinfan"},
                 {13, nullptr}};
    for (const auto& c : cases) {
        // Toasts pile up across the rows, so each row compares against the number before its own
        // reply.
        const auto before = w.toasts().size();
        msg::DseChat r;
        r.set_res(c.res);
        // A different count for each row, 20 for code 0 up to 33 for code 13, so a count left over
        // from the row before would be noticed.
        r.set_chattimes(c.res + 20);
        w.deliver(r);
        EXPECT_EQ(chat().getChatTimes(), c.res + 20) << c.res;
        if (c.toast) {
            ASSERT_EQ(w.toasts().size(), before + 1) << c.res;
            EXPECT_EQ(w.toasts().back(), english(c.toast));
        } else {
            EXPECT_EQ(w.toasts().size(), before) << c.res;
        }
        EXPECT_FALSE(chat().getBanned()) << c.res;
    }
    msg::DseChat ban;
    ban.set_res(11);
    w.deliver(ban);
    EXPECT_EQ(w.toasts().back(), english("panel_chat_ban"));
    EXPECT_TRUE(chat().getBanned());
    msg::DseChat ok;
    ok.set_res(0);
    w.deliver(ok);
    EXPECT_TRUE(chat().getBanned()) << "the ban mark stays until a restart";
}

TEST_F(ChatReplies, PushedLinesGoToTheirChannelAndAPrivateLineMarksOnlyAClosedScreen) {
    w.deliver(line(0, "1", "world"));
    w.deliver(line(1, "2", "guild"));
    w.deliver(line(3, "3", "camp"));
    // No list belongs to type 4. The sizes of 1 below show that it was not added to the world,
    // guild or camp list.
    w.deliver(line(4, "4", "nowhere"));
    EXPECT_EQ(chat().getWorldChat().size(), 1u);
    EXPECT_EQ(chat().getGuildChat().size(), 1u);
    EXPECT_EQ(chat().getCampChat().size(), 1u);
    EXPECT_FALSE(personalMarks());

    w.deliver(line(2, "5", "closed"));
    EXPECT_EQ(chat().getPersonalChat().size(), 1u);
    EXPECT_TRUE(personalMarks());

    // The chat screen on its world tab: the marks stay as they are.
    NewChatSystem::instance().PersonChatFlag = false;
    chat().setPersonalNew(false);
    CanUseSystem::instance().setChatUseFlag(false);
    ASSERT_TRUE(ChatNewPanel::open(0));
    w.deliver(line(2, "5", "open"));
    // The line is still stored while the screen is open; only the marks are held back.
    EXPECT_EQ(chat().getPersonalChat().size(), 2u);
    // Joined with "or", because personalMarks() would also be false with two of the three still
    // set.
    EXPECT_FALSE(NewChatSystem::instance().PersonChatFlag || chat().getPersonalNew() ||
                 CanUseSystem::instance().getChatUseFlag());
}

TEST_F(ChatReplies, ABlockedSendersLineIsDroppedButThePlayersOwnIsKept) {
    msg::DseBlackList list;
    list.add_blacklist()->set_uid("77");
    // The player's own id is blocked as well, so that keeping "mine" is an exception to the filter
    // and not just the result of an id missing from the list.
    list.add_blacklist()->set_uid("10001");
    w.deliver(list);
    w.deliver(line(0, "77", "blocked"));
    w.deliver(line(0, "10001", "mine"));
    ASSERT_EQ(chat().getWorldChat().size(), 1u);
    EXPECT_EQ(chat().getWorldChat().front().chat()->data.content(), "mine");
}

TEST_F(ChatReplies, TheHistoryFillsTheListsToTheirCapsAndFilesBroadcastLinesOffTheMarquee) {
    msg::DseChatMsgLog log;
    // Twenty ordinary lines, w0 to w19, with one broadcast after them: 21 entries for a list that
    // keeps 15.
    for (int i = 0; i < 20; ++i) *log.add_msglist() = line(0, "1", "w" + std::to_string(i), 100 + i);
    auto* cast = log.add_msglist();
    *cast = line(0, "", "Docks open", 200, 1);
    for (int i = 0; i < 40; ++i) *log.add_privatemsglist() = line(2, "2", "p" + std::to_string(i), 100 + i);
    *log.add_campmsglist() = line(3, "3", "camp with a btype", 100, 2);
    *log.add_guildmsglist() = line(1, "4", "guild", 100);
    log.set_chattimes(3);
    log.set_new_private_msg(true);
    w.deliver(log);

    auto& world = chat().getWorldChat();
    ASSERT_EQ(world.size(), 15u);
    // 21 - 15 = 6 entries fall off the front, w0 to w5. The broadcast takes up one of the 15
    // places.
    EXPECT_EQ(world[0].chat()->data.content(), "w6");
    ASSERT_TRUE(world.back().isRadio()) << "the free-text line is echoed into the world chat";
    EXPECT_EQ(std::get<RadioRecord>(world.back().value).content, "Docks open");
    EXPECT_TRUE(RadioSystem::instance().RadioList.empty()) << "history lines never cross the marquee";
    ASSERT_EQ(chat().getPersonalChat().size(), 30u);
    // Forty private lines against a cap of 30: p0 to p9 are dropped.
    EXPECT_EQ(chat().getPersonalChat().front().chat()->data.content(), "p10");
    ASSERT_EQ(chat().getCampChat().size(), 1u);
    EXPECT_FALSE(chat().getCampChat().front().isRadio()) << "a camp line is filed as an ordinary line";
    EXPECT_EQ(chat().getGuildChat().size(), 1u);
    EXPECT_EQ(chat().getChatTimes(), 3);
    EXPECT_TRUE(chat().isInitData);
    EXPECT_TRUE(NewChatSystem::instance().PersonChatFlag);
    EXPECT_TRUE(CanUseSystem::instance().getChatUseFlag());
    // new_private_msg sets two of the three marks, so personalMarks() would be false here. That is
    // why they are checked one by one.
    EXPECT_FALSE(chat().getPersonalNew()) << "the history does not set the model's private mark";
}

TEST_F(ChatReplies, AComplaintShowsTheTextOfItsCodeFromZeroToSeven) {
    // Both ends of the range, one code inside it, and the nearest code outside on either side.
    for (int code : {0, 3, 7, 8, -1}) {
        const auto before = w.toasts().size();
        msg::DseComplainChat r;
        r.set_result(code);
        w.deliver(r);
        if (code >= 0 && code <= 7) {
            ASSERT_EQ(w.toasts().size(), before + 1);
            // The text's key is built from the code: 3 gives panel_chat_report_3.
            EXPECT_EQ(w.toasts().back(), english("panel_chat_report_" + std::to_string(code)));
        } else {
            EXPECT_EQ(w.toasts().size(), before) << code;
        }
    }
}

}  // namespace
}  // namespace kh::test
