// The chat screen's decisions: the private tab clears the new-line marks and
// writes to the other party of the newest private line; a banned player's
// line is refused on the client; the lines of the shown tab redraw as they
// arrive, blocked senders marked; a tap on a sender asks for the player menu.

#include <gtest/gtest.h>

#include <functional>

#include "SocialWorld.h"
#include "TouchPress.h"
#include "app/ports/Services.h"
#include "app/base/CanUseSystem.h"
#include "app/models/ChatOptData.h"
#include "app/services/NewChatSystem.h"
#include "app/services/ShieldSystem.h"
#include "app/services/screens/ChatNewPanel.h"
#include "app/services/screens/FriendsPanel.h"
#include "app/kit/BasePanel.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"
#include "social.pb.h"

namespace kh::test {
namespace {

msg::DseChatMsg chatScreenLine(int type, const std::string& uid, const std::string& content) {
    msg::DseChatMsg m;
    m.set_type(type);
    m.set_uid(uid);
    m.set_name("N" + uid);
    m.set_content(content);
    return m;
}

struct ChatScreen : ::testing::Test {
    SocialWorld w;
    std::shared_ptr<ChatNewPanel> open(int tab) {
        auto p = ChatNewPanel::open(tab);
        EXPECT_TRUE(p);
        return p;
    }
};

TEST_F(ChatScreen, ThePrivateTabClearsTheMarksAndWritesToTheOtherParty) {
    w.deliver(chatScreenLine(2, "30101", "hi"));
    w.deliver(chatScreenLine(2, "10001", "mine"));
    ASSERT_TRUE(NewChatSystem::instance().PersonChatFlag && CanUseSystem::instance().getChatUseFlag());
    auto p = open(2);
    EXPECT_FALSE(NewChatSystem::instance().PersonChatFlag);
    EXPECT_FALSE(CanUseSystem::instance().getChatUseFlag());
    EXPECT_FALSE(ChatOptData::instance().getPersonalNew());
    p->input->insertText("thanks");
    w.clearSent();
    p->send();
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceChat"}));
    const auto& q = w.last<msg::DceChat>();
    EXPECT_EQ(q.type(), 2);
    EXPECT_EQ(q.uid(), "30101");
    EXPECT_EQ(q.name(), "N30101");
    EXPECT_EQ(q.content(), "thanks");
    EXPECT_TRUE(p->input->getText().empty());
}

// A tab's red dot shows only while it has lines not seen: the private line lights the private
// tab, the tab opened on has none, the others stay dark.
// A tab pressed shows its own channel: that channel's lines only, its own
// selection mark, and a line written there goes to that channel. The screen
// opens on the camp tab, as the camp war's chat button opens it; the tab
// already shown, pressed again, leaves the screen as it is.
TEST_F(ChatScreen, EachTabPressedShowsItsOwnChannelAndWritesToIt) {
    const char* lines[4] = {"world line", "guild line", "private line", "camp line"};
    for (int t = 0; t < 4; ++t) w.deliver(chatScreenLine(t, std::to_string(30200 + t), lines[t]));
    auto p = open(3);
    w.frame();
    auto shownLines = [&p] {
        std::vector<std::string> out;
        for (const auto& row : p->layout->getChild("list")->getChildren())
            if (auto* content = dynamic_cast<engine::Label*>(row->getChildByName("content")))
                out.push_back(content->getString());
        return out;
    };
    auto selected = [&p] {
        std::vector<int> out;
        for (int t = 0; t < 4; ++t)
            if (p->layout->getChild("tab_sel_" + std::to_string(t))->isVisible()) out.push_back(t);
        return out;
    };
    ASSERT_EQ(shownLines(), std::vector<std::string>{"camp line"});
    for (int t : {0, 1, 2, 3, 3}) {
        ASSERT_TRUE(pressButton(p->layout->getChild("tab_" + std::to_string(t)).get())) << "tab " << t;
        EXPECT_EQ(shownLines(), std::vector<std::string>{lines[t]}) << "tab " << t;
        EXPECT_EQ(selected(), std::vector<int>{t});
        EXPECT_EQ(ChatNewPanel::getOpenType(), t);
        w.clearSent();
        p->input->insertText("ahoy");
        p->send();
        ASSERT_EQ(w.sent(), (std::vector<std::string>{"DceChat"})) << "tab " << t;
        EXPECT_EQ(w.last<msg::DceChat>().type(), t);
        EXPECT_EQ(w.last<msg::DceChat>().uid(), t == 2 ? "30202" : "") << "only a private line names its addressee";
    }
}

// A line reads as the player reads it: the sender's name and colon, a space,
// the text.
TEST_F(ChatScreen, ALineReadsNameColonSpaceText) {
    w.deliver(chatScreenLine(0, "30300", "Fair winds"));
    auto p = open(0);
    w.frame();
    const auto& rows = p->layout->getChild("list")->getChildren();
    ASSERT_FALSE(rows.empty());
    auto* name = dynamic_cast<engine::Label*>(rows[0]->getChildByName("name"));
    auto* content = dynamic_cast<engine::Label*>(rows[0]->getChildByName("content"));
    ASSERT_TRUE(name && content);
    const float nameEnd = name->convertToWorldSpace({name->getContentSize().width, 0}).x;
    const float gap = content->convertToWorldSpace({0, 0}).x - nameEnd;
    const float space = engine::Label::measure(" ", name->getFont().file, name->getFont().size).width;
    EXPECT_EQ(name->getString() + (gap >= space ? " " : "") + content->getString(), "N30300: Fair winds");
}

TEST_F(ChatScreen, TheTabsRedDotsFollowTheLinesNotSeen) {
    w.deliver(chatScreenLine(2, "30101", "hi"));
    auto p = open(0);
    const auto lit = [&p](int t) { return p->layout->getChild("flag_" + std::to_string(t))->isVisible(); };
    EXPECT_FALSE(lit(0)) << "the tab shown";
    EXPECT_FALSE(lit(1));
    EXPECT_TRUE(lit(2)) << "the private line not seen yet";
    EXPECT_FALSE(lit(3));
    p->showTab(2);
    EXPECT_FALSE(lit(2));
}

TEST_F(ChatScreen, NothingIsSentEmptyBannedOrToNobody) {
    auto p = open(2);
    w.clearSent();
    p->input->insertText("hello");
    p->send();
    EXPECT_TRUE(w.sent().empty()) << "no private line names an addressee";
    EXPECT_EQ(w.toasts().back(), english("panel_chat_noname"));
    p->showTab(0);
    p->input->setText("");
    p->send();
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts().back(), english("panel_chat_empty")) << "an empty line says why nothing went";
    ChatOptData::instance().setBanned(true);
    p->input->insertText("hello");
    p->send();
    EXPECT_TRUE(w.sent().empty());
    EXPECT_EQ(w.toasts().back(), english("panel_chat_ban"));
}

TEST_F(ChatScreen, TheShownTabRedrawsAsLinesArriveWithBlockedSendersMarked) {
    auto p = open(1);
    w.deliver(chatScreenLine(1, "5", "first"));
    w.deliver(chatScreenLine(1, "6", "second"));
    w.deliver(chatScreenLine(0, "7", "world only"));
    auto list = p->layout->getChild("list");
    ASSERT_EQ(list->getChildrenCount(), 2u);

    msg::DseBlackList list6;
    list6.add_blacklist()->set_uid("6");
    w.deliver(list6);
    msg::DseBlackListOpt opt;
    opt.set_uid("6");
    opt.set_type(0);
    w.deliver(opt);
    EXPECT_EQ(list->getChildren()[0]->getChildByName("sign"), nullptr);
    EXPECT_NE(list->getChildren()[1]->getChildByName("sign"), nullptr);
    EXPECT_EQ(ChatNewPanel::getOpenType(), 1);
    p->closePanel();
    EXPECT_EQ(ChatNewPanel::getOpenType(), -1);
    EXPECT_FALSE(ChatOptData::instance().getIsOpen());
}

TEST_F(ChatScreen, ASendersNameAsksForThePlayerMenuBehindTheImagelessFrame) {
    w.deliver(chatScreenLine(0, "30102", "fair winds"));
    auto p = open(0);
    w.clearSent();
    auto name = p->layout->getChild("list")->getChildren()[0]->getChildByName("name");
    ASSERT_NE(name, nullptr);
    w.frame();
    const auto at = name->convertToWorldSpace({name->getContentSize().width / 2, name->getContentSize().height / 2});
    w.engine->touch().touchBegan(at);
    w.engine->touch().touchEnded(at);
    EXPECT_EQ(w.sent(), (std::vector<std::string>{"DceLoadPlayerInfo"}));
    EXPECT_EQ(LoadingFrame::instance().shown(), LoadingFrame::Kind::NoImage);
    EXPECT_EQ(ports::Services::get().getMenuText(), "fair winds") << "the text the player menu opens on";
}

}  // namespace
}  // namespace kh::test

