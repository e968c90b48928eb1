// The device's account book, visitor account and recent servers in storage.

#include <gtest/gtest.h>

#include "LoginFixture.h"

using namespace kh;
using namespace kh::test;

// addOpenIdToUserList takes id, name, visitor flag, channel and bind flag. Besides filing the
// record it makes the account the current one, which is why OPENID, ACCOUNT, CHANNEL_CUR and
// ISBIND_CUR hold the values of the last call.
TEST(LoginAccounts, BookKeepsOneRecordPerAccountMostRecentFirst) {
    LoginFixture f;
    auto& l = f.login();
    l.addOpenIdToUserList("a1", "first", false, "1", "0");
    l.addOpenIdToUserList("a2", "second", false, "1", "1");
    // A bar in the name would split it in the old bar-joined lists; here it must come back
    // unharmed.
    l.addOpenIdToUserList("a3", "third|with bar", false, "7", "0");
    l.addOpenIdToUserList("a2", "second", false, "1", "1");  // moves to the front with its fields
    // The first three calls give a3, a2, a1. Adding a2 again moves it up instead of filing it
    // twice, which leaves a2, a3, a1.
    std::vector<BookAccount> expected{{"a2", "second", "1", "1"}, {"a3", "third|with bar", "7", "0"},
                                      {"a1", "first", "1", "0"}};
    EXPECT_EQ(l.accountBook(), expected);
    // The four lists are columns of one book, so the same position in each belongs to the same
    // account.
    EXPECT_EQ(l.getOpenIdList(), (std::vector<std::string>{"a2", "a3", "a1"}));
    EXPECT_EQ(l.getUserNameList(), (std::vector<std::string>{"second", "third|with bar", "first"}));
    EXPECT_EQ(l.getChannelList(), (std::vector<std::string>{"1", "7", "1"}));
    EXPECT_EQ(l.getIsBindList(), (std::vector<std::string>{"1", "0", "0"}));
    EXPECT_EQ(f.stored(LoginSystem::OPENID), "a2");
    EXPECT_EQ(f.stored(LoginSystem::ACCOUNT), "second");
    EXPECT_EQ(f.stored(LoginSystem::CHANNEL_CUR), "1");
    EXPECT_EQ(f.stored(LoginSystem::ISBIND_CUR), "1");
    // This index counts from 1: 2 gives a3, the second record, and 4 lies past the three records
    // and gives no value.
    EXPECT_EQ(l.getOpenIdFromUserListByIndex(2), "a3");
    EXPECT_EQ(l.getOpenIdFromUserListByIndex(4), std::nullopt);

    // The name is left empty, so the id alone is enough to find the record.
    l.deleteOpenIdToUserList("a3", "", false);
    EXPECT_EQ(l.getOpenIdList(), (std::vector<std::string>{"a2", "a1"}));
    EXPECT_EQ(f.stored(LoginSystem::OPENID), "a2");  // the current account stays
}

// Covers the change from four parallel bar-joined lists to a single list of records. Afterwards
// the whole book sits under OPENID_LIST and the account and channel lists are emptied.
TEST(LoginAccounts, OldBarJoinedBookIsReadOnceAndStaysAligned) {
    LoginFixture::Options o;
    o.seed = [](platform::KeyValueStore& kv) {
        // The second account was stored without a name: an empty element.
        kv.setStringForKey(LoginSystem::OPENID_LIST, "a1|a2|a3|");
        // Splits into "one", "" and "three". If the empty element were dropped, "three" would
        // slide to a2 and a3 would lose its name. The closing bar ends the last element and does
        // not start a fourth.
        kv.setStringForKey(LoginSystem::ACCOUNT_LIST, "one||three|");
        kv.setStringForKey(LoginSystem::CHANNEL_LIST, "1|1|5|");
        kv.setStringForKey(LoginSystem::ISBIND_LIST, "0|1|0|");
    };
    LoginFixture f(o);
    std::vector<BookAccount> expected{{"a1", "one", "1", "0"}, {"a2", "", "1", "1"}, {"a3", "three", "5", "0"}};
    EXPECT_EQ(f.login().accountBook(), expected);
    // The opening bracket tells the new form from the old one, which starts with an id.
    EXPECT_EQ(f.stored(LoginSystem::OPENID_LIST).front(), '[');
    EXPECT_EQ(f.stored(LoginSystem::ACCOUNT_LIST), "");
    EXPECT_EQ(f.stored(LoginSystem::CHANNEL_LIST), "");
    // This read works from the converted form and has to give the same records as the first.
    EXPECT_EQ(f.login().accountBook(), expected);
}

// An empty id is refused at each entry point: the book, the visitor account, the recent servers
// and the role info.
TEST(LoginAccounts, EmptyIdsAreNeverStored) {
    LoginFixture f;
    auto& l = f.login();
    l.addOpenIdToUserList("", "nobody", false, "1", "0");
    l.addOpenIdToUserList("", "", true, "1", "0");
    EXPECT_TRUE(l.accountBook().empty());
    EXPECT_EQ(f.stored(LoginSystem::OPENID_VISITOR), "");
    // Nothing ever written: not on the visitor account.
    EXPECT_FALSE(l.checkVisitor());
    l.AddServer("", "none", "0");
    // The recent servers come back as six slots even when nothing is stored, so callers get blank
    // records and not a shorter list.
    EXPECT_EQ(l.recentServers(), std::vector<RecentServer>(6));
    l.AddRoleInfo("", "head.png", "name");
    // An empty id would leave nothing between the two underscores of this key. hasKey is asked
    // because it tells an absent entry from one holding an empty text.
    EXPECT_FALSE(f.store().hasKey("RegionRoleHead__Key"));
}

