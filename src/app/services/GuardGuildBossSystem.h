#pragma once
// The guild boss as the server last told it: the boss running (0 none), its
// record, the commander right, the times opened, the last ranking, and the
// one-shot flags of the screens that open on the enter and ranking replies.
// A refused enter (negative boss, or a non-zero code) keeps what was stored.

#include <optional>
#include <string>
#include <utility>

#include "app/base/replies/ReplyConventions.h"
#include "platform/ModuleSet.h"
#include "social.pb.h"

namespace kh {

class guildBossBaseDataLib;

class GuardGuildBossSystem : public Module<GuardGuildBossSystem> {
public:
    int bossId = 0;
    int commander = 0;
    int openCount = 0;
    int entry = 0;  // 1 the combat hub, 2 the guild screen
    reply::Kept<msg::GuildBossInfo> bossData;    // the enter reply's record
    reply::Kept<msg::GuildBossInfo> serverData;  // the last record of any reply
    reply::Kept<msg::DseGuildBossRank> rankData;
    reply::OneShot mainPanel, rankPanel;

    // Asks to enter; the reply opens the boss screen. `from` is the entry point.
    void openGuildBossMainPanel(int from);
    void openGuildBossRankPanel();

    // The enter reply; true when it was taken (boss 0 or more and code 0).
    bool enter(const msg::DseGuildBossEnter& pkg);
    // A successful open: one more time opened, the new record.
    void opened(const msg::DseGuildBossOpen& pkg);
    // Keeps the ranking; true when the ranking was asked for through the opener.
    bool ranking(const msg::DseGuildBossRank& pkg);
    // -1 adds one to the times opened, any other value sets them.
    void setOpenCount(int n) { openCount = n < 0 ? openCount + 1 : n; }

    // The gate: the feature row (switched on, its first day reached on the raw
    // clock), a guild, the guild's level. (open, the refusal's text); the first
    // failing test answers. No feature row refuses as a switched-off one.
    static std::pair<bool, std::string> canUse(const guildBossBaseDataLib* row, long long rawNow,
                                               const std::optional<std::string>& guildId, int guildLevel);
    std::pair<bool, std::string> getGuildBossCanUse() const;
    // The combat hub's card: the gate's text as a toast, else the hub and the boss.
    void openFromHub();
    // Back from a boss battle: where the boss was opened from, then the boss again.
    void openFromWindow();
    // The battle starts: the screens of the entry point close.
    void closeFromWindow();
    // The fight screen's attack: a battle against the running boss.
    void attack() const;
};

}  // namespace kh
