// The standard world's part for the social feature: friends (one with a gift
// of electricity to draw), invitations, recommended players, a block list,
// the chat history per channel, and their rules: chat lines are echoed and
// answered by a pushed line a little later, every friend and block-list
// operation changes the account's lists so the next list shows it. After the
// key exchange (the login) the server pushes the chat history, then a world
// line and a broadcast on a timer.

#include <algorithm>
#include <string>

#include "WorldParts.h"
#include "login.pb.h"
#include "social.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

// Builds a bare player record. The friends, gifts and invited lists wrap it as {info: player},
// while recommend and blacklist hold it directly, so the shape decides which finder fits.
json socialPlayer(const char* uid, const char* name, int level, int power, int head = 101, int rank = 1) {
    return {{"uid", uid}, {"name", name}, {"level", level}, {"power", power}, {"head", head}, {"militaryrank", rank}};
}

// The json copies the C strings, so a caller may pass c_str() of a string that lives only for the
// call.
json socialLine(const char* uid, const char* name, long long time, const char* content, const char* destname = "") {
    return {{"uid", uid}, {"name", name}, {"time", time}, {"content", content}, {"destname", destname}, {"level", 20},
            {"viplevel", 0}, {"head", 101}};
}

// The defaults stand in for missing keys only. A key holding the wrong type makes value() throw,
// and so does a p that is not an object.
void socialRelation(const json& p, msg::RelationData& r) {
    r.set_uid(p.value("uid", ""));
    r.set_name(p.value("name", ""));
    r.set_head(p.value("head", 101));
    r.set_level(p.value("level", 1));
    r.set_power(p.value("power", 0));
    r.set_militaryrank(p.value("militaryrank", 1));
}

// The time is narrowed to int for the message, which holds for the seeded times: 1790000000 is
// below 2147483647. A line without param adds none, and each param present must be a string, or
// get throws.
void socialChatMsg(const json& line, int type, msg::DseChatMsg& m) {
    m.set_type(type);
    m.set_uid(line.value("uid", ""));
    m.set_name(line.value("name", ""));
    m.set_head(line.value("head", 101));
    m.set_level(line.value("level", 1));
    m.set_viplevel(line.value("viplevel", 0));
    m.set_time(static_cast<int>(line.value("time", 0LL)));
    m.set_content(line.value("content", ""));
    m.set_destname(line.value("destname", ""));
    m.set_militaryranktype(1);
    // A shared battle's line names the battle.
    for (const auto& p : line.value("param", json::array())) m.add_param(p.get<std::string>());
}

// Returns a reference into the exchange's state, so what a rule changes through it is what the
// next rule reads. A missing section is created as null by the lookup.
json& socialState(Exchange& ex) { return ex.state()["social"]; }

// The position of the record of uid in a list, or the list's end.
json::iterator socialFind(json& list, const std::string& uid) {
    return std::find_if(list.begin(), list.end(), [&](const json& p) { return p.value("uid", "") == uid; });
}

// The record of a list of {info: player} records whose player is uid, or the list's end.
json::iterator socialFindInfo(json& list, const std::string& uid) {
    // Each record must have an info key, because r is const here and looking up an absent key on a
    // const json is undefined.
    return std::find_if(list.begin(), list.end(), [&](const json& r) { return r["info"].value("uid", "") == uid; });
}

// Indexed by the chat type of the messages: 0 world, 1 guild, 2 private, 3 camp. The login log and
// the chat rule both depend on this order.
const char* kSocialChannels[] = {"world", "guild", "private", "camp"};
constexpr int kSocialFreeChats = 10;

// Appends the line and drops the oldest from the front until the list fits the cap. With a cap of
// 15, a sixteenth line pushes out the first.
void socialKeep(json& list, json line, std::size_t cap) {
    list.push_back(std::move(line));
    while (list.size() > cap) list.erase(list.begin());
}

}  // namespace

// An absent friends list counts as having no friends, so the answer is false.
bool isFriend(Exchange& ex, const std::string& uid) {
    auto& friends = socialState(ex)["friends"];
    return friends.is_array() && socialFindInfo(friends, uid) != friends.end();
}

