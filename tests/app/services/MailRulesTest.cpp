// The local server's mailbox: the mail lists from the account's state, the
// attachment claim that moves the items into the bag and changes the next
// list, mails to other players, and the award centre's claims.

#include <gtest/gtest.h>

#include "GameServer.h"
#include "Rules.h"
#include "bag.pb.h"
#include "battle.pb.h"

namespace kh::test {
namespace {

using devserver::world::Exchange;

// The state an account starts with in the standard world.
nlohmann::json startState() { return devserver::standardWorld()["state"]; }

// Runs one request through the server's standard rules without a network. The rule is looked up by
// the request's protobuf message name and runs as player 10001 at a fixed time. It works on the
// caller's state by reference, so consecutive calls behave like one session. Without a rule the
// test fails and the result is empty.
template <class Reply, class Request>
std::vector<std::shared_ptr<google::protobuf::Message>> ask(nlohmann::json& state, const Request& q) {
    const auto* rule = devserver::world::standardRules()->find(Request::descriptor()->name());
    EXPECT_NE(rule, nullptr) << Request::descriptor()->name();
    Exchange ex(q, state, "10001", 1700000000);
    if (rule) (*rule)(ex);
    std::vector<std::shared_ptr<google::protobuf::Message>> out;
    // Copying the shared pointers keeps the replies alive after the exchange is destroyed on
    // return.
    for (auto& o : ex.out()) out.push_back(o.message);
    return out;
}

// Gives null when the reply is of another type. The pointer is borrowed, so it is valid only while
// the vector returned by ask still holds the message.
template <class M>
const M* as(const std::shared_ptr<google::protobuf::Message>& m) {
    return dynamic_cast<const M*>(m.get());
}

// The count of an item in the bag (its stacks of {id, count}).
long long held(const nlohmann::json& state, int item) {
    // The state is const, so both keys must exist: indexing does not create them here. An item
    // without an entry counts as 0.
    for (const auto& e : state["bag"]["items"])
        if (e.value("id", 0) == item) return e.value("count", 0LL);
    return 0;
}

// Runs the list rule anew on each call, so it shows what earlier claims did to the state. A
// missing or mistyped reply becomes an empty list, which lets callers read sizes and fail on the
// numbers instead of dereferencing null.
msg::DseMailList list(nlohmann::json& state, int type) {
    msg::DceMailList q;
    q.set_type(type);
    auto out = ask<msg::DseMailList>(state, q);
    EXPECT_EQ(out.size(), 1u);
    return out.empty() || !as<msg::DseMailList>(out[0]) ? msg::DseMailList{} : *as<msg::DseMailList>(out[0]);
}

TEST(MailRules, TakingAnAttachmentMovesItIntoTheBagOnce) {
    auto state = startState();
    EXPECT_EQ(list(state, 1).maillist_size(), 6) << "two notices and the gold island's four requests";
    auto items = list(state, 2);
    ASSERT_EQ(items.maillist_size(), 1);
    ASSERT_EQ(items.maillist(0).proplist_size(), 1);
    const int item = items.maillist(0).proplist(0).id();
    const int count = items.maillist(0).proplist(0).count();
    // The bag may already hold this item, so the claim is measured as a difference from this
    // count.
    const long long before = held(state, item);
    // A count above 0 is needed first: comparing 0 with 0 later would not show that the claim left
    // other items alone.
    ASSERT_GT(held(state, 1001), 0) << "the bag holds other items";
    const long long others = held(state, 1001);

    msg::DceGetMailProp take;
    take.set_id(items.maillist(0).id());
    auto out = ask<msg::DseGetMailProp>(state, take);
    // The order matters to the checks below: the result code, then the mail with its attachment
    // gone, then the item list.
    ASSERT_EQ(out.size(), 3u);
    ASSERT_TRUE(as<msg::DseGetMailProp>(out[0]));
    EXPECT_EQ(as<msg::DseGetMailProp>(out[0])->res(), 0);
    ASSERT_TRUE(as<msg::DseUpdateMail>(out[1]));
    EXPECT_EQ(as<msg::DseUpdateMail>(out[1])->mail().proplist_size(), 0);
    ASSERT_TRUE(as<msg::DsePropList>(out[2]));
    EXPECT_EQ(held(state, item), before + count);
    EXPECT_EQ(held(state, 1001), others) << "the rest of the bag stays";
    EXPECT_EQ(list(state, 2).maillist(0).proplist_size(), 0) << "the next list shows the mail taken";
    EXPECT_TRUE(list(state, 2).maillist(0).readed());

    out = ask<msg::DseGetMailProp>(state, take);
    // A refusal is a single reply, with neither a mail update nor an item list, and the count in
    // the bag stays as the first claim left it.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(as<msg::DseGetMailProp>(out[0])->res(), 1) << "a second claim is refused";
    EXPECT_EQ(held(state, item), before + count);
}

TEST(MailRules, MailsToOtherPlayers) {
    struct Case {
        const char* uid;
        std::string text;
        int result;
    };
    // The third row is a mail to oneself, since ask sends as 10001. The last one has a valid
    // recipient, so its 201 characters are what is refused.
    const std::vector<Case> cases = {
        {"30101", "ahoy", 0}, {"20002", "ahoy", 1}, {"10001", "ahoy", 5}, {"", "ahoy", 3},
        {"30101", std::string(201, 'x'), 2}};
    // A new state for every case keeps a mail sent in one from affecting the result of the next.
    for (const auto& c : cases) {
        auto state = startState();
        msg::DceSendMail q;
        q.set_uid(c.uid);
        q.set_text(c.text);
        auto out = ask<msg::DseSendMail>(state, q);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(as<msg::DseSendMail>(out[0])->result(), c.result) << c.uid;
    }
}

TEST(MailRules, AwardClaimsEmptyTheAwardCentre) {
    auto state = startState();
    auto out = ask<msg::DseAwardCenter>(state, msg::DceAwardCenter{});
    ASSERT_EQ(out.size(), 1u);
    ASSERT_EQ(as<msg::DseAwardCenter>(out[0])->awardlist_size(), 1);
    msg::DceGetAward all;
    all.set_all(true);
    out = ask<msg::DseGetAward>(state, all);
    // The result with its drops comes first and the award centre, now empty, second. The claim is
    // then repeated on the same state, which has to remember that everything was taken.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(as<msg::DseGetAward>(out[0])->res(), 0);
    EXPECT_EQ(as<msg::DseGetAward>(out[0])->droplist().droplist_size(), 1);
    EXPECT_EQ(as<msg::DseAwardCenter>(out[1])->awardlist_size(), 0);
    out = ask<msg::DseGetAward>(state, all);
    EXPECT_EQ(as<msg::DseGetAward>(out[0])->res(), 1) << "nothing is left to claim";
}

TEST(MailRules, TheRecordIconsListTheirReportsAndAReportsBattleReplays) {
    auto state = startState();
    struct Case {
        int type;
        int reports;
    };
    // Only type 1 has a report at the start. The other types, 0 and 6 included, still get a reply
    // that repeats the type with an empty list.
    for (const auto& c : std::vector<Case>{{1, 1}, {2, 0}, {5, 0}, {0, 0}, {6, 0}}) {
        msg::DceBattleRecordNotifyList q;
        q.set_type(c.type);
        auto out = ask<msg::DseBattleRecordNotifyList>(state, q);
        ASSERT_EQ(out.size(), 1u);
        ASSERT_TRUE(as<msg::DseBattleRecordNotifyList>(out[0]));
        EXPECT_EQ(as<msg::DseBattleRecordNotifyList>(out[0])->type(), c.type);
        EXPECT_EQ(as<msg::DseBattleRecordNotifyList>(out[0])->recordlist_size(), c.reports) << c.type;
    }
    // The icon's report and the mailbox's battle report replay (each a raid on
    // the player's line-up by its attacker); a welcome notice or an unknown id does not.
    struct Review {
        const char* id;
        int res;
        const char* attacker;
    };
    // The refused rows leave the attacker empty because it is read only when res is 0.
    for (const auto& c : std::vector<Review>{
             {"r1", 0, "4000000502"}, {"m2", 0, "4000000501"}, {"m1", 1, ""}, {"nope", 1, ""}, {"", 1, ""}}) {
        msg::DceBattleReview q;
        q.set_id(c.id);
        auto out = ask<msg::DseBattleReview>(state, q);
        ASSERT_EQ(out.size(), 1u);
        const auto* r = as<msg::DseBattleReview>(out[0]);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->res(), c.res) << c.id;
        EXPECT_EQ(r->id(), c.id);
        // Rounds must be present exactly when the replay is granted, so a refusal that still
        // carried a battle would fail as well.
        EXPECT_EQ(r->info().roundlist_size() > 0, c.res == 0) << c.id;
        if (c.res == 0) {
            EXPECT_EQ(r->atktac().uid(), c.attacker) << "the report's attacker attacks in the replay";
            EXPECT_EQ(r->deftac().uid(), "10001") << "the player's line-up defends";
        }
    }
}

}  // namespace
}  // namespace kh::test
