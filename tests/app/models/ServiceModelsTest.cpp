/*
 * Feeds server replies to the models behind the guild, chat, campaign, guard, mail, shop, spy and
 * Christmas screens and checks what they store and which calls they make. A test builds a
 * ModelWorld, puts in the table rows, clock time or block list it depends on, and then hands over
 * the messages. Results are read back through the getters, and effects on screens through the text
 * calls recorded by the fakes. Several tests send one model a series of messages, so their steps
 * build on each other and cannot be reordered.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EnglishText.h"
#include "ModelWorld.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "login.pb.h"

namespace kh::test {
namespace {

TEST(GuildOptData, EmptyGuildIdClearsTheOldGuild) {
    ModelWorld w;
    auto& g = GuildOptData::instance();
    msg::DseGuildData guild;
    guild.set_id("g1");
    guild.set_name("Navy");
    guild.add_loglist()->set_name("first");
    guild.add_loglist()->set_name("second");
    // The guild has no declaration of its own, so the model answers with this text, which has to
    // be loaded first.
    loadShippedTexts({"panel_guild_noDeclaration"});
    g.processData(guild);
    EXPECT_TRUE(PlayerOptData::instance().getHaveGuild());
    // The log is read back with the last added entry first.
    EXPECT_EQ(g.getLogList()[0].name(), "second");
    EXPECT_EQ(g.getGuildDeclaration(), english("panel_guild_noDeclaration"));
    // A message without an id means no guild: name and log are emptied and the player's guild flag
    // goes off. The id itself becomes an empty string, not an empty optional.
    g.processData(msg::DseGuildData());
    EXPECT_EQ(g.getGuildId(), std::optional<std::string>(""));
    EXPECT_EQ(g.getGuildName(), "");
    EXPECT_TRUE(g.getLogList().empty());
    EXPECT_FALSE(PlayerOptData::instance().getHaveGuild());
}

// Makes n guilds whose id and index share a number: guilds(30, 1) is just g30 with index 30. The
// browser test relies on the index to see where a guild is put back.
google::protobuf::RepeatedPtrField<msg::GuildData> guilds(int from, int n) {
    google::protobuf::RepeatedPtrField<msg::GuildData> list;
    for (int i = from; i < from + n; ++i) {
        auto* d = list.Add();
        d->set_id("g" + std::to_string(i));
        d->set_index(i);
    }
    return list;
}

TEST(GuildOptData, BrowserPagesAppliedBlockAndLoadMore) {
    ModelWorld w;
    auto& g = GuildOptData::instance();
    g.setGuildListPage(1);
    g.processApplyData(guilds(30, 1));
    g.processListData(guilds(1, 50));
    // The 50 guilds already include g30, which moves to the applied block at the front and is not
    // repeated. The last entry is an extra bottom row, so 50 + 1 = 51.
    EXPECT_EQ(g.getGuildList().size(), 51u) << "g30 listed once, in the applied block";
    EXPECT_TRUE(g.getGuildList().back().isBottom);
    EXPECT_EQ(g.getGuildList().front().data.id(), "g30");
    // Applying moves g10 to the very front, ahead of g30, which was applied earlier.
    g.insertDataById("g10");
    EXPECT_EQ(g.getGuildList()[0].data.id(), "g10");
    EXPECT_EQ(g.getGuildList()[1].data.id(), "g30");
    g.removeDataById("g10");
    EXPECT_EQ(g.getGuildList()[0].data.id(), "g30");
    // g30 stays at 0 and g1 to g9 take 1 to 9, so g10 returns to position 10.
    EXPECT_EQ(g.getGuildList()[10].data.id(), "g10") << "back among the others by index";
    g.setGuildListPage(2);
    // 49 guilds are one short of a full page of 50, so there is nothing more to load and no bottom
    // row.
    g.processListData(guilds(100, 49));
    EXPECT_FALSE(g.getGuildList().back().isBottom);
    const auto size = g.getGuildList().size();
    // An id that is not in the list changes nothing.
    g.insertDataById("nowhere");
    EXPECT_EQ(g.getGuildList().size(), size);
}

TEST(ChatOptData, CapacityBlockListAndMarks) {
    ModelWorld w;
    w.ports.IODefines.uid = "me";
    // The player's own id is on the block list too, to show that own lines are still stored.
    w.services.blocked = {"bad", "me"};
    auto& c = ChatOptData::instance();
    // The channel holds 15 lines. The sixteenth pushes out the oldest, time 0, so the front is
    // then time 1.
    for (int i = 0; i < 16; ++i) {
        msg::DseChatMsg m;
        m.set_uid("u");
        m.set_time(i);
        c.addWorldChat(m);
    }
    ASSERT_EQ(c.getWorldChat().size(), 15u);
    EXPECT_EQ(c.getWorldChat().front().chat()->data.time(), 1);
    EXPECT_TRUE(c.getWorldNew());
    msg::DseChatMsg bad;
    bad.set_uid("bad");
    c.addGuildChat(bad);
    EXPECT_TRUE(c.getGuildChat().empty());
    msg::DseChatMsg own;
    own.set_uid("me");
    c.addGuildChat(own);
    ASSERT_EQ(c.getGuildChat().size(), 1u);
    EXPECT_TRUE(c.getGuildChat().front().chat()->isShield) << "the entry keeps the block list's mark";
    // The player's own line is no news to them, so the personal mark stays off.
    c.addPersonalChat(own);
    EXPECT_FALSE(c.getPersonalNew());
}

// With the chat screen open, each line redraws its channel there and marks
// the channel's tab unless the screen shows it; the home port's chat feed
// follows every channel but the cross-server camp's.
TEST(ChatOptData, TheOpenScreenRedrawsTheChannelAndMarksTheOtherTabs) {
    ModelWorld w;
    // Tab 1 is the guild channel, so a guild line needs no tab mark while a world line, channel 0,
    // does.
    w.services.chatOpenTab = 1;
    auto& c = ChatOptData::instance();
    c.setIsOpen(true);
    msg::DseChatMsg m;
    m.set_time(7);
    struct Case {
        const char* what;
        std::function<void()> add;
        std::vector<std::string> calls;
    };
    // The cases run in order on one model, and the lambdas refer to c and m above. The second case
    // relies on the first having stored a line.
    const std::vector<Case> cases = {
        {"a first world line", [&] { c.addWorldChat(m); },
         {"refreshChatChannel(0)", "showChatFlag(0, true)", "updateChat"}},
        {"a further world line", [&] { c.addWorldChat(msg::DseChatMsg()); },
         {"refreshChatChannel(0)", "showChatFlag(0, true)", "updateChat"}},
        {"a guild line on the shown tab", [&] { c.addGuildChat(m); }, {"refreshChatChannel(1)", "updateChat"}},
        {"a cross-server camp line", [&] { c.addGlobalCampChat(m); }, {"refreshChatChannel(4)"}},
    };
    for (const auto& k : cases) {
        // Cleared before each case so that the comparison covers the calls of one added line.
        w.services.calls.clear();
        k.add();
        EXPECT_EQ(w.services.calls, k.calls) << k.what;
    }
    // Lines are appended at the back, so the first one, with time 7, is still in front.
    EXPECT_EQ(c.getWorldChat().size(), 2u);
    EXPECT_EQ(c.getWorldChat().front().chat()->data.time(), 7);
    EXPECT_FALSE(c.getWorldNew()) << "the open screen shows the line: no new mark";
}

// With the chat screen closed, a guild line marks the open management
// screen's chat button.
TEST(ChatOptData, AGuildLineMarksTheOpenManagementScreen) {
    ModelWorld w;
    auto& c = ChatOptData::instance();
    // With the management screen closed the line updates the home port's feed alone, which is the
    // baseline for the second half.
    c.addGuildChat(msg::DseChatMsg());
    EXPECT_EQ(w.services.calls, (std::vector<std::string>{"updateChat"}));
    GuildOptData::instance().setManageIsOpen(true);
    w.services.calls.clear();
    c.addGuildChat(msg::DseChatMsg());
    EXPECT_EQ(w.services.calls, (std::vector<std::string>{"flagShowGuildManage(true)", "updateChat"}));
}

TEST(ChatOptData, FreeMessageRule) {
    struct Case { int vip, level, count; bool cost; };
    // VIP 2 writes free at level 1. Without VIP, level 17 pays from the first message, level 18
    // has two free (count 1 is free, count 2 costs), level 35 has ten, and level 40 still writes
    // free after 100.
    const Case cases[] = {{2, 1, 0, false}, {0, 18, 1, false}, {0, 18, 2, true}, {0, 35, 9, false},
                          {0, 35, 10, true}, {0, 17, 0, true}, {0, 40, 100, false}};
    for (const auto& k : cases) {
        ModelWorld w;
        PlayerOptData::instance().setViplevel(k.vip);
        PlayerOptData::instance().setLevel(k.level);
        ChatOptData::instance().setChatTimes(k.count);
        EXPECT_EQ(ChatOptData::instance().isNeedCost(), k.cost) << k.vip << " " << k.level << " " << k.count;
    }
}

TEST(ChatOptData, WarNoticeFiveMinutesBeforeTheStart) {
    ModelWorld w;
    // The start is 00:03, so five minutes earlier reaches back over midnight to 23:58. The 3
    // matches the Wednesday on which the notice is sent.
    w.rows.globalCampBase = GlobalCampBattleBaseRow{{"3"}, {"0", "3"}};
    w.clock.setTimeZone(8);
    // Wednesday 1970-01-07 23:58:00 at UTC+8 is 15:58:00 UTC.
    const long long t = 6 * 86400 + 15 * 3600 + 58 * 60;
    // One second early, at 23:57:59, nothing may be sent; the tick then lands exactly on 23:58:00
    // and brings the single notice.
    w.clock.setServerTime(t - 1);
    ChatOptData::instance().BloodBattleMain();
    w.clock.addServerTime();
    ChatOptData::instance().BloodBattleMain();
    EXPECT_EQ(w.services.calls, std::vector<std::string>{"addRadio(83)"});
}

// Only the stage id is set, which is enough to mark a stage as won in these tests.
google::protobuf::RepeatedPtrField<msg::StageData> stages(std::vector<int> ids) {
    google::protobuf::RepeatedPtrField<msg::StageData> list;
    for (int id : ids) list.Add()->set_stageid(id);
    return list;
}

TEST(MainStageOptData, CampaignListAndEliteMapAreKeptApart) {
    ModelWorld w;
    for (int s = 1; s <= 4; ++s) w.rows.stage[10100 + s] = {10100 + s, "s"};
    for (int c = 1; c <= 5; ++c) w.rows.stageSpecial[100000 + c] = {100000 + c, "e"};
    auto& m = MainStageOptData::instance();
    // Nothing is won yet, so of the four stages the list shows the first and, locked, the one
    // after it.
    m.processData(1, stages({}));
    ASSERT_EQ(m.getCampaignList().size(), 2u);
    EXPECT_TRUE(m.getCampaignList()[1].isLock);
    // Four of the five elite stages are won, so the fifth is the next one. The result holds the
    // map and that next number.
    const auto [map, next] = m.processSpecialData(5, stages({100001, 100002, 100003, 100004}));
    EXPECT_EQ(map.size(), 5u);
    EXPECT_EQ(next, 5);
    m.processData(1, stages({10101, 10102, 10103, 10104}));
    EXPECT_EQ(m.getCampaignList().size(), 4u);
    EXPECT_EQ(m.getSpecialList().size(), 5u) << "reading a campaign leaves the elite map";
    EXPECT_TRUE(m.SpeNextIsOpen(100005));
    // With 0 as the elite number the map is empty and there is no next stage.
    const auto [empty, none] = m.processSpecialData(0, stages({}));
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(none, 0);
}

TEST(MainStageOptData, EliteStageWonNeedsTheCampaignCompleted) {
    using W = MainStageOptData::SpeWin;
    // Elite stages 1 and 2 won, 3 open and not won. L is the latest won normal
    // stage; its campaign is finished unless the normal stage L + 1 exists.
    struct Case { int last; bool nextExists; int elite; W result; };
    // The two digits before the last two give the campaign: 10305 and 100305 are both campaign 3,
    // and 101210 is campaign 12. If 101211 exists, campaign 12 is unfinished, so elite 11 is
    // merely not won while elite 12 still waits for its campaign.
    const Case cases[] = {
        {10305, false, 100002, W::Won},  {10305, false, 100003, W::NotWon},
        {10305, true, 100003, W::CampaignNotCompleted}, {10305, true, 100002, W::Won},
        {10305, false, 100004, W::CampaignNotCompleted}, {100305, false, 100003, W::NotWon},
        {101210, true, 100011, W::NotWon}, {101210, true, 100012, W::CampaignNotCompleted},
    };
    for (const auto& c : cases) {
        ModelWorld w;
        // Twelve rows, so that the elite stages 100011 and 100012 of the last cases exist.
        for (int e = 1; e <= 12; ++e) w.rows.stageSpecial[100000 + e] = {100000 + e, "e"};
        if (c.nextExists) w.rows.stage[c.last + 1] = {c.last + 1, "next"};
        w.campaign.lastStage = c.last;
        auto& m = MainStageOptData::instance();
        m.processSpecialData(3, stages({100001, 100002}));
        EXPECT_EQ(m.IsWinSpeStage(c.elite), c.result) << c.last << " " << c.nextExists << " " << c.elite;
    }
}

TEST(GuardOptData, SweepProgressAndClosingRequestUntilAnswered) {
    ModelWorld w;
    // The closing request: the sweep's end stage 0, no new sweep.
    const auto requests = [] { return RequestsNeedsFake::instance().count("guardStage(0, false)"); };
    auto& frame = LoadingFrame::instance();
    msg::DseEnterGuard g;
    g.set_sweepstart(5);
    g.set_sweepend(14);
    g.set_sweeptime(1000);
    auto& m = GuardOptData::instance();
    struct Case { long long now; bool inSkip; int curstage; };
    // Stages 5 to 14 are ten stages, and the figures fit 18 seconds each from time 1000. At 1100,
    // 100 / 18 gives 5 finished, so 4 + 5 = 9; at 1179 nine are finished, so 13. At 1180 all ten
    // are done and the sweep is over. A clock before the start stays at 4, the stage before the
    // first.
    for (const Case c : {Case{1100, true, 9}, Case{1179, true, 13}, Case{900, true, 4}, Case{1180, false, 14}}) {
        w.clock.setServerTime(c.now);
        // The same message is read each time, so the progress comes from the clock and not from
        // the reply.
        m.processGuardData(g);
        EXPECT_EQ(m.getGuardData()->isInSkip, c.inSkip) << c.now;
        EXPECT_EQ(m.getGuardData()->data.curstage(), c.curstage) << c.now;
    }
    EXPECT_EQ(m.getGuardData()->battleTimes, 2);
    // Only the last case had a finished sweep, so the three before it sent no closing request.
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(frame.shown(), LoadingFrame::Kind::None) << "the request function raises the loading frame, not the model";
    // No reply came (the request or its reply was lost): a later arrival asks again.
    m.processGuardData(g);
    EXPECT_EQ(requests(), 2);
    frame.LoadingFrame_Show();  // as the request function raises it
    m.onGuardStageReply();
    EXPECT_EQ(frame.shown(), LoadingFrame::Kind::None) << "the answer hides the frame";
    // Answered: the same sweep is not closed again, and a later reply leaves another wait's frame up.
    m.processGuardData(g);
    m.processGuardData(g);
    EXPECT_EQ(requests(), 2);
    // This frame belongs to some other wait. Since no closing request is pending, the reply must
    // not take it down.
    frame.LoadingFrame_Show();
    m.onGuardStageReply();
    EXPECT_EQ(frame.shown(), LoadingFrame::Kind::Framed);
    // The getter gives access to the stored data itself, so a change made through it is seen by
    // the next read.
    m.getGuardData()->data.set_curstage(15);
    EXPECT_EQ(m.getGuardData()->data.curstage(), 15);
}

TEST(EmailOptData, KindsBlockedSendersAndDuplicates) {
    ModelWorld w;
    // The rows map a mail id to its kind: 3 to kind 3, and 49 to kind 4.
    w.rows.mail[3] = {3, 3};
    w.rows.mail[49] = {49, 4};
    w.services.blocked = {"bad"};
    auto& m = EmailOptData::instance();
    google::protobuf::RepeatedPtrField<msg::MailData> box;
    // The sender is the first entry of the parameter list, which is where the block list is
    // applied.
    auto add = [&](const char* id, int mailid, const char* sender) {
        auto* mail = box.Add();
        mail->set_id(id);
        mail->set_mailid(mailid);
        mail->add_paramlist(sender);
    };
    add("1", 0, "");
    add("2", 49, "bad");
    add("3", 108, "friend");
    add("4", 3, "");
    // Of the four mails the one from the blocked sender is dropped. The other three end up one
    // each in the system list, kind 4 and kind 3.
    m.AddsysData(box);
    EXPECT_EQ(m.GetsysData().size(), 1u);
    EXPECT_EQ(m.getMailDataByType(4)->size(), 1u);
    EXPECT_EQ(m.getMailDataByType(3)->size(), 1u);
    // A kind without any mail gives a null pointer, not an empty list, so callers have to check
    // before they use it.
    EXPECT_EQ(m.getMailDataByType(2), nullptr);
    // Mail 4 is already stored and is not added twice, but its arrival as a single item is still
    // reported to the screen.
    m.AddsysItemData(box[3]);
    EXPECT_EQ(m.getMailDataByType(3)->size(), 1u);
    EXPECT_EQ(w.services.calls, std::vector<std::string>{"addEmailZDcount(1)"}) << "the screen counts the new battle report";
    EXPECT_TRUE(m.GetporpData().empty());
}

TEST(ShopOptData, VipGiftsUpToThePlayersLevel) {
    ModelWorld w;
    msg::ShopData shop;
    // The position in this list is the VIP level, so the one gift that can be taken belongs to
    // level 6. At level 5 it is out of reach and does not count.
    for (int s : {0, 0, 0, 0, 0, 0, 3}) shop.add_vipfree(s);
    auto& m = ShopOptData::instance();
    m.newData(shop);
    PlayerOptData::instance().setViplevel(5);
    EXPECT_FALSE(m.IsCanGetVipHaoLi());
    PlayerOptData::instance().setViplevel(6);
    EXPECT_TRUE(m.IsCanGetVipHaoLi());
    EXPECT_TRUE(m.IsCanGetVipHaoLiById(6));
}

TEST(SpyOptData, ReplyCopyAndDrawTableRows) {
    ModelWorld w;
    w.rows.spy[2] = {2, "Senior", 1, 600, 40012, 0, 300};
    msg::DseSpyData reply;
    reply.set_seniorprice(300);
    auto& m = SpyOptData::instance();
    m.newData(reply);
    // Changing the message after the call must not reach the model, which keeps the 300 it was
    // given.
    reply.set_seniorprice(1);
    EXPECT_EQ(m.GetServerData().seniorprice(), 300);
    const auto row = m.GetBaseData(2);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->cd, 600);
    EXPECT_EQ(row->itemId, 40012);
    // A missing row gives an empty optional, so callers test it before reading fields.
    EXPECT_FALSE(m.GetBaseData(3).has_value());
}

TEST(ChristmasOptData, RepliesStoreAndToast) {
    ModelWorld w;
    auto& m = ChristmasOptData::instance();
    msg::DseChritmasLottery tree;
    // The tree reply's diamonds are what the model returns as the score.
    tree.set_diamond(40);
    m.readTreeData(tree);
    EXPECT_EQ(m.getScore(), std::optional<int>(40));
    EXPECT_FALSE(w.seasonal.has("openChristmasTree")) << "a tree that has not started opens no screen";
    msg::DseChristmasScroeExchange ex;
    ex.set_score(5);
    // The exchange reply carries 5, yet the stored 40 stays.
    m.readExchangeData(ex);
    EXPECT_EQ(m.getScore(), std::optional<int>(40));
    msg::DseChristmasMineralStart dig;
    dig.set_result(9);
    // Loaded before the reply is read, because the toast text is looked up at that moment.
    loadShippedTexts({"panel_christmasTreature_"});
    m.readTreatureStart(dig);
    EXPECT_EQ(Alerts::instance().toasts(), std::vector<std::string>{english("panel_christmasTreature_notEnough")});
}

}  // namespace
}  // namespace kh::test