// A visitor's name is a caption followed by the given name, or by the first seven characters of
// the id if no name is given: "0123456789" contributes "0123456", and the shorter "abc" is used
// whole. A name that already starts with the caption is kept, so storing it again does not double
// the caption.
TEST(LoginAccounts, VisitorAccountName) {
    struct Case {
        const char* openid;
        const char* name;
        const char* stored;
    };
    const Case cases[] = {
        {"0123456789", "", "panel_login_mian_text_10123456"},
        {"abc", "", "panel_login_mian_text_1abc"},
        {"0123456789", "sailor", "panel_login_mian_text_1sailor"},
        {"0123456789", "panel_login_mian_text_1sailor", "panel_login_mian_text_1sailor"},
    };
    for (const auto& c : cases) {
        LoginFixture f;
        f.login().addOpenIdToUserList(c.openid, c.name, true, "1", "0");
        EXPECT_EQ(f.stored(LoginSystem::ACCOUNT), c.stored) << c.openid << " " << c.name;
        EXPECT_EQ(f.stored(LoginSystem::ACCOUNT_VISITOR), c.stored);
        // A visitor is kept apart from the book, which stays empty.
        EXPECT_TRUE(f.login().accountBook().empty());
        EXPECT_TRUE(f.login().checkVisitor());
        // On the visitor account the index does not matter: even 5, with an empty book, gives the
        // visitor's id.
        EXPECT_EQ(f.login().getOpenIdFromUserListByIndex(5), c.openid);
    }
    LoginFixture f;
    f.login().addOpenIdToUserList("v1", "", true, "1", "0");
    // Gives the deletion something to clear, so the empty value checked below means it was
    // removed.
    f.store().setStringForKey(LoginSystem::DEVICE_ACCOUNT_VISITER, "x");
    f.login().deleteOpenIdToUserList("v1", "", true);
    EXPECT_EQ(f.stored(LoginSystem::OPENID_VISITOR), "");
    EXPECT_EQ(f.stored(LoginSystem::DEVICE_ACCOUNT_VISITER), "");
    EXPECT_FALSE(f.login().checkVisitor());
}

// The list has six slots, newest first. Each step works on the order left by the one before, so a
// call added in the middle changes the expectations after it.
TEST(LoginAccounts, RecentServers) {
    auto ids = [](LoginSystem& l) {
        std::vector<std::string> out;
        for (const auto& s : l.recentServers()) out.push_back(s.id);
        return out;
    };
    LoginFixture f;
    auto& l = f.login();
    l.AddServer("7", "Seven", "1");
    EXPECT_EQ(ids(l), (std::vector<std::string>{"7", "", "", "", "", ""}));
    EXPECT_EQ(l.recentServers()[0], (RecentServer{"7", "Seven", "1"}));
    // Five more servers fill the six slots exactly, which pushes "7" to the last one without
    // losing it.
    for (const char* id : {"1", "2", "3", "4", "5"}) l.AddServer(id, "", "");
    EXPECT_EQ(ids(l), (std::vector<std::string>{"5", "4", "3", "2", "1", "7"}));
    l.AddServer("2", "Two", "2");  // from slot 4 to the top
    EXPECT_EQ(ids(l), (std::vector<std::string>{"2", "5", "4", "3", "1", "7"}));
    // Ids are matched by number and not by spelling. "7" leaves the last slot and "07" takes the
    // top, so no server drops out.
    l.AddServer("07", "Seven again", "1");  // the same server as "7"
    EXPECT_EQ(ids(l), (std::vector<std::string>{"07", "2", "5", "4", "3", "1"}));
    l.AddServer("9", "", "");  // pushes the oldest out
    EXPECT_EQ(ids(l), (std::vector<std::string>{"9", "07", "2", "5", "4", "3"}));
    // The entries above the removed one, "9" and "07", move down by one while those below keep
    // their slots. The list stays six long.
    l.DelServer("2");  // slot 3: an empty slot goes to the top
    EXPECT_EQ(ids(l), (std::vector<std::string>{"", "9", "07", "5", "4", "3"}));
    // An id that is not in the list changes nothing; in particular no further empty slot is added.
    l.DelServer("42");
    EXPECT_EQ(ids(l), (std::vector<std::string>{"", "9", "07", "5", "4", "3"}));
    // The storage keys count slots from 1, so slot 2 is recentServers()[1].
    EXPECT_EQ(f.stored("RegionId_2_Key"), "9");

    // Role info is filed under the server's id and not its slot, so it does not depend on where
    // the server stands in the list.
    l.AddRoleInfo("9", "head_3.png", "Admiral");
    EXPECT_EQ(f.stored("RegionRoleHead_9_Key"), "head_3.png");
    EXPECT_EQ(f.stored("RegionRoleName_9_Key"), "Admiral");
}