void addSocialWorld(json& world) {
    // Well before any run: lines sent in a run are the newest.
    const long long t = 1790000000;
    // Replaces the whole social section. The explicit json::array calls keep lists as arrays, even
    // empty ones, which would otherwise be null or could be read as objects. The seed covers both
    // gift cases: Saltmarsh has isSend 1, so a single gift to them is answered with 2, while the
    // other two can still be sent one. The complaints list is not seeded; its rule creates it on
    // first use.
    world["state"]["social"] = {
        {"friends",
         json::array({{{"info", socialPlayer("30101", "Tidewatch", 24, 21000, 102, 2)}, {"isSend", 0}},
                      {{"info", socialPlayer("30102", "Saltmarsh", 31, 34500, 103, 0)}, {"isSend", 1}},
                      {{"info", socialPlayer("30103", "Ironkeel", 19, 12800, 104, 1)}, {"isSend", 0}}})},
        {"gifts", json::array({{{"info", socialPlayer("30101", "Tidewatch", 24, 21000, 102, 2)}, {"time", t - 600}}})},
        {"drawnum", 5},
        {"invited", json::array({{{"info", socialPlayer("30201", "Greyfin", 22, 18000)}, {"time", t - 3600}}})},
        {"recommend", json::array({socialPlayer("30301", "Northstar", 21, 16000), socialPlayer("30302", "Brineheart", 26, 25500)})},
        {"blacklist", json::array({socialPlayer("30401", "Loudmouth", 18, 9000)})},
        {"chattimes", 0},
        {"chat",
         {{"world", json::array({socialLine("30102", "Saltmarsh", t - 120, "Fair winds, captains."),
                                 socialLine("30103", "Ironkeel", t - 60, "Who is up for the campaign?")})},
          {"guild", json::array()},
          {"private", json::array({socialLine("30101", "Tidewatch", t - 300, "Sent you some electricity.", "Commander")})},
          {"camp", json::array({socialLine("30102", "Saltmarsh", t - 200, "Camp muster at noon.")})}}},
    };
}