namespace kh::test {
namespace {

TEST_F(ChatScreen, TheWarChannelShowsTheCrossServerCampLinesAndTakesNone) {
    ChatOptData::instance().addGlobalCampChat(chatScreenLine(0, "41", "before"));
    ASSERT_TRUE(ChatOptData::instance().getGlobalCampNew());
    auto p = open(ChatNewPanel::kWarTab);
    EXPECT_EQ(ChatNewPanel::getOpenType(), ChatNewPanel::kWarTab);
    EXPECT_FALSE(ChatOptData::instance().getGlobalCampNew()) << "the war channel is seen";
    auto list = p->layout->getChild("list");
    ASSERT_EQ(list->getChildrenCount(), 1u);
    // A line of the war while it shows redraws it; a world line does not join it.
    ChatOptData::instance().addGlobalCampChat(chatScreenLine(0, "42", "during"));
    w.deliver(chatScreenLine(0, "7", "world only"));
    EXPECT_EQ(list->getChildrenCount(), 2u);
    // No line can be written to it: the entry and the send button are hidden and a send goes nowhere.
    EXPECT_FALSE(p->layout->getChild("btn_send")->isVisible());
    p->input->insertText("hello");
    w.clearSent();
    p->send();
    EXPECT_TRUE(w.sent().empty());
    // Back on a tab of its own the screen writes again, under its own title.
    p->showTab(0);
    EXPECT_TRUE(p->layout->getChild("btn_send")->isVisible());
    EXPECT_EQ(p->layout->getChildAs<engine::Label>("txt_title")->getString(), p->title);
}

// The chat and friends screens' titles stand clear of their tab rows: no
// tab's picture lies over the title's line.
TEST_F(ChatScreen, TheTitlesStandClearOfTheTabRows) {
    struct Case {
        const char* screen;
        std::function<std::shared_ptr<LayoutNode>()> open;
        int tabs;
    };
    const Case cases[] = {
        {"chat", [this] { return open(0)->layout; }, 4},
        {"friends", [] { return FriendsPanel::open()->layout; }, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        auto layout = c.open();
        ASSERT_TRUE(layout);
        w.frame();
        auto title = layout->findPath("txt_title");
        ASSERT_TRUE(title && title->isVisible());
        const engine::Rect line = title->getCascadeBoundingBox();
        for (int k = 0; k < c.tabs; ++k) {
            auto tab = layout->findPath("tab_" + std::to_string(k));
            ASSERT_TRUE(tab) << k;
            EXPECT_FALSE(tab->getCascadeBoundingBox().intersectsRect(line)) << "tab " << k << " lies over the title";
        }
        BasePanel::CloseAllPanel();
        w.frame();
    }
}

}  // namespace
}  // namespace kh::test
