#pragma once
// The guild transport as the server last told it: the player's counters, the
// transports under way, the teams waiting to sail, the records, and the
// chain of robbery battles of the last robbery reply, played one after the
// other through the battle replay.

#include <optional>
#include <string>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "platform/ModuleSet.h"
#include "social.pb.h"

namespace kh {

class GuildTransportSystem : public Module<GuildTransportSystem> {
public:
    std::vector<msg::GuildTransformationInfo> transformlist, waitlist;
    std::vector<msg::GuildTransformationRecord> transrecord;
    bool popmsg = false;
    std::optional<msg::GuildTransformationRecord> popmsgrecord;
    std::optional<std::string> currteamid;
    int transformcount = 0, robberycount = 0, curracceptshiptype = 0;
    // The transport screen opens on the next successful reply.
    reply::OneShot OPenPanel;
    bool isShowArrow = true;

    // Keeps what a transformation reply of its cmd carries (0 to 8; others keep nothing).
    void SetPkgData(const msg::DseGuildTransformation& pkg);
    // A successful robbery reply: its battles become the chain, from the first.
    void setBattleData(const msg::DseGuildTransformRobbery& pkg);
    // The stored state in the full refresh's form (cmd 0).
    void fill(msg::DseGuildTransformation& out) const;
    // The transport screen opens on the full refresh it asks for.
    void openPort();
    // Sea areas to show: three lines each, at least one.
    int getSeaAreanMax() const;
    // The player sails in one of the transports under way.
    bool IsTransporting(const std::string& playerId) const;

    bool havOtherBattle() const { return chain_.has() && next_ >= 1 && next_ <= chain_->battleinfo_size(); }
    // Plays the chain's next battle, if one is left.
    void startBattle();
    // Back to the chain's first battle (a replay of the robbery).
    void clearAll() { next_ = 1; }
    // 1 while the battles played are a robbery chain: leaving them reopens the transport.
    int BattleType() const { return chain_.has() ? 1 : 0; }
    // Leaving the robbery battles: the guild screen, then the transport screen on its reply.
    void reopenGuild();
    // The gold a battle of the chain shows (index from 1): half the larger of its gold and the first battle's.
    double battleGold(int index) const;
    int nextBattle() const { return next_; }

private:
    reply::Kept<msg::DseGuildTransformRobbery> chain_;
    int next_ = 1;
};

}  // namespace kh
