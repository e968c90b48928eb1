// The chat feed of the home port: the three newest of the last four lines of
// every channel, with their titles, names and hidden empty slots; a touch
// opens the chat on the private tab while a private line waits.

#include <gtest/gtest.h>

#include "engine/ClippingNode.h"

#include "SocialWorld.h"
#include "app/models/ChatOptData.h"
#include "app/kit/ColorLabel.h"
#include "app/services/NewChatSystem.h"
#include "app/base/CanUseSystem.h"
#include "app/services/screens/ChatNewPanel.h"
#include "engine/Label.h"
#include "engine/TouchDispatcher.h"
#include "social.pb.h"

namespace kh::test {
namespace {

// Lines are put into ChatOptData, and the result is read from the labels of the home strip that
// NewChatSystem builds under a parent node. Slot 1 shows the newest line, so the times given to
// the lines decide which labels a test reads. Tests that measure boxes or touch the strip run a
// frame first. The visible texts are derived from the arguments here: uid "2" at time 50 gives the
// name "N2", the addressee "D2" and the text "c50".
msg::DseChatMsg feedLine(int type, const std::string& uid, int time, int vip = 0) {
    msg::DseChatMsg m;
    m.set_type(type);
    m.set_uid(uid);
    m.set_name("N" + uid);
    m.set_time(time);
    m.set_viplevel(vip);
    m.set_destname("D" + uid);
    m.set_content("c" + std::to_string(time));
    return m;
}

// The parent joins the scene before Init, and the strip is fetched after it, once Init has had the
// chance to build it. The strip pointer is shared and stays held for the whole test.
struct Feed : ::testing::Test {
    Feed() {
        parent = engine::Node::create();
        w.scene->addChild(parent);
        NewChatSystem::instance().Init(parent.get(), 1);
        strip = NewChatSystem::instance().homeStrip();
    }
    // Returns a bare pointer that keeps nothing alive; the label lives as long as the strip holds
    // it.
    engine::Label* labelOf(const std::string& name) { return strip->getChildAs<engine::Label>(name).get(); }
    SocialWorld w;
    engine::Node::Ptr parent;
    std::shared_ptr<LayoutNode> strip;
};

TEST_F(Feed, AnEmptyModelDrawsThreeEmptySlots) {
    ASSERT_TRUE(strip);
    // One label of each kind, each from a different slot, stands for the whole strip.
    for (const char* n : {"txt_title1", "txt_name2", "txt_content3"}) EXPECT_FALSE(labelOf(n)->isVisible()) << n;
}

TEST_F(Feed, TheThreeNewestOfTheLastFourOfEachChannelAreShown) {
    auto& chat = ChatOptData::instance();
    chat.addWorldChat(feedLine(0, "1", 10));
    chat.addWorldChat(feedLine(0, "2", 50));
    // Added out of time order on purpose. The channel's last four are taken by arrival, so 60
    // drops out although it is the newest. The rest, 5, 40, 30 and 20, are sorted with the world's
    // 10 and 50 into 50, 40, 30, 20, 10, 5.
    for (int t : {60, 5, 40, 30, 20}) chat.addGuildChat(feedLine(1, "3", t));
    const auto& items = NewChatSystem::instance().items();
    ASSERT_EQ(items.size(), 6u) << "2 world lines and the last 4 guild lines";
    EXPECT_EQ(items[0].time, 50);
    EXPECT_EQ(items[1].time, 40);
    EXPECT_EQ(items[2].time, 30);
    EXPECT_EQ(labelOf("txt_title1")->getString(), english("panel_newchat_comment_2"));
    EXPECT_EQ(labelOf("txt_title2")->getString(), english("panel_newchat_comment_4"));
    EXPECT_EQ(labelOf("txt_content1")->getString(), "c50");
}

TEST_F(Feed, NamesAreColouredByWhoSpokeAndPrivateLinesNameTheAddressee) {
    auto& chat = ChatOptData::instance();
    // The falling times 30, 20 and 10 put these lines into slots 1, 2 and 3. The first two both
    // have a VIP level, so their different colours come from who spoke.
    chat.addWorldChat(feedLine(0, "10001", 30, 3));  // the player's own, with a VIP level
    chat.addWorldChat(feedLine(0, "7", 20, 2));
    chat.addPersonalChat(feedLine(2, "8", 10));
    EXPECT_EQ(labelOf("txt_name1")->getString(), "N10001:");
    EXPECT_EQ(labelOf("txt_name1")->getColor(), (engine::Color3B{0, 204, 255}));
    EXPECT_EQ(labelOf("txt_name2")->getColor(), (engine::Color3B{255, 132, 50}));
    EXPECT_EQ(labelOf("txt_name3")->getString(), english("panel_newchat_comment_7") + "D8:");
    EXPECT_EQ(labelOf("txt_title3")->getString(), english("panel_newchat_comment_5"));
}

// A line's text starts after its sender's name, whatever the name's length,
// so the two never overlap.
TEST_F(Feed, ALinesTextStartsAfterItsName) {
    auto& chat = ChatOptData::instance();
    const char* names[] = {"Bo", "Saltmarsh", "Ironkeel of the Northern Reach"};
    int time = 10;
    for (const char* n : names) {
        // Each line is newer than the one before, so the slots show the names in reverse: the
        // longest in slot 1, "Bo" in slot 3.
        msg::DseChatMsg m = feedLine(0, "7", time++);
        m.set_name(n);
        chat.addWorldChat(m);
    }
    for (int i = 1; i <= 3; ++i) {
        engine::Label* name = labelOf("txt_name" + std::to_string(i));
        engine::Label* content = labelOf("txt_content" + std::to_string(i));
        ASSERT_TRUE(name && content) << i;
        // The name's end is worked out from its left edge and the width of its string at size 18,
        // not from the right edge of the label's box.
        const float nameEnd = name->getBoundingBox().getMinX() + ColorLabel::getStrWidth(name->getString(), 18);
        EXPECT_GE(content->getBoundingBox().getMinX(), nameEnd) << name->getString();
    }
}

// A line longer than the frame stays on its own line, cut at the frame's
// edge: wrapped, it would be drawn over the lines beside it.
TEST_F(Feed, ALongLineStaysOnItsLineAndEndsAtTheFrame) {
    auto& chat = ChatOptData::instance();
    for (int t : {10, 11, 12}) {
        msg::DseChatMsg m = feedLine(0, "7", t);
        m.set_name("Saltmarsh");
        m.set_content(t == 11 ? "Convoy sighted off the north cape." : "Shared a friendly spar with Saltmarsh.");
        chat.addWorldChat(m);
    }
    w.frame();
    const engine::Rect frameBox = strip->getChild("chatBg")->getCascadeBoundingBox();
    std::vector<engine::Rect> drawn;
    for (int i = 1; i <= 3; ++i) {
        engine::Label* content = labelOf("txt_content" + std::to_string(i));
        ASSERT_NE(content, nullptr);
        SCOPED_TRACE(content->getString());
        // A second laid-out line would mean that the text had wrapped.
        EXPECT_EQ(content->layout().lines.size(), 1u);
        // The label's full box may reach beyond what is visible, so the checks use only the part
        // that is drawn. The half unit allowed below absorbs rounding.
        const engine::Rect box = engine::drawnPart(*content, content->getCascadeBoundingBox());
        EXPECT_LE(box.getMaxX(), frameBox.getMaxX() + 0.5f) << "the line runs past the frame";
        EXPECT_GT(box.size.width, 100.0f) << "the line is shown";
        drawn.push_back(box);
    }
    // Compares neighbours, slot 1 with 2 and 2 with 3. Writing i + 1 < size() avoids subtracting
    // from an unsigned size, which would wrap around for an empty vector.
    for (std::size_t i = 0; i + 1 < drawn.size(); ++i) EXPECT_FALSE(drawn[i].intersectsRect(drawn[i + 1])) << i;
}

TEST_F(Feed, ABroadcastLineShowsItsRedTitleAndNoName) {
    RadioRecord r;
    r.type = 1;
    r.content = "Docks open";
    r.time = 99;
    // A broadcast shares the world list with ordinary chat lines, but its text is built as
    // children of txt_label1 rather than set on txt_content1.
    ChatOptData::instance().addWorldChat(r);
    EXPECT_EQ(labelOf("txt_title1")->getString(), english("panel_newchat_comment_1"));
    EXPECT_EQ(labelOf("txt_title1")->getColor(), (engine::Color3B{255, 0, 0}));
    EXPECT_FALSE(labelOf("txt_name1")->isVisible());
    EXPECT_GT(strip->getChild("txt_label1")->getChildrenCount(), 0u);
}

// A finger on any line of the feed opens the chat: its title, its name, its
// text and a broadcast's run, not only the frame's corner; a broadcast's one
// long run is drawn only up to the frame's right edge.
TEST_F(Feed, ATouchOnAnyLineOpensTheChatAndABroadcastEndsAtTheFrame) {
    RadioRecord r;
    r.type = 1;
    // Two hundred letters without a space, so there is no word end to break at.
    r.content = std::string(200, 'w');
    r.time = 99;
    ChatOptData::instance().addWorldChat(r);
    // Time 20 against 99: the broadcast takes slot 1 and this line slot 2, which is why the parts
    // touched below come from those two slots.
    ChatOptData::instance().addWorldChat(feedLine(0, "7", 20, 2));
    w.frame();
    auto frame = strip->getChild("chatBg");
    ASSERT_NE(frame, nullptr);
    const engine::Rect frameBox = frame->getCascadeBoundingBox();
    auto* holder = strip->getChild("txt_label1").get();
    ASSERT_NE(holder, nullptr);
    ASSERT_FALSE(holder->getChildren().empty());
    const engine::Node& run = *holder->getChildren().front();
    const engine::Rect drawn = engine::drawnPart(run, run.getCascadeBoundingBox());
    EXPECT_LE(drawn.getMaxX(), frameBox.getMaxX() + 0.5f) << "the broadcast runs past the frame";
    // Its text ends inside the frame (the frame does not cut it).
    float textEnd = 0;
    // Visits the run and everything below it and keeps the furthest right edge of any label with
    // text. It is a std::function captured by reference so that it can call itself. With no such
    // label textEnd stays 0, which the next check rejects.
    std::function<void(const engine::Node&)> walk = [&](const engine::Node& n) {
        if (const auto* l = dynamic_cast<const engine::Label*>(&n); l && !l->getString().empty())
            textEnd = std::max(textEnd, l->getCascadeBoundingBox().getMaxX());
        for (const auto& c : n.getChildren()) walk(*c);
    };
    walk(run);
    EXPECT_GT(textEnd, 0.0f);
    // The drawn box checked earlier would pass even for text cut off at the frame. These are the
    // labels' uncut boxes, so this check shows that the text itself fits.
    EXPECT_LE(textEnd, frameBox.getMaxX() + 0.5f) << "the broadcast ends inside the frame, not cut by it";
    EXPECT_GT(drawn.size.width, 100.0f) << "the broadcast is shown";
    for (const char* part : {"txt_title1", "txt_label1", "txt_title2", "txt_name2", "txt_content2"}) {
        SCOPED_TRACE(part);
        engine::Node* n = strip->getChild(part).get();
        ASSERT_NE(n, nullptr);
        engine::Rect box = n->getCascadeBoundingBox();
        // The broadcast is touched at the middle of its visible part, because the middle of the
        // holder's own box need not lie on anything drawn.
        if (std::string(part) == "txt_label1") box = drawn;
        const engine::Vec2 at{box.getMidX(), box.getMidY()};
        w.engine->touch().touchBegan(at);
        w.engine->touch().touchEnded(at);
        EXPECT_TRUE(ChatNewPanel::isOpen());
        // Closed, with a frame run, so that the next part's touch has to open the chat again by
        // itself.
        ChatNewPanel::close();
        w.frame();
    }
}

// A chat line longer than the feed's frame ends at its last whole word that
// fits, with an ellipsis, inside the frame; a short one is shown whole.
TEST_F(Feed, ALongLineEndsAtAWholeWordInsideTheFrame) {
    struct Case {
        const char* what;
        std::string content;
        bool whole;
    };
    const Case cases[] = {
        {"a short line", "Fair winds, captains.", true},
        {"a long line", "Convoy sighted off the north cape, all hands to the harbour before the evening tide turns", false},
    };
    int time = 20;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The time goes up with every case, so the new line lands in slot 1 above the one left by
        // the case before, and txt_content1 is the label to read.
        auto line = feedLine(0, "7", ++time);
        line.set_content(c.content);
        ChatOptData::instance().addWorldChat(line);
        w.frame();
        auto* content = labelOf("txt_content1");
        ASSERT_NE(content, nullptr);
        const std::string shown = content->getString();
        const std::string ellipsis = "\xE2\x80\xA6";
        if (c.whole) {
            EXPECT_EQ(shown, c.content);
        } else {
            ASSERT_TRUE(shown.ends_with(ellipsis)) << shown;
            // The ellipsis is three bytes long and size() counts bytes, so this leaves exactly the
            // text before it.
            const std::string kept = shown.substr(0, shown.size() - ellipsis.size());
            ASSERT_FALSE(kept.empty());
            // rfind with position 0 can match only at the start, which makes this a prefix test.
            EXPECT_EQ(c.content.rfind(kept, 0), 0u) << "the line's start: " << shown;
            // The index is that of the first dropped character. If "Convoy sighted" were kept, 14
            // characters, content[14] is the space after it; a cut inside a word, such as "Convoy
            // sig", would find the letter 'h'.
            EXPECT_EQ(c.content[kept.size()], ' ') << "cut at a word's end: " << shown;
        }
        const engine::Rect frame = strip->getChild("chatBg")->getCascadeBoundingBox();
        const engine::Rect text = content->getCascadeBoundingBox();
        // The shown words are measured in the label's own font and added to its left edge, so the
        // check does not depend on how wide the label's box is.
        EXPECT_LE(text.getMinX() + engine::Label::measure(shown, content->getFont().file, content->getFont().size).width,
                  frame.getMaxX() + 0.5f)
            << "the shown words end inside the frame";
    }
}

TEST_F(Feed, ATouchOpensTheChatOnThePrivateTabWhileAPrivateLineWaits) {
    // Taps the middle of the frame: half its size in its own coordinates, converted to world
    // coordinates. Begin and end share one point, so the touch does not move.
    auto tapFeed = [this] {
        w.frame();
        auto b = strip->getChild("chatBg");
        const auto at = b->convertToWorldSpace({b->getContentSize().width / 2, b->getContentSize().height / 2});
        w.engine->touch().touchBegan(at);
        w.engine->touch().touchEnded(at);
    };
    // The flag stands in for a waiting private line. The first tap opens tab 2 and clears it, so
    // the second tap, after a close, opens tab 0.
    CanUseSystem::instance().setChatUseFlag(true);
    tapFeed();
    ASSERT_TRUE(ChatNewPanel::isOpen());
    EXPECT_EQ(ChatNewPanel::getOpenType(), 2);
    EXPECT_FALSE(CanUseSystem::instance().getChatUseFlag()) << "the private tab is seen";
    ChatNewPanel::close();
    tapFeed();
    EXPECT_EQ(ChatNewPanel::getOpenType(), 0);
}

}  // namespace
}  // namespace kh::test
