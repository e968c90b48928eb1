// The standard world's part for the mail feature: a mailbox of a welcome
// notice, a battle report and a mail with two oil barrels attached, and an
// award centre with one award waiting. The rules answer the mail lists from
// the account's mailbox, move attached items and claimed awards into the bag
// (the stacks of state["bag"]["items"]), and take a mail to a friend (kept
// with the mails sent; to anyone else it is refused).
// The mailbox also holds the gold island's requests waiting for an answer
// (invitations to guard an island, applications to guard the commander's);
// the answer takes the mail (the mailbox's new list follows the answer) and
// keeps who guards what under state["pve"]["goldIsland"], which the island
// pages show (PveWorld.cpp).
// The home port's record icons list their battle reports (one defence report
// under the first, already read), and a report's battle replays as it was
// fought: a defence report's attacker against the line-up. After the login burst the server pushes the award list
// while awards wait, and a notice of each report kind with an unread report
// (a record marked "new").

#include <algorithm>
#include <optional>
#include <string>

#include "BattleReport.h"
#include "StateKit.h"
#include "WorldParts.h"

#include "bag.pb.h"
#include "social.pb.h"
#include "world.pb.h"
#include "battle.pb.h"

namespace kh::devserver::world {

namespace {

constexpr int kOilBarrel = 1003;      // an item of the item table
constexpr int kBattleTemplate = 4;    // a mail template of the battle-report kind
constexpr int kDropItem = 1;          // the drop type of bag items
constexpr std::size_t kLongestMail = 200;
// The kinds of the gold island's request mails.
constexpr const char* kGoldInvite = "invite";
constexpr const char* kGoldApply = "apply";
// The mail templates of the two (p1 the sender's name, p2 the island's name).
constexpr int kGoldInviteTemplate = 122;
constexpr int kGoldApplyTemplate = 123;

// The starting mails and awards were sent this long before the account's
// first login ("ago"), which dates them (datedAtLogin).
constexpr long long kStartingMailAge = 3 * 3600;

nlohmann::json mailJson(const std::string& id, const std::string& text, int mailid, nlohmann::json params,
                        nlohmann::json props) {
    return {{"id", id}, {"text", text}, {"ago", kStartingMailAge}, {"mailid", mailid}, {"readed", false},
            {"params", std::move(params)}, {"props", std::move(props)}};
}

// Gives every mail, report and award still carrying its age the time it was
// sent, counted back from now; one already dated keeps its time.
void datedAtLogin(nlohmann::json& node, long long now) {
    if (node.is_array()) {
        for (auto& e : node) datedAtLogin(e, now);
        return;
    }
    if (!node.is_object()) return;
    if (node.contains("ago")) {
        if (!node.contains("time")) node["time"] = now - node["ago"].get<long long>();
        node.erase("ago");
        return;
    }
    for (auto& [key, value] : node.items()) datedAtLogin(value, now);
}

void fillMail(const nlohmann::json& j, msg::MailData& m) {
    m.set_id(j.value("id", ""));
    m.set_text(j.value("text", ""));
    m.set_time(j.value("time", 0));
    m.set_mailid(j.value("mailid", 0));
    m.set_readed(j.value("readed", false));
    for (const auto& p : j.value("params", nlohmann::json::array())) m.add_paramlist(p.get<std::string>());
    for (const auto& p : j.value("props", nlohmann::json::array())) {
        auto* d = m.add_proplist();
        d->set_id(p.value("id", 0));
        d->set_count(p.value("count", 0));
    }
}

// The mailbox list of a type (1 system, 2 items); null for any other type.
nlohmann::json* mailList(nlohmann::json& state, int type) {
    if (type != 1 && type != 2) return nullptr;
    auto& list = state["mail"][type == 1 ? "system" : "items"];
    if (!list.is_array()) list = nlohmann::json::array();
    return &list;
}

// The battle-report lists of the home port's record icons, by kind 1 to 5.
nlohmann::json* recordList(nlohmann::json& state, int type) {
    if (type < 1 || type > 5) return nullptr;
    auto& list = state["mail"]["records"][std::to_string(type)];
    if (!list.is_array()) list = nlohmann::json::array();
    return &list;
}

// The stored battle of that id, a report of a list or of the mailbox; null when none is.
nlohmann::json* storedBattle(nlohmann::json& state, const std::string& id) {
    if (id.empty()) return nullptr;
    for (int type = 1; type <= 5; ++type)
        for (auto& r : *recordList(state, type))
            if (r.value("id", "") == id) return &r;
    for (auto& m : *mailList(state, 1))
        if (m.value("id", "") == id && m.value("mailid", 0) == kBattleTemplate) return &m;
    // A battle shared in the chat.
    if (auto& shared = state["mail"]["sharedBattles"]; shared.is_array())
        for (auto& b : shared)
            if (b.value("id", "") == id) return &b;
    return nullptr;
}

// A defence report: the player named by "by" (uid, name, level) attacked
// the commander. Its fight is the attacker's fleet of that level against
// the commander's line-up (BattleReport.h); a report another fight kept
// ("fight", keepDuel) replays that fight as it was fought.
nlohmann::json defenceReport(const std::string& id, const std::string& uid, const std::string& name, int level) {
    auto m = mailJson(id, "", kBattleTemplate, nlohmann::json::array({name}), nlohmann::json::array());
    m["by"] = {{"uid", uid}, {"name", name}, {"level", level}};
    return m;
}

Duel storedFight(Exchange& ex, const nlohmann::json& report) {
    if (report.contains("fight")) return keptDuel(report["fight"]);
    const auto by = report.value("by", nlohmann::json::object());
    return duel(playerSide(by.value("uid", ""), by.value("name", ""), by.value("level", 0)), lineUpSide(ex));
}

// Who guards what on the gold islands, as kept (an empty object when nothing is).
nlohmann::json goldIsland(const nlohmann::json& state) {
    const auto pve = state.find("pve");
    if (pve == state.end() || !pve->is_object()) return nlohmann::json::object();
    const auto g = pve->find("goldIsland");
    return g != pve->end() && g->is_object() ? *g : nlohmann::json::object();
}

// Takes from the system mailbox the gold island's request mail `id` of that
// kind; null (nothing taken) when the mailbox holds none.
std::optional<nlohmann::json> takeGoldIslandMail(nlohmann::json& state, const std::string& id, const char* kind) {
    auto* list = mailList(state, 1);
    for (auto it = list->begin(); it != list->end(); ++it)
        if (it->value("id", "") == id && it->contains("goldIsland") && (*it)["goldIsland"].is_object() &&
            (*it)["goldIsland"].value("kind", "") == kind) {
            auto taken = (*it)["goldIsland"];
            list->erase(it);
            return taken;
        }
    return std::nullopt;
}

// The mailbox of the type as its list reply gives it.
msg::DseMailList mailboxOf(nlohmann::json& state, int type) {
    msg::DseMailList r;
    r.set_type(type);
    if (auto* list = mailList(state, type))
        for (const auto& j : *list) fillMail(j, *r.add_maillist());
    return r;
}

msg::DseAwardCenter awardsOf(nlohmann::json& state) {
    msg::DseAwardCenter out;
    for (const auto& a : state["mail"]["awards"]) {
        auto* d = out.add_awardlist();
        d->set_id(a.value("id", ""));
        d->set_awardid(a.value("awardid", 0));
        d->set_time(a.value("time", 0));
        for (const auto& drop : a.value("drops", nlohmann::json::array())) {
            auto* x = d->mutable_droplist()->add_droplist();
            x->set_type(drop.value("type", kDropItem));
            x->set_id(drop.value("id", 0));
            x->set_count(drop.value("count", 0));
        }
    }
    return out;
}

}  // namespace

void deliverMail(Exchange& ex, int mailid, const std::vector<std::string>& params) {
    auto* list = mailList(ex.state(), 1);
    // A fresh id: the client keeps one mail an id, so a mail taken from the
    // box must not hand its number to the next one delivered.
    const auto taken = [list](const std::string& id) {
        return std::any_of(list->begin(), list->end(), [&](const nlohmann::json& m) { return m.value("id", "") == id; });
    };
    std::size_t n = list->size() + 1;
    while (taken("d" + std::to_string(n))) ++n;
    auto m = mailJson("d" + std::to_string(n), "", mailid, params, nlohmann::json::array());
    m.erase("ago");
    m["time"] = ex.now();
    msg::DseAddMail added;
    added.set_type(1);
    fillMail(m, *added.mutable_mail());
    list->push_back(std::move(m));
    ex.reply(added);
}

void addMailWorld(nlohmann::json& world) {
    auto& mail = world["state"]["mail"];
    mail["system"] = nlohmann::json::array(
        {mailJson("m1", "Welcome aboard|Your harbour is ready, Admiral. Good winds!", 0, nlohmann::json::array(),
                  nlohmann::json::array()),
         defenceReport("m2", "4000000501", "Red Corsair", 18)});
    // The gold island's requests that wait for an answer: two guild members
    // invite the commander to guard their islands, two offer to guard the
    // commander's island 20105. The mail names the island as a player reads
    // it, by the name the gold-island tables give its layout cell; the
    // request keeps the cell.
    const struct {
        const char *id, *kind, *from, *uid;
        int level, island;
        const char* islandName;
    } asks[] = {{"g1", kGoldInvite, "Tidewatch", "30002", 41, 20102, "Coral Key"},
                {"g2", kGoldInvite, "Saltmarsh", "30004", 39, 20203, "Pearl Reef"},
                {"g3", kGoldApply, "Greywake", "30003", 44, 20105, "Amber Shoal"},
                {"g4", kGoldApply, "Ironkeel", "30103", 19, 20105, "Amber Shoal"}};
    for (const auto& a : asks) {
        const bool invite = a.kind == std::string(kGoldInvite);
        auto m = mailJson(a.id, "", invite ? kGoldInviteTemplate : kGoldApplyTemplate,
                          nlohmann::json::array({a.from, a.islandName}), nlohmann::json::array());
        m["goldIsland"] = {{"kind", a.kind}, {"from", a.from}, {"uid", a.uid}, {"level", a.level}, {"island", a.island}};
        mail["system"].push_back(std::move(m));
    }
    mail["items"] = nlohmann::json::array(
        {mailJson("m3", "Supplies|The harbour master sends two barrels of oil.", 0, nlohmann::json::array(),
                  nlohmann::json::array({{{"id", kOilBarrel}, {"count", 2}}}))});
    // One defence report waits under the first record icon.
    mail["records"]["1"] = nlohmann::json::array(
        {defenceReport("r1", "4000000502", "Grey Raider", 26)});
    mail["awards"] = nlohmann::json::array(
        {{{"id", "a1"}, {"awardid", 1}, {"ago", kStartingMailAge},
          {"drops", nlohmann::json::array({{{"type", kDropItem}, {"id", kOilBarrel}, {"count", 1}}})}}});
}

// After the login burst: the award list while awards wait, and a notice of
// each report kind holding a report not yet read.
void mailAfterLogin(Exchange& ex) {
    datedAtLogin(ex.state()["mail"], ex.now());
    if (!ex.state()["mail"]["awards"].empty()) ex.later(kAfterLoginBurst, awardsOf(ex.state()));
    for (int type = 1; type <= 5; ++type) {
        const auto& list = *recordList(ex.state(), type);
        if (std::none_of(list.begin(), list.end(), [](const auto& r) { return r.value("new", false); })) continue;
        msg::DseBattleRecordNotify n;
        n.set_type(type);
        ex.later(kAfterLoginBurst, n);
    }
}

void addMailRules(Rules& rules) {
    rules.on<msg::DceMailList>([](const msg::DceMailList& q, Exchange& ex) { ex.reply(mailboxOf(ex.state(), q.type())); });
    rules.on<msg::DceGetMailProp>([](const msg::DceGetMailProp& q, Exchange& ex) {
        msg::DseGetMailProp r;
        r.set_id(q.id());
        auto* list = mailList(ex.state(), 2);
        for (auto& j : *list) {
            if (j.value("id", "") != q.id()) continue;
            if (j["props"].empty()) break;
            for (const auto& p : j["props"]) addBagItem(ex.state(), p.value("id", 0), p.value("count", 0));
            j["props"] = nlohmann::json::array();
            j["readed"] = true;
            r.set_res(0);
            ex.reply(r);
            msg::DseUpdateMail u;
            u.set_type(2);
            fillMail(j, *u.mutable_mail());
            ex.reply(u);
            ex.reply(bagList(ex.state()));
            return;
        }
        r.set_res(1);  // no such mail, or its items were taken
        ex.reply(r);
    });
    rules.on<msg::DceSendMail>([](const msg::DceSendMail& q, Exchange& ex) {
        msg::DseSendMail r;
        if (q.uid() == ex.uid()) r.set_result(5);
        else if (q.uid().empty()) r.set_result(3);
        else if (!isFriend(ex, q.uid())) r.set_result(1);
        else if (q.text().size() > kLongestMail) r.set_result(2);
        else r.set_result(0);
        if (r.result() == 0) {
            auto& sent = ex.state()["mail"]["sent"];
            if (!sent.is_array()) sent = nlohmann::json::array();
            sent.push_back({{"uid", q.uid()}, {"text", q.text()}});
        }
        ex.reply(r);
    });
    // The answer to a gold island's invitation mail: the mail leaves the
    // mailbox; accepted, the commander guards that island (one at a time).
    // 1: no such invitation waits, or the commander guards an island already.
    rules.on<msg::DceGoldIslandHelp>([](const msg::DceGoldIslandHelp& q, Exchange& ex) {
        msg::DseGoldIslandHelp r;
        r.set_isagree(q.isagree());
        r.set_type(q.type());
        const bool guarding = goldIsland(ex.state()).value("helpislandid", -1) != -1;
        const auto taken = q.isagree() && guarding ? std::nullopt : takeGoldIslandMail(ex.state(), q.mailid(), kGoldInvite);
        r.set_sucess(taken ? 0 : 1);
        if (taken && q.isagree()) {
            auto& g = ex.state()["pve"]["goldIsland"];
            g["helpislandid"] = taken->value("island", -1);
            g["helpowner"] = taken->value("from", "");
            g["helpownerlevel"] = taken->value("level", 0);
        }
        ex.reply(r);
        if (taken) ex.reply(mailboxOf(ex.state(), 1));  // the answered mail leaves the player's list
    });
    // The answer to an application to guard the commander's island: the mail
    // leaves the mailbox; agreed, its sender guards the island. 1: no such
    // application waits, or the island has its guard already.
    rules.on<msg::DceGoldIslandAgreeApply>([](const msg::DceGoldIslandAgreeApply& q, Exchange& ex) {
        msg::DseGoldIslandAgreeApply r;
        r.set_isagree(q.isagree());
        const bool guarded = goldIsland(ex.state()).contains("guard");
        const auto taken = q.isagree() && guarded ? std::nullopt : takeGoldIslandMail(ex.state(), q.mailid(), kGoldApply);
        r.set_sucss(taken ? 0 : 1);
        if (taken && q.isagree())
            ex.state()["pve"]["goldIsland"]["guard"] = {{"uid", taken->value("uid", "")}, {"name", taken->value("from", "")},
                               {"level", taken->value("level", 0)}, {"island", taken->value("island", 0)}};
        ex.reply(r);
        if (taken) ex.reply(mailboxOf(ex.state(), 1));  // the answered mail leaves the player's list
    });
    // The reports of a kind, read: none of them is new any more.
    rules.on<msg::DceBattleRecordNotifyList>([](const msg::DceBattleRecordNotifyList& q, Exchange& ex) {
        msg::DseBattleRecordNotifyList r;
        r.set_type(q.type());
        if (auto* list = recordList(ex.state(), q.type()))
            for (auto& j : *list) {
                fillMail(j, *r.add_recordlist());
                j.erase("new");
            }
        ex.reply(r);
    });
    // A replay of a stored battle: the report's fight, as it was fought.
    rules.on<msg::DceBattleReview>([](const msg::DceBattleReview& q, Exchange& ex) {
        msg::DseBattleReview r;
        r.set_id(q.id());
        auto* report = storedBattle(ex.state(), q.id());
        if (report == nullptr) {
            r.set_res(1);
            return ex.reply(r);
        }
        const auto fight = storedFight(ex, *report);
        *r.mutable_info() = fight.rounds;
        *r.mutable_atktac() = fight.attacker;
        *r.mutable_deftac() = fight.defender;
        r.set_attackerwin(fight.outcome.won);
        r.set_res(0);
        ex.reply(r);
    });
    // The latest friendly spar goes to the world channel: a line of the
    // commander's naming the kept battle (its id the line's parameter), which
    // a review replays; the share is counted. 1: no spar fought to share.
    rules.on<msg::DceShareBattleInfo>([](const msg::DceShareBattleInfo&, Exchange& ex) {
        auto& state = ex.state();
        msg::DseShareBattleInfo r;
        const auto spar = state["social"].find("lastSpar");
        r.set_result(spar != state["social"].end() && spar->is_object() ? 0 : 1);
        if (r.result() != 0) return ex.reply(r);
        auto& mail = state["mail"];
        mail["shared"] = mail.value("shared", 0) + 1;
        const std::string id = "spar-" + std::to_string(mail["shared"].get<int>());
        auto& kept = mail["sharedBattles"];
        if (!kept.is_array()) kept = nlohmann::json::array();
        kept.push_back({{"id", id}, {"fight", (*spar)["fight"]}});
        const auto& player = state["player"];
        const std::string me = player.is_object() ? player.value("name", std::string("Commander")) : "Commander";
        const nlohmann::json line = {{"uid", ex.uid()}, {"name", me}, {"time", ex.now()},
                                     {"content", "Shared a friendly spar with " + spar->value("with", std::string()) + "."},
                                     {"destname", ""}, {"level", player.value("level", 1)}, {"viplevel", 0},
                                     {"head", 101}, {"param", nlohmann::json::array({id})}};
        auto& world = state["social"]["chat"]["world"];
        if (!world.is_array()) world = nlohmann::json::array();
        world.push_back(line);
        while (world.size() > 15) world.erase(world.begin());
        ex.reply(r);
        msg::DseChatMsg posted;
        posted.set_type(0);
        posted.set_uid(ex.uid());
        posted.set_name(me);
        posted.set_level(line.value("level", 1));
        posted.set_head(101);
        posted.set_time(static_cast<int>(ex.now()));
        posted.set_content(line.value("content", ""));
        posted.set_militaryranktype(1);
        posted.add_param(id);
        ex.reply(posted);
    });
    rules.on<msg::DceAwardCenter>([](const msg::DceAwardCenter&, Exchange& ex) { ex.reply(awardsOf(ex.state())); });
    rules.on<msg::DceGetAward>([](const msg::DceGetAward& q, Exchange& ex) {
        msg::DseGetAward r;
        r.set_id(q.id());
        r.set_all(q.all());
        auto& awards = ex.state()["mail"]["awards"];
        nlohmann::json kept = nlohmann::json::array();
        bool any = false;
        for (const auto& a : awards) {
            if (!q.all() && a.value("id", "") != q.id()) {
                kept.push_back(a);
                continue;
            }
            any = true;
            for (const auto& d : a.value("drops", nlohmann::json::array())) {
                auto* x = r.mutable_droplist()->add_droplist();
                x->set_type(d.value("type", kDropItem));
                x->set_id(d.value("id", 0));
                x->set_count(d.value("count", 0));
                if (x->type() == kDropItem) addBagItem(ex.state(), x->id(), x->count());
            }
        }
        if (!any) {
            r.set_res(1);
            ex.reply(r);
            return;
        }
        awards = kept;
        r.set_res(0);
        ex.reply(r);
        ex.reply(awardsOf(ex.state()));
        ex.reply(bagList(ex.state()));
    });
}

}  // namespace kh::devserver::world
