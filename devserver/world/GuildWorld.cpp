// The standard world's part for the guild feature: a directory of three
// guilds (Iron Tide admits at once, the other two by approval), and once the
// player has joined or founded one, its members, applicants, figures,
// science levels, dice, dinner and coffers. Every guild request has its rule,
// so the next list or record shows what the player did. Costs are fixed:
// founding costs nothing (no table prices it, and the founding shows no
// price), a name of no letters is refused (4); donations as the donation
// table (10000 gold, 20 or 100 gems), each raising the commander's total
// contribution and the contribution he spends in the guild shop; a science
// level 50 guild points; a guild level the
// experience of the level table; three dice rolls and two
// dinners a day; the leader's notice, emblem and new name cost nothing. A
// dinner filled by a join ends, and pays its guests its kind's gold, which
// the next dinner state asked for the dinner screen names once.
// No transport sails: its lists answer empty.

#include <algorithm>
#include <string>

#include "BattleReport.h"
#include "GuildRows.h"
#include "StateKit.h"
#include "WorldParts.h"
#include "battle.pb.h"
#include "social.pb.h"

namespace kh::devserver::world {

namespace {

using nlohmann::json;

constexpr int kDiceRolls = 3;
constexpr int kDinners = 2;
constexpr int kSciencePoints = 50;
constexpr int kGuildMailTemplate = 108;  // the mail template of a guild mail

json guildMember(const std::string& uid, const std::string& name, int level, int pos, int power, int contribute) {
    return {{"uid", uid}, {"name", name}, {"level", level}, {"pos", pos}, {"power", power},
            {"totalcontribute", contribute}, {"online", pos == 0}};
}

json guildApplicant(const std::string& uid, const std::string& name, int level, int power) {
    return {{"uid", uid}, {"name", name}, {"level", level}, {"power", power}};
}

json guildEntry(const std::string& id, int index, const std::string& name, int level, int verify, json members,
                json applicants, int exp, int point) {
    return {{"id", id},
            {"index", index},
            {"name", name},
            {"annoucement", name + " welcomes every captain"},
            {"notify", "Donate every day and roll the dice"},
            {"level", level},
            {"medal", index},
            {"camp", 1},
            {"verify", verify},
            {"members", std::move(members)},
            {"applicants", std::move(applicants)},
            {"exp", exp},
            {"point", point},
            {"science", json::array({1, 0, 2, 0})},
            // A guild's coffers: the construction and the gold and gems its members gave.
            {"coffers", {{"construction", 0}, {"gold", 0LL}, {"cash", 0}}}};
}

// ---- the state

json& guildState(Exchange& ex) { return ex.state()["guild"]; }

json* findGuild(Exchange& ex, const std::string& id) {
    for (auto& g : guildState(ex)["directory"])
        if (g.value("id", "") == id) return &g;
    return nullptr;
}

// The player's guild, or nullptr.
json* ownGuild(Exchange& ex) {
    const std::string id = guildState(ex).value("joined", "");
    return id.empty() ? nullptr : findGuild(ex, id);
}

json* ownMember(Exchange& ex, json& guild) {
    for (auto& m : guild["members"])
        if (m.value("uid", "") == ex.uid()) return &m;
    return nullptr;
}

int ownPos(Exchange& ex) {
    json* g = ownGuild(ex);
    json* m = g ? ownMember(ex, *g) : nullptr;
    return m ? m->value("pos", 2) : -1;
}

std::string playerName(Exchange& ex) {
    const auto& p = ex.state()["player"];
    return p.is_object() && p.contains("name") && p["name"].is_string() ? p["name"].get<std::string>() : "Commander";
}

// The commander's figures: spent here, read back by the login record.
long long playerGold(Exchange& ex) { return stateInt(ex.state(), "/player/gold", 1250000); }
long long playerCash(Exchange& ex) { return stateInt(ex.state(), "/player/cash", 880); }
void setPlayerGold(Exchange& ex, long long v) { ex.state()["player"]["gold"] = std::to_string(v); }

void joinGuild(Exchange& ex, json& guild, int pos) {
    guild["members"].push_back(guildMember(ex.uid(), playerName(ex), static_cast<int>(stateInt(ex.state(), "/player/level", 12)),
                                           pos, static_cast<int>(playerFigure(ex.state(), "power")), 0));
    guildState(ex)["joined"] = guild.value("id", "");
    guildState(ex)["applied"] = json::array();
    // The commander's record says so too: a record pushed later keeps the membership.
    ex.state()["player"]["haveGuild"] = true;
}

void leaveGuild(Exchange& ex, json& guild) {
    auto& members = guild["members"];
    for (auto it = members.begin(); it != members.end(); ++it)
        if (it->value("uid", "") == ex.uid()) {
            members.erase(it);
            break;
        }
    guildState(ex)["joined"] = "";
    guildState(ex)["quittime"] = ex.now();
    ex.state()["player"]["haveGuild"] = false;
}

// ---- the records

void fillGuildData(const json& g, msg::GuildData& d) {
    d.set_index(g.value("index", 0));
    d.set_id(g.value("id", ""));
    d.set_name(g.value("name", ""));
    d.set_annoucement(g.value("annoucement", ""));
    d.set_level(g.value("level", 1));
    d.set_membercount(static_cast<int>(g["members"].size()));
    d.set_medal(g.value("medal", 1));
    d.set_camp(g.value("camp", 1));
}

void fillMember(const json& m, msg::GuildMemberData& d) {
    d.set_uid(m.value("uid", ""));
    d.set_name(m.value("name", ""));
    d.set_level(m.value("level", 1));
    d.set_pos(m.value("pos", 2));
    d.set_power(m.value("power", 0));
    d.set_totalcontribute(m.value("totalcontribute", 0));
    d.set_contribute(m.value("contribute", 0));
    d.set_online(m.value("online", false));
    d.set_face(101);
}

msg::DseGuildData guildRecord(Exchange& ex) {
    msg::DseGuildData r;
    json* g = ownGuild(ex);
    if (!g) {
        r.set_id("");
        return r;
    }
    r.set_id(g->value("id", ""));
    r.set_name(g->value("name", ""));
    r.set_medal(g->value("medal", 1));
    r.set_level(g->value("level", 1));
    r.set_declaration(g->value("annoucement", ""));
    r.set_notify(g->value("notify", ""));
    r.set_pos(ownPos(ex));
    r.set_membercount(static_cast<int>((*g)["members"].size()));
    r.set_donatetimes(static_cast<int>(jsonInt(donationsToday(ex).value("times", json(0)))));
    r.set_verifyoption(g->value("verify", 0));
    r.set_activepoint(g->value("exp", 0));
    r.set_guildpoint(g->value("point", 0));
    r.set_dismisstime(static_cast<int>(g->value("dismisstime", 0LL)));
    r.set_dismisstype(g->value("dismisstype", 0));
    return r;
}

template <class M>
void replyRes(Exchange& ex, int res) {
    M r;
    r.set_res(res);
    ex.reply(r);
}

// ---- membership

void onGuildList(const msg::DceGuildList& q, Exchange& ex) {
    msg::DseGuildList r;
    r.set_page(q.page());
    r.set_quittime(static_cast<int>(stateInt(ex.state(), "/guild/quittime")));
    const auto& applied = guildState(ex)["applied"];
    auto* list = r.mutable_guildlist();
    if (q.page() <= 1)
        for (const auto& g : guildState(ex)["directory"]) {
            const bool isApplied = std::find(applied.begin(), applied.end(), g.value("id", "")) != applied.end();
            fillGuildData(g, *(isApplied ? r.mutable_applylist()->add_guildlist() : list->add_guildlist()));
        }
    ex.reply(r);
}

void onSearch(const msg::DceSearchGuild& q, Exchange& ex) {
    msg::DseSearchGuild r;
    if (json* g = findGuild(ex, q.id())) {
        fillGuildData(*g, *r.mutable_data());
        r.set_camp(g->value("camp", 1));
    } else {
        r.mutable_data()->set_id("0");
    }
    ex.reply(r);
}

void onCreate(const msg::DceCreateGuild& q, Exchange& ex) {
    if (ownGuild(ex)) return replyRes<msg::DseCreateGuild>(ex, 1);
    if (q.name().find_first_not_of(" \t") == std::string::npos) return replyRes<msg::DseCreateGuild>(ex, 4);
    for (const auto& g : guildState(ex)["directory"])
        if (g.value("name", "") == q.name()) return replyRes<msg::DseCreateGuild>(ex, 4);
    auto& dir = guildState(ex)["directory"];
    const int index = static_cast<int>(dir.size()) + 1;
    json g = guildEntry(std::to_string(7100 + index), index, q.name(), 1, 0, json::array(), json::array(), 0, 0);
    g["medal"] = q.medal();
    g["science"] = json::array({0, 0, 0, 0});
    dir.push_back(g);
    joinGuild(ex, dir.back(), 0);
    replyRes<msg::DseCreateGuild>(ex, 0);
}

void onApply(const msg::DceGuildApply& q, Exchange& ex) {
    msg::DseGuildApply r;
    r.set_uid(q.uid());
    json* g = findGuild(ex, q.uid());
    auto& applied = guildState(ex)["applied"];
    if (ownGuild(ex)) r.set_res(3);
    else if (!g) r.set_res(4);
    else if (std::find(applied.begin(), applied.end(), q.uid()) != applied.end()) r.set_res(5);
    else if (g->value("verify", 0) == 0) {
        joinGuild(ex, *g, 2);
        r.set_res(0);
        r.set_isverified(true);
    } else {
        applied.push_back(q.uid());
        r.set_res(0);
        r.set_isverified(false);
    }
    ex.reply(r);
}

void onCancelApply(const msg::DceGuildCancelApply& q, Exchange& ex) {
    msg::DseGuildCancelApply r;
    r.set_uid(q.uid());
    auto& applied = guildState(ex)["applied"];
    auto it = std::find(applied.begin(), applied.end(), q.uid());
    r.set_res(it == applied.end() ? 1 : 0);
    if (it != applied.end()) applied.erase(it);
    ex.reply(r);
}

void onMemberList(const msg::DceGuildMemberList& q, Exchange& ex) {
    msg::DseGuildMemberList r;
    r.set_page(q.page());
    if (json* g = ownGuild(ex))
        for (const auto& m : (*g)["members"]) fillMember(m, *r.add_memberlist());
    ex.reply(r);
}

void onApplyList(const msg::DceGuildApplyList& q, Exchange& ex) {
    msg::DseGuildApplyList r;
    r.set_page(q.page());
    if (json* g = ownGuild(ex))
        for (const auto& a : (*g)["applicants"]) {
            auto* d = r.add_applylist();
            d->set_uid(a.value("uid", ""));
            d->set_name(a.value("name", ""));
            d->set_level(a.value("level", 1));
            d->set_power(a.value("power", 0));
        }
    ex.reply(r);
}

void onApproval(const msg::DceGuildApproval& q, Exchange& ex) {
    msg::DseGuildApproval r;
    r.set_type(q.type());
    json* g = ownGuild(ex);
    const int pos = ownPos(ex);
    if (!g) r.set_res(1);
    else if (pos != 0 && pos != 1) r.set_res(6);
    else {
        auto& applicants = (*g)["applicants"];
        if (q.type() == 2) {
            applicants = json::array();
            r.set_res(0);
        } else {
            auto it = std::find_if(applicants.begin(), applicants.end(),
                                   [&](const json& a) { return a.value("uid", "") == q.uid(); });
            if (it == applicants.end()) r.set_res(3);
            else {
                if (q.type() == 0)
                    (*g)["members"].push_back(guildMember(it->value("uid", ""), it->value("name", ""),
                                                          it->value("level", 1), 2, it->value("power", 0), 0));
                applicants.erase(it);
                r.set_res(0);
            }
        }
    }
    ex.reply(r);
}

// ---- management

void settleDismissal(Exchange& ex);

void onGuildData(const msg::DceGuildData&, Exchange& ex) {
    settleDismissal(ex);
    ex.reply(guildRecord(ex));
}

void onExpel(const msg::DceGuildExpel& q, Exchange& ex) {
    json* g = ownGuild(ex);
    const int pos = ownPos(ex);
    if (!g || (pos != 0 && pos != 1) || q.uid() == ex.uid()) return replyRes<msg::DseGuildExpel>(ex, 6);
    auto& members = (*g)["members"];
    auto it = std::find_if(members.begin(), members.end(), [&](const json& m) { return m.value("uid", "") == q.uid(); });
    if (it == members.end()) return replyRes<msg::DseGuildExpel>(ex, 3);
    if (it->value("pos", 2) == 0) return replyRes<msg::DseGuildExpel>(ex, 7);
    members.erase(it);
    replyRes<msg::DseGuildExpel>(ex, 0);
}

void onQuit(const msg::DceGuildQuit&, Exchange& ex) {
    json* g = ownGuild(ex);
    if (!g) return replyRes<msg::DseGuildQuit>(ex, 1);
    // The leader hands over or dismisses; leaving is for the others.
    if (ownPos(ex) == 0) return replyRes<msg::DseGuildQuit>(ex, 2);
    leaveGuild(ex, *g);
    replyRes<msg::DseGuildQuit>(ex, 0);
}

// A dismissal takes effect a day after the leader asks for it; until then the guild stands
// and the leader may withdraw it.
constexpr long long kDismissDelay = 24 * 3600;

void onDismiss(const msg::DceGuildDismiss&, Exchange& ex) {
    json* g = ownGuild(ex);
    if (!g || ownPos(ex) != 0) return replyRes<msg::DseGuildDismiss>(ex, 1);
    if (g->value("dismisstime", 0LL) != 0) return replyRes<msg::DseGuildDismiss>(ex, 2);
    (*g)["dismisstime"] = ex.now() + kDismissDelay;
    (*g)["dismisstype"] = 1;
    replyRes<msg::DseGuildDismiss>(ex, 0);
}

// A dismissal whose time has come: the guild leaves the directory and the player the guild.
void settleDismissal(Exchange& ex) {
    json* g = ownGuild(ex);
    const long long at = g ? g->value("dismisstime", 0LL) : 0;
    if (at == 0 || ex.now() < at) return;
    const std::string id = g->value("id", "");
    leaveGuild(ex, *g);
    auto& dir = guildState(ex)["directory"];
    for (auto it = dir.begin(); it != dir.end(); ++it)
        if (it->value("id", "") == id) {
            dir.erase(it);
            break;
        }
}

void onVerify(const msg::DceSetVerifyOptions& q, Exchange& ex) {
    json* g = ownGuild(ex);
    const int pos = ownPos(ex);
    if (!g || (pos != 0 && pos != 1)) return replyRes<msg::DseSetVerifyOptions>(ex, 1);
    (*g)["verify"] = q.option();
    replyRes<msg::DseSetVerifyOptions>(ex, 0);
}

json* guildMemberOf(json& guild, const std::string& uid) {
    for (auto& m : guild["members"])
        if (m.value("uid", "") == uid) return &m;
    return nullptr;
}

// The leader's appointments: one deputy at a time (code 4 when there is one).
void onSetDeputy(const msg::DceGuildSetDeputy& q, Exchange& ex) {
    json* g = ownGuild(ex);
    json* m = g ? guildMemberOf(*g, q.uid()) : nullptr;
    if (!g || ownPos(ex) != 0 || !m || q.uid() == ex.uid()) return replyRes<msg::DseGuildSetDeputy>(ex, 1);
    for (const auto& other : (*g)["members"])
        if (other.value("pos", 2) == 1) return replyRes<msg::DseGuildSetDeputy>(ex, 4);
    (*m)["pos"] = 1;
    replyRes<msg::DseGuildSetDeputy>(ex, 0);
}

void onFireDeputy(const msg::DceGuildFireDeputy& q, Exchange& ex) {
    json* g = ownGuild(ex);
    json* m = g ? guildMemberOf(*g, q.uid()) : nullptr;
    if (!g || ownPos(ex) != 0 || !m || m->value("pos", 2) != 1) return replyRes<msg::DseGuildFireDeputy>(ex, 1);
    (*m)["pos"] = 2;
    replyRes<msg::DseGuildFireDeputy>(ex, 0);
}

// The leader hands the guild over and becomes an ordinary member.
void onDemise(const msg::DceGuildDemise& q, Exchange& ex) {
    json* g = ownGuild(ex);
    json* m = g ? guildMemberOf(*g, q.uid()) : nullptr;
    if (!g || ownPos(ex) != 0 || !m || q.uid() == ex.uid()) return replyRes<msg::DseGuildDemise>(ex, 1);
    (*m)["pos"] = 0;
    if (json* self = ownMember(ex, *g)) (*self)["pos"] = 2;
    replyRes<msg::DseGuildDemise>(ex, 0);
}

// A level for the experience of the level table's next row; only the leader (code 6).
void onUpgrade(const msg::DceGuildUpgrade&, Exchange& ex) {
    static const int kNextExp[] = {0, 1000, 3000, 6000, 10000};  // by the level reached
    json* g = ownGuild(ex);
    if (!g) return replyRes<msg::DseGuildUpgrade>(ex, 1);
    if (ownPos(ex) != 0) return replyRes<msg::DseGuildUpgrade>(ex, 6);
    const int level = g->value("level", 1);
    if (level >= 5) return replyRes<msg::DseGuildUpgrade>(ex, 5);
    if (g->value("exp", 0) < kNextExp[level]) return replyRes<msg::DseGuildUpgrade>(ex, 4);
    (*g)["level"] = level + 1;
    replyRes<msg::DseGuildUpgrade>(ex, 0);
}

bool guildOfficer(Exchange& ex) { return ownPos(ex) == 0 || ownPos(ex) == 1; }

// The leader's settings. The notice: 1 no guild, 2 not the leader, 3 empty,
// 4 longer than kNoticeChars. The emblem: 1 no guild or not the leader, 2 not
// one of the kEmblems. The name: 1 empty or longer than kNameChars, 2 not the
// leader, 3 another guild's name. No cost.
constexpr std::size_t kNoticeChars = 60;
constexpr std::size_t kNameChars = 12;
constexpr int kEmblems = 8;

std::size_t guildTextChars(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void onNotify(const msg::DceModifyNotify& q, Exchange& ex) {
    json* g = ownGuild(ex);
    if (!g) return replyRes<msg::DseModifyNotify>(ex, 1);
    if (ownPos(ex) != 0) return replyRes<msg::DseModifyNotify>(ex, 2);
    if (q.notify().empty()) return replyRes<msg::DseModifyNotify>(ex, 3);
    if (guildTextChars(q.notify()) > kNoticeChars) return replyRes<msg::DseModifyNotify>(ex, 4);
    (*g)["notify"] = q.notify();
    replyRes<msg::DseModifyNotify>(ex, 0);
}

void onDeclaration(const msg::DceModifyDeclaration& q, Exchange& ex) {
    json* g = ownGuild(ex);
    if (!g || !guildOfficer(ex)) return replyRes<msg::DseModifyDeclaration>(ex, 1);
    (*g)["annoucement"] = q.delcartion();
    replyRes<msg::DseModifyDeclaration>(ex, 0);
}

void onMedal(const msg::DceGuildSetMedal& q, Exchange& ex) {
    json* g = ownGuild(ex);
    if (!g || ownPos(ex) != 0) return replyRes<msg::DseGuildSetMedal>(ex, 1);
    if (q.id() < 1 || q.id() > kEmblems) return replyRes<msg::DseGuildSetMedal>(ex, 2);
    (*g)["medal"] = q.id();
    replyRes<msg::DseGuildSetMedal>(ex, 0);
}

void onRename(const msg::DceRenameGuild& q, Exchange& ex) {
    json* g = ownGuild(ex);
    if (!g) return replyRes<msg::DseRenameGuild>(ex, 2);
    if (q.name().empty() || guildTextChars(q.name()) > kNameChars) return replyRes<msg::DseRenameGuild>(ex, 1);
    if (ownPos(ex) != 0) return replyRes<msg::DseRenameGuild>(ex, 2);
    for (const auto& other : guildState(ex)["directory"])
        if (&other != g && other.value("name", "") == q.name()) return replyRes<msg::DseRenameGuild>(ex, 3);
    (*g)["name"] = q.name();
    replyRes<msg::DseRenameGuild>(ex, 0);
}

// An officer's mail to the members: kept with the mails sent, its guild
// named, and, the sender being a member, in the sender's own mailbox as a
// guild mail (sender's id, name, the text, the sender's position).
void onGuildMail(const msg::DceGuildMail& q, Exchange& ex) {
    msg::DseGuildMail r;
    json* g = ownGuild(ex);
    if (!g || !guildOfficer(ex)) r.set_result(1);
    else r.set_result(q.text().size() > 200 ? 2 : 0);
    if (r.result() == 0) {
        auto& sent = ex.state()["mail"]["sent"];
        if (!sent.is_array()) sent = json::array();
        sent.push_back({{"guild", g->value("id", "")}, {"text", q.text()}});
    }
    ex.reply(r);
    if (r.result() != 0) return;
    const json* me = ownMember(ex, *g);
    deliverMail(ex, kGuildMailTemplate,
                {ex.uid(), me ? me->value("name", "") : "", q.text(), std::to_string(me ? me->value("pos", 0) : 0)});
}

}  // namespace

// The day's donations: the contribution given ("points") and their number ("times").
json& donationsToday(Exchange& ex) {
    json& today = guildState(ex)["donatedToday"];
    startDay(today, ex, {"points", "times"});
    return today;
}

bool inGuild(Exchange& ex) { return ownGuild(ex) != nullptr; }

long long guildContribution(Exchange& ex) {
    json* g = ownGuild(ex);
    json* m = g ? ownMember(ex, *g) : nullptr;
    return m ? m->value("contribute", 0LL) : 0;
}

void spendGuildContribution(Exchange& ex, long long points) {
    json* g = ownGuild(ex);
    if (json* m = g ? ownMember(ex, *g) : nullptr) (*m)["contribute"] = m->value("contribute", 0LL) - points;
}

long long donatedToday(Exchange& ex) { return jsonInt(donationsToday(ex).value("points", json(0))); }

namespace {

// The donation kinds of the donation table: cost (gold or gems) and the guild's gains.
struct GuildDonation {
    bool gems;
    long long cost;
    int exp, point;
};

void onDonate(const msg::DceGuildDonate& q, Exchange& ex) {
    static const GuildDonation kinds[] = {{false, 10000, 10, 10}, {true, 20, 30, 30}, {true, 100, 120, 120}};
    json* g = ownGuild(ex);
    if (!g) return replyRes<msg::DseGuildDonate>(ex, 1);
    if (q.type() < 1 || q.type() > 3) return replyRes<msg::DseGuildDonate>(ex, 7);
    const auto& kind = kinds[q.type() - 1];
    const long long have = kind.gems ? playerCash(ex) : playerGold(ex);
    if (have < kind.cost) return replyRes<msg::DseGuildDonate>(ex, kind.gems ? 6 : 5);
    if (kind.gems) spendGems(ex, kind.cost);
    else setPlayerGold(ex, have - kind.cost);
    (*g)["exp"] = g->value("exp", 0) + kind.exp;
    (*g)["point"] = g->value("point", 0) + kind.point;
    // The day's donation figures start again each server day.
    json& today = donationsToday(ex);
    today["points"] = jsonInt(today.value("points", json(0))) + kind.point;
    today["times"] = jsonInt(today.value("times", json(0))) + 1;
    if (json* m = ownMember(ex, *g)) {
        (*m)["totalcontribute"] = m->value("totalcontribute", 0) + kind.point;
        (*m)["contribute"] = m->value("contribute", 0) + kind.point;
    }
    // The commander's record with what the donation took, before the answer.
    pushPlayer(ex);
    replyRes<msg::DseGuildDonate>(ex, 0);
}

// ---- science

void onScienceList(const msg::DceGuildScienceList&, Exchange& ex) {
    msg::DseGuildScienceList r;
    r.set_res(0);
    if (json* g = ownGuild(ex))
        for (const auto& level : (*g)["science"]) r.add_levels(level.get<int>());
    ex.reply(r);
}

void onUpgradeScience(const msg::DceUpgradeGuildScience& q, Exchange& ex) {
    msg::DseUpgradeGuildScience r;
    r.set_id(q.id());
    json* g = ownGuild(ex);
    auto* science = g ? &(*g)["science"] : nullptr;
    if (!g) r.set_res(1);
    else if (q.id() < 1 || q.id() > static_cast<int>(science->size())) r.set_res(2);
    else if (g->value("point", 0) < kSciencePoints) r.set_res(3);
    else {
        (*g)["point"] = g->value("point", 0) - kSciencePoints;
        (*science)[static_cast<std::size_t>(q.id() - 1)] = (*science)[static_cast<std::size_t>(q.id() - 1)].get<int>() + 1;
        r.set_res(0);
    }
    ex.reply(r);
}

// ---- dice, dinner, coffers, boss

void onRoller(const msg::DceGuildRoller& q, Exchange& ex) {
    msg::DseGuildRoller r;
    r.set_eventtype(q.eventtype());
    auto& dice = guildState(ex)["dice"];
    if (!ownGuild(ex)) r.set_res(3);
    else if (q.eventtype() == 2 && dice.value("usetimes", 0) >= kDiceRolls) r.set_res(1);
    else {
        if (q.eventtype() == 2) {
            const int n = dice.value("usetimes", 0) + 1;
            const int roll[] = {n % 6 + 1, (n + 2) % 6 + 1, (n + 4) % 6 + 1};
            dice["usetimes"] = n;
            dice["weekpoint"] = dice.value("weekpoint", 0) + roll[0] + roll[1] + roll[2];
            dice["roll"] = json::array({roll[0], roll[1], roll[2]});
        }
        r.set_res(0);
    }
    r.set_weekpoint(dice.value("weekpoint", 0));
    r.set_usetimes(dice.value("usetimes", 0));
    r.set_rank(1);
    if (dice.contains("roll"))
        for (const auto& n : dice["roll"]) r.add_rollnum(n.get<int>());
    ex.reply(r);
}

void onRollerRank(const msg::DceGuildRollerRank&, Exchange& ex) {
    msg::DseGuildRollerRank r;
    auto* p = r.mutable_ranklist()->add_list();
    p->set_uid(ex.uid());
    p->set_name(playerName(ex));
    p->set_rank(1);
    p->set_score(static_cast<int>(stateInt(ex.state(), "/guild/dice/weekpoint")));
    ex.reply(r);
}

void onDinnerOpen(const msg::DceGuildDinnerOpen& q, Exchange& ex) {
    msg::DseGuildDinnerOpen r;
    r.set_ifsendaward(q.ifsendaward());
    if (!ownGuild(ex)) r.set_res(1);
    else {
        r.set_res(0);
        auto& dinner = guildState(ex)["dinner"];
        // The reward of a dinner that ended, told once, on the dinner screen's state.
        if (q.ifsendaward() == 2 && dinner.value("award", 0LL) > 0) {
            r.set_ifaward(static_cast<int>(dinner.value("award", 0LL)));
            dinner.erase("award");
        }
        r.set_usetimes(dinner.value("usetimes", 0));
        if (dinner.contains("dinners"))
            for (const auto& d : dinner["dinners"]) {
                auto* i = r.add_dinfo();
                i->set_dinnerid(d.value("id", ""));
                i->set_dinnertype(d.value("type", 1));
                i->set_uid(ex.uid());
                i->set_name(playerName(ex));
                i->set_num(d.value("num", 1));
                // The guests of the dinner the commander is at, its host among them.
                if (d.value("id", "") == dinner.value("at", "") && d.contains("guests")) {
                    r.set_openuid(ex.uid());
                    for (const auto& g : d["guests"]) {
                        auto* p = r.add_pinfo();
                        p->set_uid(g.value("uid", ""));
                        p->set_name(g.value("name", ""));
                        p->set_level(g.value("level", 1));
                    }
                }
            }
    }
    ex.reply(r);
}

json dinnerGuest(Exchange& ex) {
    return {{"uid", ex.uid()}, {"name", playerName(ex)}, {"level", static_cast<int>(stateInt(ex.state(), "/player/level", 12))}};
}

void onDinner(const msg::DceGuildDinner& q, Exchange& ex) {
    msg::DseGuildDinner r;
    r.set_eventtype(q.eventtype());
    r.set_type(q.type());
    auto& dinner = guildState(ex)["dinner"];
    if (!ownGuild(ex)) r.set_res(1);
    else if (dinner.value("usetimes", 0) >= kDinners) r.set_res(3);
    else if (q.eventtype() == 2) {
        // Joining a laid dinner: one guest more, one of the day's dinners used.
        r.set_dinnerid(q.dinnerid());
        json* laid = nullptr;
        if (dinner.contains("dinners"))
            for (auto& d : dinner["dinners"])
                if (d.value("id", "") == q.dinnerid()) laid = &d;
        bool seated = false;
        if (laid && laid->contains("guests"))
            for (const auto& g : (*laid)["guests"]) seated = seated || g.value("uid", "") == ex.uid();
        // A guest already at the table is there: joining again takes no seat
        // and none of the day's dinners.
        if (laid && !seated) {
            (*laid)["num"] = laid->value("num", 1) + 1;
            dinner["usetimes"] = dinner.value("usetimes", 0) + 1;
            (*laid)["guests"].push_back(dinnerGuest(ex));
            dinner["at"] = q.dinnerid();
        }
        r.set_res(laid ? 0 : 4);  // 4: that dinner is over
        if (seated) return ex.reply(r);
        const DinnerKind* kind = nullptr;
        for (const auto& k : kDinnerKinds)
            if (laid && k.id == laid->value("type", 1)) kind = &k;
        if (kind != nullptr && laid->value("num", 1) >= kind->count) {
            // Full: the dinner ends and pays its guests.
            const std::string id = q.dinnerid();
            auto& dinners = dinner["dinners"];
            dinners.erase(std::remove_if(dinners.begin(), dinners.end(), [&id](const json& d) { return d.value("id", "") == id; }),
                          dinners.end());
            dinner["at"] = "";
            dinner["award"] = dinner.value("award", 0LL) + kind->gold;
            setPlayerGold(ex, playerGold(ex) + kind->gold);
            ex.reply(r);
            return pushPlayer(ex);
        }
    } else {
        const int n = dinner.value("usetimes", 0) + 1;
        dinner["usetimes"] = n;
        dinner["dinners"].push_back({{"id", "d" + std::to_string(n)}, {"type", q.type()}, {"guests", json::array({dinnerGuest(ex)})}});
        dinner["at"] = "d" + std::to_string(n);
        r.set_dinnerid("d" + std::to_string(n));
        r.set_res(0);
    }
    ex.reply(r);
}

// The coffers of the commander's guild (none out of a guild).
json& cofferOf(Exchange& ex) {
    static json none;
    none = json::object();
    json* g = ownGuild(ex);
    return g ? (*g)["coffers"] : none;
}

void onCoffers(const msg::DceGuildCoffersData&, Exchange& ex) {
    msg::DseGuildCoffersData r;
    const auto& c = cofferOf(ex);
    json* g = ownGuild(ex);
    r.set_guildlevel(g ? g->value("level", 1) : 0);
    r.set_construction(c.value("construction", 0));
    r.set_getsalary(guildState(ex)["coffers"].value("salary", false));
    r.set_myrank(1);
    r.set_cash(c.value("cash", 0));
    r.set_gold(std::to_string(c.value("gold", 0LL)));
    r.set_costcash(20);
    r.set_costgold(10000);
    ex.reply(r);
}

void onCoffersDonate(const msg::DceGuildCoffersDonate& q, Exchange& ex) {
    msg::DseGuildCoffersDonate r;
    r.set_donatetype(q.donatetype());
    auto& c = cofferOf(ex);
    const bool gems = q.donatetype() == 2;
    const long long cost = gems ? 20 : 10000;
    if (!ownGuild(ex)) r.set_result(3);
    else if ((gems ? playerCash(ex) : playerGold(ex)) < cost) r.set_result(gems ? 2 : 1);
    else {
        if (gems) {
            spendGems(ex, cost);
            c["cash"] = c.value("cash", 0) + cost;
        } else {
            setPlayerGold(ex, playerGold(ex) - cost);
            c["gold"] = c.value("gold", 0LL) + cost;
        }
        c["construction"] = c.value("construction", 0) + 10;
        r.set_result(0);
    }
    ex.reply(r);
}

void onSalary(const msg::DceGuildSalary&, Exchange& ex) {
    msg::DseGuildSalary r;
    auto& c = guildState(ex)["coffers"];
    if (!ownGuild(ex)) r.set_result(2);
    else if (c.value("salary", false)) r.set_result(1);
    else {
        c["salary"] = true;
        setPlayerGold(ex, playerGold(ex) + 5000);
        r.set_result(0);
    }
    ex.reply(r);
}

// The guild boss: state["guild"]["boss"] holds the boss running (0 none),
// its hit points, the player's attacks and damage and the times opened. A
// boss has 100000 hit points a level of its id; an attack deals 12000; the
// blow that kills it pushes the kill notice and leaves no boss running.
constexpr long long kBossHitPointsPerId = 100000;
constexpr long long kBossDamagePerAttack = 12000;
constexpr int kBossBattleType = kBattleGuildBoss;
// The boss fights as the strongest ship of the NPC table.
constexpr int kBossFlagship = 9002;

json& bossState(Exchange& ex) {
    json& b = guildState(ex)["boss"];
    if (!b.is_object()) b = {{"id", 0}, {"hp", 0}, {"total", 0}, {"acktimes", 0}, {"damage", 0}, {"opened", 0}};
    return b;
}

msg::GuildBossInfo bossInfo(const json& b) {
    msg::GuildBossInfo i;
    i.set_bosstype(b.value("id", 0));
    i.set_bossack(500);
    i.set_bosstotalblood(std::to_string(b.value("total", 0LL)));
    i.set_bosscurrentblood(std::to_string(b.value("hp", 0LL)));
    i.set_bossweak(0);
    i.set_acktimes(b.value("acktimes", 0));
    return i;
}

void onBossEnter(const msg::DceGuildBossEnter&, Exchange& ex) {
    msg::DseGuildBossEnter r;
    if (!ownGuild(ex)) {
        r.set_res(1);
        r.set_bosstype(-1);
    } else {
        const json& b = bossState(ex);
        r.set_res(0);
        r.set_bosstype(b.value("id", 0));
        r.set_iscommander(ownPos(ex) == 0 || ownPos(ex) == 1 ? 1 : 0);
        r.set_opendnum(b.value("opened", 0));
        if (b.value("id", 0) > 0) *r.mutable_guildbossinfo() = bossInfo(b);
    }
    ex.reply(r);
}

// Opening: 1 no guild, 3 not a commander, 4 a boss is running already.
void onBossOpen(const msg::DceGuildBossOpen& q, Exchange& ex) {
    msg::DseGuildBossOpen r;
    const int pos = ownPos(ex);
    json& b = bossState(ex);
    if (!ownGuild(ex)) r.set_res(1);
    else if (pos != 0 && pos != 1) r.set_res(3);
    else if (b.value("id", 0) > 0) r.set_res(4);
    else if (q.bosstype() <= 0) r.set_res(2);
    else {
        const long long total = kBossHitPointsPerId * q.bosstype();
        b["id"] = q.bosstype();
        b["hp"] = total;
        b["total"] = total;
        b["acktimes"] = 0;
        b["damage"] = 0;
        b["opened"] = b.value("opened", 0) + 1;
        r.set_res(0);
        *r.mutable_guildbossinfo() = bossInfo(b);
    }
    ex.reply(r);
}

void onBossRank(const msg::DceGuildBossRank&, Exchange& ex) {
    msg::DseGuildBossRank r;
    const json& b = bossState(ex);
    const long long damage = b.value("damage", 0LL);
    r.set_damagescore(std::to_string(damage));
    r.set_rank(damage > 0 ? 1 : 0);
    auto* list = r.mutable_ranklist();
    if (damage > 0) {
        auto* e = list->add_list();
        e->set_uid(ex.uid());
        e->set_name(playerName(ex));
        e->set_rank(1);
        e->set_dmg(std::to_string(damage));
    }
    ex.reply(r);
}

// The guild gift: bought with guild points (type 1: 100, type 2: 300).
void onBuyGift(const msg::DceGuildBuyGift& q, Exchange& ex) {
    msg::DseGuildBuyGift r;
    json* g = ownGuild(ex);
    const int price = q.type() == 1 ? 100 : q.type() == 2 ? 300 : 0;
    if (!g) r.set_res(1);
    else if (price == 0) r.set_res(2);
    else if ((*g).value("point", 0) < price) r.set_res(3);
    else {
        (*g)["point"] = (*g).value("point", 0) - price;
        r.set_res(0);
    }
    ex.reply(r);
}

// The leader withdraws a pending dismissal (2: none is pending).
void onDismissCancel(const msg::DceGuildDismissCancel&, Exchange& ex) {
    msg::DseGuildDismissCancel r;
    json* g = ownGuild(ex);
    if (!g || ownPos(ex) != 0) r.set_res(1);
    else if (g->value("dismisstime", 0LL) == 0) r.set_res(2);
    else {
        g->erase("dismisstime");
        g->erase("dismisstype");
        r.set_res(0);
    }
    ex.reply(r);
}

// An invitation goes to a player who is in no guild of the directory.
void onInvite(const msg::DceGuildInvite& q, Exchange& ex) {
    msg::DseGuildInvite r;
    const int pos = ownPos(ex);
    bool member = false;
    for (auto& guild : guildState(ex)["directory"])
        if (guildMemberOf(guild, q.uid())) member = true;
    if (pos < 0) r.set_res(1);
    else if (pos != 0 && pos != 1) r.set_res(2);
    else if (q.uid().empty() || q.uid() == ex.uid() || member) r.set_res(3);
    else {
        auto& invited = guildState(ex)["invited"];
        if (!invited.is_array()) invited = json::array();
        invited.push_back(q.uid());
        r.set_res(0);
    }
    ex.reply(r);
}

// The player's own applications: the guilds of the directory applied to.
void onOwnApplications(const msg::DceApplyList&, Exchange& ex) {
    msg::DseApplyList r;
    r.mutable_guildlist();
    for (const auto& id : guildState(ex)["applied"])
        if (id.is_string())
            if (json* g = findGuild(ex, id.get<std::string>())) fillGuildData(*g, *r.mutable_guildlist()->add_guildlist());
    ex.reply(r);
}

}  // namespace

void addGuildWorld(json& world) {
    json directory = json::array();
    directory.push_back(guildEntry("7001", 1, "Iron Tide", 3, 0,
                                   json::array({guildMember("40001", "Tidewatch", 30, 0, 42000, 900),
                                                guildMember("40002", "Harbourmaster", 25, 1, 31000, 450),
                                                guildMember("40003", "Deckhand", 14, 2, 9000, 60)}),
                                   json::array({guildApplicant("40011", "Newcomer", 11, 6000)}), 1200, 300));
    directory.push_back(guildEntry("7002", 2, "Northern Star", 2, 1,
                                   json::array({guildMember("40021", "Polaris", 28, 0, 38000, 700)}), json::array(),
                                   600, 120));
    directory.push_back(guildEntry("7003", 3, "Grey Wolves", 1, 1,
                                   json::array({guildMember("40031", "Lone Wolf", 19, 0, 17000, 80)}), json::array(), 0,
                                   10));
    world["state"]["guild"] = {{"directory", std::move(directory)},
                               {"applied", json::array()},
                               {"joined", ""},
                               {"quittime", 0},
                               {"donatedToday", {{"points", 300}}},
                               {"dice", {{"usetimes", 0}, {"weekpoint", 0}}},
                               {"dinner", {{"usetimes", 0}, {"dinners", json::array()}}},
                               // The day's salary taken (the commander's own, in whichever guild).
                               {"coffers", {{"salary", false}}}};
    // Iron Tide's coffers, filled over its members' weeks; the others' and a
    // guild the commander founds start empty.
    world["state"]["guild"]["directory"][0]["coffers"] = {{"construction", 500}, {"gold", 2000000LL}, {"cash", 300}};
}

// A boss battle: 21 without a guild, 20 with no boss running; else the
// line-up against the boss's flagship, then the damage, won or lost.
void guildBossBattle(Exchange& ex) {
    json& b = bossState(ex);
    const int refusal = !ownGuild(ex) ? 21 : b.value("id", 0) <= 0 ? 20 : 0;
    if (refusal != 0) {
        msg::DseBattleStart refused;
        refused.set_type(kBossBattleType);
        refused.set_result(refusal);
        ex.reply(refused);
        return;
    }
    const auto fight = fightOf(ex, {std::to_string(b.value("id", 0)), "", {kBossFlagship}}, {});
    if (fight.start.result() != 0) return ex.reply(fight.start);
    sendFight(ex, fight, {});
    const long long hp = std::max(0LL, b.value("hp", 0LL) - kBossDamagePerAttack);
    b["hp"] = hp;
    b["acktimes"] = b.value("acktimes", 0) + 1;
    b["damage"] = b.value("damage", 0LL) + kBossDamagePerAttack;
    if (hp > 0) return;
    msg::DseGuildBossKilledInfo killed;
    killed.set_name(playerName(ex));
    killed.set_rank(1);
    killed.set_hurtscore(std::to_string(b.value("damage", 0LL)));
    killed.set_head(1);
    killed.set_bosstype(b.value("id", 0));
    b["id"] = 0;
    ex.reply(killed);
}

void addGuildRules(Rules& rules) {
    rules.on<msg::DceGuildList>(onGuildList);
    rules.on<msg::DceSearchGuild>(onSearch);
    rules.on<msg::DceCreateGuild>(onCreate);
    rules.on<msg::DceGuildApply>(onApply);
    rules.on<msg::DceGuildCancelApply>(onCancelApply);
    rules.on<msg::DceGuildMemberList>(onMemberList);
    rules.on<msg::DceGuildApplyList>(onApplyList);
    rules.on<msg::DceGuildApproval>(onApproval);
    rules.on<msg::DceGuildData>(onGuildData);
    rules.on<msg::DceGuildExpel>(onExpel);
    rules.on<msg::DceGuildQuit>(onQuit);
    rules.on<msg::DceGuildDismiss>(onDismiss);
    rules.on<msg::DceSetVerifyOptions>(onVerify);
    rules.on<msg::DceGuildSetDeputy>(onSetDeputy);
    rules.on<msg::DceGuildFireDeputy>(onFireDeputy);
    rules.on<msg::DceGuildDemise>(onDemise);
    rules.on<msg::DceGuildUpgrade>(onUpgrade);
    rules.on<msg::DceModifyNotify>(onNotify);
    rules.on<msg::DceModifyDeclaration>(onDeclaration);
    rules.on<msg::DceGuildSetMedal>(onMedal);
    rules.on<msg::DceRenameGuild>(onRename);
    rules.on<msg::DceGuildMail>(onGuildMail);
    rules.on<msg::DceGuildDonate>(onDonate);
    rules.on<msg::DceGuildScienceList>(onScienceList);
    rules.on<msg::DceUpgradeGuildScience>(onUpgradeScience);
    rules.on<msg::DceGuildRoller>(onRoller);
    rules.on<msg::DceGuildRollerRank>(onRollerRank);
    rules.on<msg::DceGuildDinnerOpen>(onDinnerOpen);
    rules.on<msg::DceGuildDinner>(onDinner);
    rules.on<msg::DceGuildCoffersData>(onCoffers);
    rules.on<msg::DceGuildCoffersDonate>(onCoffersDonate);
    rules.on<msg::DceGuildSalary>(onSalary);
    rules.on<msg::DceGuildBossEnter>(onBossEnter);
    rules.on<msg::DceGuildBossOpen>(onBossOpen);
    rules.on<msg::DceGuildBossRank>(onBossRank);
    rules.on<msg::DceGuildBuyGift>(onBuyGift);
    rules.on<msg::DceGuildDismissCancel>(onDismissCancel);
    rules.on<msg::DceGuildInvite>(onInvite);
    rules.on<msg::DceApplyList>(onOwnApplications);
}

}  // namespace kh::devserver::world