// The handlers capture nothing. All they remember between requests lives in the exchange's state,
// so the order of registration carries no data.
void addSocialRules(Rules& rules) {
    // The login: the history, then a pushed world line and a broadcast.
    rules.on("DceEstablishKey", [](Exchange& ex) {
        auto& s = socialState(ex);
        msg::DseChatMsgLog log;
        // The type numbers passed with each list (0, 3, 1, 2) must match the channel's index in
        // kSocialChannels, so that a line from the log carries the same type as one sent live.
        for (const auto& l : s["chat"]["world"]) socialChatMsg(l, 0, *log.add_msglist());
        for (const auto& l : s["chat"]["camp"]) socialChatMsg(l, 3, *log.add_campmsglist());
        for (const auto& l : s["chat"]["guild"]) socialChatMsg(l, 1, *log.add_guildmsglist());
        for (const auto& l : s["chat"]["private"]) socialChatMsg(l, 2, *log.add_privatemsglist());
        log.set_chattimes(static_cast<int>(s.value("chattimes", 0)));
        log.set_new_private_msg(false);
        ex.reply(log);
        msg::DseChatMsg line;
        // Stamped four seconds ahead to agree with the delay of its push. It is not put into the
        // stored history, so a later login's log does not contain it.
        socialChatMsg(socialLine("30103", "Ironkeel", ex.now() + 4, "Convoy sighted off the north cape."), 0, line);
        ex.later(4, line);
        msg::DseBroadcast cast;
        cast.set_type(1);
        cast.set_content("The harbour master opens the docks for the evening tide.");
        ex.later(6, cast);
    });
    rules.on<msg::DceChat>([](const msg::DceChat& q, Exchange& ex) {
        auto& s = socialState(ex);
        // An unknown type falls back to the world channel, for example 7 becomes 0. This also
        // keeps the index into kSocialChannels within its four entries.
        const int type = q.type() >= 0 && q.type() <= 3 ? q.type() : 0;
        // Refused: an empty line (2), a guild line from a commander in no guild (3).
        const int refusal = q.content().empty() ? 2 : type == 1 && !inGuild(ex) ? 3 : 0;
        // Emptiness is tested first, so an empty guild line from a commander in no guild gets 2,
        // not 3. A refused line is neither stored nor counted nor echoed, and the reply carries
        // the unchanged count.
        if (refusal != 0) {
            msg::DseChat r;
            r.set_res(refusal);
            r.set_chattimes(static_cast<int>(s.value("chattimes", 0)));
            return ex.reply(r);
        }
        // The lookup yields null when there is no player yet, and value() throws on null, hence
        // the is_object test before the name is read.
        const auto& player = ex.state()["player"];
        const std::string me = player.is_object() ? player.value("name", std::string("Commander")) : "Commander";
        // Starts from a blank line to get the fixed level, viplevel and head, then fills in the
        // sender's own fields.
        json line = socialLine("", "", ex.now(), "");
        line["uid"] = ex.uid(), line["name"] = me, line["content"] = q.content(), line["destname"] = q.name();
        // A private history holds 30 lines, the others 15. The answer below is stored too, so each
        // exchange takes two places and a world history keeps about seven exchanges.
        socialKeep(s["chat"][kSocialChannels[type]], line, type == 2 ? 30 : 15);
        s["chattimes"] = s.value("chattimes", 0) + 1;
        msg::DseChat r;
        r.set_res(0);
        r.set_chattimes(static_cast<int>(s["chattimes"].get<int>()));
        ex.reply(r);
        msg::DseChatMsg echo;
        socialChatMsg(line, type, echo);
        // The result goes out before the echo, and both before the delayed answer.
        ex.reply(echo);
        // An answer on the same channel two seconds later (private: from the addressee).
        json answer = type == 2 ? socialLine("", "", ex.now() + 2, "Received, captain.", me.c_str())
                                : socialLine("30102", "Saltmarsh", ex.now() + 2, "Aye, heard you.");
        // The addressee from the request becomes the sender of the answer, whose destname is
        // already the commander's name.
        if (type == 2) answer["uid"] = q.uid(), answer["name"] = q.name();
        // The answer enters the history at once, while its push waits two seconds.
        socialKeep(s["chat"][kSocialChannels[type]], answer, type == 2 ? 30 : 15);
        msg::DseChatMsg later;
        socialChatMsg(answer, type, later);
        ex.later(2, later);
    });
    // The day's free world lines: ten, less those already sent.
    rules.on<msg::DceChatData>([](const msg::DceChatData&, Exchange& ex) {
        msg::DseChatData r;
        // The floor keeps the count from going negative: 3 sent lines leave 7, and 12 leave 0.
        r.set_freetimes(std::max(0, kSocialFreeChats - static_cast<int>(socialState(ex).value("chattimes", 0))));
        ex.reply(r);
    });
    // A complaint about another commander's line is kept once per line.
    // Refused: one about nobody (2), a second one about the same line (1),
    // one about oneself (6).
    rules.on<msg::DceComplainChat>([](const msg::DceComplainChat& q, Exchange& ex) {
        auto& kept = socialState(ex)["complaints"];
        if (!kept.is_array()) kept = json::array();
        // Two complaints count as the same only when uid, reason and content are all equal, since
        // find compares the whole object.
        const json entry = {{"uid", q.uid()}, {"reason", q.reason()}, {"content", q.content()}};
        msg::DseComplainChat r;
        const bool again = std::find(kept.begin(), kept.end(), entry) != kept.end();
        // The tests run in order: nobody, oneself, repeated. Only a complaint with result 0 is
        // kept, so refused ones never affect a later comparison.
        r.set_result(q.uid().empty() ? 2 : q.uid() == ex.uid() ? 6 : again ? 1 : 0);
        if (r.result() == 0) kept.push_back(entry);
        ex.reply(r);
    });
    rules.on<msg::DceFriendList>([](const msg::DceFriendList&, Exchange& ex) {
        msg::DseFriendList r;
        for (const auto& f : socialState(ex)["friends"]) {
            auto* d = r.add_friendlist();
            socialRelation(f["info"], *d->mutable_info());
            d->set_issend(f.value("isSend", 0));
        }
        ex.reply(r);
    });
    rules.on<msg::DceRecommandInviteList>([](const msg::DceRecommandInviteList&, Exchange& ex) {
        auto& s = socialState(ex);
        msg::DseRecommandInviteList r;
        r.set_friendnum(static_cast<int>(s["friends"].size()));
        for (const auto& p : s["recommend"]) socialRelation(p, *r.add_recommandlist());
        ex.reply(r);
    });
    rules.on<msg::DceInvitedList>([](const msg::DceInvitedList&, Exchange& ex) {
        msg::DseInvitedList r;
        // Invitations stay listed until they are accepted or refused, as those two rules are what
        // remove them.
        for (const auto& i : socialState(ex)["invited"]) {
            auto* d = r.add_invitedlist();
            socialRelation(i["info"], *d->mutable_invitedinfo());
            d->set_invitedtime(static_cast<int>(i.value("time", 0LL)));
        }
        ex.reply(r);
    });
    rules.on<msg::DceRecElectricList>([](const msg::DceRecElectricList&, Exchange& ex) {
        auto& s = socialState(ex);
        msg::DseRecElectricList r;
        r.set_drawnum(s.value("drawnum", 0));
        for (const auto& g : s["gifts"]) {
            auto* d = r.add_electriclist();
            socialRelation(g["info"], *d->mutable_info());
            d->set_receivetime(static_cast<int>(g.value("time", 0LL)));
        }
        ex.reply(r);
    });
    rules.on<msg::DceInviteFriend>([](const msg::DceInviteFriend& q, Exchange& ex) {
        auto& s = socialState(ex);
        msg::DseInviteFriend r;
        r.set_name(q.name());
        // An invitation does not make a friend here. It only takes the player off the
        // recommendations, and it is answered with 0 even for a uid that was not recommended.
        const bool already = std::any_of(s["friends"].begin(), s["friends"].end(),
                                         [&](const json& f) { return f["info"].value("uid", "") == q.uid(); });
        r.set_result(already ? 1 : 0);
        if (!already) {
            auto it = socialFind(s["recommend"], q.uid());
            if (it != s["recommend"].end()) s["recommend"].erase(it);
        }
        ex.reply(r);
    });
    rules.on<msg::DceAddFriend>([](const msg::DceAddFriend& q, Exchange& ex) {
        auto& s = socialState(ex);
        auto& invited = s["invited"];
        auto it = socialFindInfo(invited, q.uid());
        msg::DseAddFriend r;
        r.set_result(it == invited.end() ? 1 : 0);
        if (it != invited.end()) {
            // The record must be copied before the erase, which invalidates the iterator. Pushing
            // to friends does not disturb it, as that is a different array. The new friend starts
            // with isSend 0, so a gift can be sent to them.
            s["friends"].push_back({{"info", (*it)["info"]}, {"isSend", 0}});
            invited.erase(it);
        }
        ex.reply(r);
    });
    rules.on<msg::DceRefuseAddFriend>([](const msg::DceRefuseAddFriend& q, Exchange& ex) {
        auto& invited = socialState(ex)["invited"];
        auto it = socialFindInfo(invited, q.uid());
        msg::DseRefuseAddFriend r;
        // The result is set while the iterator can still be compared with the end; after the erase
        // it could not be.
        r.set_result(it == invited.end() ? 1 : 0);
        r.set_name(q.name());
        if (it != invited.end()) invited.erase(it);
        ex.reply(r);
    });
    rules.on<msg::DceDeleteFriend>([](const msg::DceDeleteFriend& q, Exchange& ex) {
        auto& friends = socialState(ex)["friends"];
        auto it = socialFindInfo(friends, q.uid());
        msg::DseDeleteFriend r;
        r.set_result(it == friends.end() ? 1 : 0);
        r.set_name(q.name());
        // Only the friends list changes. A gift already received from this player stays in gifts
        // and can still be drawn.
        if (it != friends.end()) friends.erase(it);
        ex.reply(r);
    });
    rules.on<msg::DceSendElectric>([](const msg::DceSendElectric& q, Exchange& ex) {
        auto& friends = socialState(ex)["friends"];
        msg::DseSendElectric r;
        r.set_type(q.type());
        r.set_name(q.name());
        // Any type but 0 sends to all friends at once. It succeeds even when some or all were
        // marked before, or when there are no friends.
        if (q.type() != 0) {
            for (auto& f : friends) f["isSend"] = 1;
            r.set_result(0);
            return ex.reply(r);
        }
        auto it = socialFindInfo(friends, q.uid());
        if (it == friends.end()) {
            r.set_result(1);
        } else if ((*it).value("isSend", 0) != 0) {
            // A second gift to the same friend is refused with 2, whereas 1 means the uid is no
            // friend.
            r.set_result(2);
        } else {
            (*it)["isSend"] = 1;
            r.set_result(0);
        }
        ex.reply(r);
    });
    rules.on<msg::DceDrawElectric>([](const msg::DceDrawElectric& q, Exchange& ex) {
        auto& s = socialState(ex);
        auto& gifts = s["gifts"];
        auto it = socialFindInfo(gifts, q.uid());
        msg::DseDrawElectric r;
        const int left = s.value("drawnum", 0);
        if (it == gifts.end() || left <= 0) {
            // A missing gift is reported before a used-up allowance, so with neither gift nor
            // draws left the result is 1.
            r.set_result(it == gifts.end() ? 1 : 2);
        } else {
            gifts.erase(it);
            s["drawnum"] = left - 1;
            ex.state()["player"]["electric"] = stateInt(ex.state(), "/player/electric", 40) + 1;
            r.set_result(0);
        }
        // Read again from the state, so a successful draw reports the lowered number: 5 before, 4
        // after.
        r.set_drawnum(s.value("drawnum", 0));
        ex.reply(r);
    });
    rules.on<msg::DceDrawAllElectric>([](const msg::DceDrawAllElectric&, Exchange& ex) {
        auto& s = socialState(ex);
        auto& gifts = s["gifts"];
        const int left = s.value("drawnum", 0);
        msg::DseDrawAllElectric r;
        // The -1 is for gifts that wait with no draws left. With no gifts at all the other branch
        // runs and reports 0 drawn.
        if (!gifts.empty() && left <= 0) {
            r.set_successdraw(-1);
        } else {
            // Draws from the front as many as the allowance permits. Seven gifts with 5 draws left
            // give n = 5, leaving two gifts and no draws; one gift with 5 left gives n = 1 and
            // leaves 4.
            const int n = std::min(static_cast<int>(gifts.size()), left);
            gifts.erase(gifts.begin(), gifts.begin() + n);
            s["drawnum"] = left - n;
            ex.state()["player"]["electric"] = stateInt(ex.state(), "/player/electric", 40) + n;
            r.set_successdraw(n);
        }
        r.set_drawnum(s.value("drawnum", 0));
        ex.reply(r);
    });
    rules.on<msg::DceBlackList>([](const msg::DceBlackList&, Exchange& ex) {
        msg::DseBlackList r;
        for (const auto& p : socialState(ex)["blacklist"]) {
            auto* b = r.add_blacklist();
            b->set_uid(p.value("uid", ""));
            b->set_name(p.value("name", ""));
            b->set_head(p.value("head", 101));
            b->set_level(p.value("level", 1));
            b->set_power(p.value("power", 0));
            b->set_militaryranktype(p.value("militaryrank", 1));
            b->set_viplevel(0);
        }
        ex.reply(r);
    });
    rules.on<msg::DceBlackListOpt>([](const msg::DceBlackListOpt& q, Exchange& ex) {
        auto& s = socialState(ex);
        auto& list = s["blacklist"];
        // The block list holds bare players without an info wrapper, so it needs socialFind rather
        // than socialFindInfo.
        auto it = socialFind(list, q.uid());
        msg::DseBlackListOpt r;
        r.set_uid(q.uid());
        r.set_type(q.type());
        // Type 0 blocks and any other type unblocks. Result 1 means there was nothing to do:
        // already on the list, or not on it.
        if (q.type() == 0) {
            r.set_res(it != list.end() ? 1 : 0);
            if (it == list.end()) {
                // A player who is not a friend is recorded with the uid as name, level 1 and power
                // 0. For a friend the loop below swaps in the full record; the friend also stays
                // in the friends list.
                json who = socialPlayer(q.uid().c_str(), q.uid().c_str(), 1, 0);
                bool isFriend = false;
                for (const auto& f : s["friends"])
                    if (f["info"].value("uid", "") == q.uid()) who = f["info"], isFriend = true;
                // This may invalidate the iterator found above, which is not used again on this
                // path.
                list.push_back(who);
                msg::DseBlackList added;
                auto* b = added.add_blacklist();
                b->set_uid(who.value("uid", ""));
                b->set_name(who.value("name", ""));
                b->set_level(who.value("level", 1));
                b->set_power(who.value("power", 0));
                b->set_isfriend(isFriend);
                // The result goes first, then a list holding just the new entry. Returning here
                // keeps the shared reply at the end from sending the result twice.
                ex.reply(r);
                return ex.reply(added);
            }
        } else {
            r.set_res(it == list.end() ? 1 : 0);
            if (it != list.end()) list.erase(it);
        }
        ex.reply(r);
    });
    // The friends screen's search: a known player's summary, or uid "-1".
    rules.on<msg::DceSearchPlayer>([](const msg::DceSearchPlayer& q, Exchange& ex) {
        auto& s = socialState(ex);
        msg::DseSearchPlayer r;
        // Stays in place when no name matches exactly. Invited and blocked players are not
        // searched, so Greyfin gives "-1" until the invitation is accepted.
        r.set_uid("-1");
        for (const char* list : {"recommend"})
            for (const auto& p : s[list])
                if (p.value("name", "") == q.name()) r.set_uid(p.value("uid", "")), r.set_name(q.name());
        // Runs after the recommendations, so a friend wins over a recommended player of the same
        // name.
        for (const auto& f : s["friends"])
            if (f["info"].value("name", "") == q.name()) r.set_uid(f["info"].value("uid", "")), r.set_name(q.name());
        ex.reply(r);
    });
}

}  // namespace kh::devserver::world
