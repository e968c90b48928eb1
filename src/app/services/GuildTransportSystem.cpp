/*
 * Stores the guild transport state reply by reply and plays back the battles of a robbery.
 * SetPkgData replaces just the parts that the reply's cmd covers, and fill turns the stored state
 * back into one full message. setBattleData keeps a robbery reply as the chain, and each
 * startBattle call then plays one battle and moves next_, which counts from 1, until
 * havOtherBattle turns false.
 */
#include "app/services/GuildTransportSystem.h"

#include <algorithm>

#include "app/base/SceneKit.h"
#include "app/models/GuildOptData.h"
#include "app/ports/battle/BATTLE_START.h"
#include "app/ports/battle/Fight.h"
#include "app/ports/battle/FightKind.h"
#include "app/ports/battle/FightReported.h"
#include "platform/Places.h"
#include "app/requests/SocketSender.h"
#include "app/shell/managers/EventManager.h"
#include "battle.pb.h"

namespace kh {

namespace {

template <class T>
void guildTransportCopy(std::vector<T>& into, const google::protobuf::RepeatedPtrField<T>& from) {
    // The old content is replaced, not extended, so an empty list in the reply empties the stored
    // one.
    into.assign(from.begin(), from.end());
}

}  // namespace

void GuildTransportSystem::SetPkgData(const msg::DseGuildTransformation& pkg) {
    const int cmd = pkg.cmd();
    if (cmd < 0 || cmd > 8) return;
    // Replies 6 and 7 renew a single list each, the waiting teams and the records, so the counters
    // keep their earlier values. Replies 4 and 5 are the opposite case: they touch the counters
    // and no list.
    const bool counters = cmd != 6 && cmd != 7;
    if (counters) {
        popmsg = pkg.popmsg();
        currteamid = pkg.currteamid();
        transformcount = pkg.transformcount();
        robberycount = pkg.robberycount();
        curracceptshiptype = pkg.curracceptshiptype();
    }
    if (cmd == 0) {
        if (pkg.has_popmsgrecord()) popmsgrecord = pkg.popmsgrecord();
        else popmsgrecord.reset();
    }
    if (cmd == 0 || cmd == 2 || cmd == 3 || cmd == 8) guildTransportCopy(transformlist, pkg.transformlist());
    if (cmd == 0 || cmd == 1 || cmd == 2 || cmd == 3 || cmd == 6 || cmd == 8) guildTransportCopy(waitlist, pkg.waitlist());
    if (cmd == 7) guildTransportCopy(transrecord, pkg.transrecord());
}

void GuildTransportSystem::setBattleData(const msg::DseGuildTransformRobbery& pkg) {
    chain_.keep(pkg);
    next_ = 1;
    // These pointers lead into the caller's message, so a listener may use them during the
    // dispatch but must not hold on to them.
    std::vector<const msg::BattleInfo*> battles;
    for (const auto& b : pkg.battleinfo()) battles.push_back(&b.battle());
    dispatchGameEvent(ports::FightReported{.attacker = &pkg.attacker(), .battles = battles});
}

void GuildTransportSystem::fill(msg::DseGuildTransformation& out) const {
    out.Clear();
    out.set_cmd(0);
    out.set_popmsg(popmsg);
    if (currteamid) out.set_currteamid(*currteamid);
    out.set_transformcount(transformcount);
    out.set_robberycount(robberycount);
    out.set_curracceptshiptype(curracceptshiptype);
    if (popmsgrecord) *out.mutable_popmsgrecord() = *popmsgrecord;
    for (const auto& t : transformlist) *out.add_transformlist() = t;
    for (const auto& t : waitlist) *out.add_waitlist() = t;
    for (const auto& r : transrecord) *out.add_transrecord() = r;
}

void GuildTransportSystem::openPort() {
    OPenPanel.set();
    scenekit::send([](SocketSender& s) { s.DceGuildTransformation(0); });
}

int GuildTransportSystem::getSeaAreanMax() const {
    int line = 0;
    for (const auto& t : transformlist) line = std::max(line, t.lineid());
    return std::max(1, (line + 2) / 3);
}

bool GuildTransportSystem::IsTransporting(const std::string& playerId) const {
    return std::any_of(transformlist.begin(), transformlist.end(), [&](const msg::GuildTransformationInfo& t) {
        return t.leaderuid() == playerId || t.followeruid() == playerId;
    });
}

double GuildTransportSystem::battleGold(int index) const {
    if (!chain_.has() || index < 1 || index > chain_->battleinfo_size()) return 0;
    const int own = chain_->battleinfo(index - 1).gold();
    const int first = chain_->battleinfo(0).gold();
    // For a first battle of 25 gold and this one of 10, the result is 12.5; dividing by 2.0 keeps
    // the half.
    return std::max(own, first) / 2.0;
}

void GuildTransportSystem::startBattle() {
    if (!havOtherBattle()) return;
    const auto& battle = chain_->battleinfo(next_ - 1);
    // The outcome comes from the whole robbery, so each battle of one chain is shown with the same
    // stars.
    const int stars = chain_->win() ? 3 : 0;
    // The battle result holds whole gold; the half is shown as the replay's result takes it.
    const int gold = static_cast<int>(battleGold(next_));
    // The step comes after the gold is worked out for the current index and before the fight
    // opens, so code that reacts to the opening already sees whether another battle is left.
    ++next_;
    places::open(ports::Fight{.kind = ports::FightKind::GuildTransport, .attacker = &chain_->attacker(), .defender = &battle.attc(),
                             .outcome = stars, .gold = gold});
    msg::DseBattleInfo info;
    *info.mutable_info() = battle.battle();
    // The event carries a pointer to a local message, valid only until this dispatch returns.
    dispatchGameEvent(EventDefines::BATTLE_START{static_cast<const msg::DseBattleInfo*>(&info)});
}

void GuildTransportSystem::reopenGuild() {
    if (auto* g = GuildOptData::find()) g->openManagePanel();
    openPort();
}

}  // namespace kh
