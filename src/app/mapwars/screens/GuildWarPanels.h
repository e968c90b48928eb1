#pragma once
// The island guild war's panels: the sign-up ranking (the guilds by
// contribution, the own guild's place, the countdown of the week's phase and
// the sign-up), the war ranking (the guilds by points, the players by score),
// the defeat notice, the result of a fought battle, the end of the war, the
// war's reports and its rewards.

#include <memory>
#include <string>

#include <battle.pb.h>
#include <mapwar.pb.h>

#include "app/base/ReplyScreen.h"

namespace kh {

class GuildBattleContributeRankPanel : public ReplyScreen<GuildBattleContributeRankPanel> {
public:
    static constexpr const char* kLayout = "panel_guildBattleContributeRank";
    static constexpr std::size_t kRows = 8;
    static std::shared_ptr<GuildBattleContributeRankPanel> open();
    // The countdown line of the phase (1 sign-up, 2 preparation, 3 fighting, 4 closed).
    static void update(int step, long long seconds);
    static void updateUI();
    static void onCloseBtnClicked() { close(); }
    std::string panelName() const override { return "GuildBattleContributeRankPanel"; }

    void redraw();
};

// The war ranking on the camp war's ranking layout: tab 1 the guilds, tab 2 the players.
class GuildBattleRankPanel : public ReplyScreen<GuildBattleRankPanel> {
public:
    static constexpr const char* kLayout = "panel_campBattleRankList";
    static constexpr std::size_t kRows = 5;
    static std::shared_ptr<GuildBattleRankPanel> open(int tab = 1);
    std::string panelName() const override { return "GuildBattleRankPanel"; }
    void redraw();
    int tab = 1;
};

// A defeat pushed while the war screen is open: the victor and the value the
// server sent with the defeat, shown as sent (on the camp war's layout).
class GuildBattleDeadMsgPanel : public ReplyScreen<GuildBattleDeadMsgPanel> {
public:
    static constexpr const char* kLayout = "panel_campBattleDeadMsg";
    std::string panelName() const override { return "GuildBattleDeadMsgPanel"; }
    static std::shared_ptr<GuildBattleDeadMsgPanel> open(const std::string& value, const std::string& opponent);
};

// The result of a battle fought in the war, from the battle's start message,
// drawn as the camp war's.
class GuildBattleOverPanel : public ReplyScreen<GuildBattleOverPanel> {
public:
    static constexpr const char* kLayout = "panel_campBattleOver";
    std::string panelName() const override { return "GuildBattleOverPanel"; }
    static std::shared_ptr<GuildBattleOverPanel> open(const msg::DseBattleStart& pkg);
};

// The end of the day's war: the guild's name, place and points, the player's
// name, place and score.
class GuildBattleEndPanel : public ReplyScreen<GuildBattleEndPanel> {
public:
    static constexpr const char* kLayout = "panel_guildBattleEnd";
    std::string panelName() const override { return "GuildBattleEndPanel"; }
    static std::shared_ptr<GuildBattleEndPanel> open(const msg::DseGuildBattleResult& pkg);
};

// The war's reports on the camp war's report layout: all, the attacks
// (broadcast 51), the defences (52) and the others, newest first.
class GuildBattleReportListPanel : public ReplyScreen<GuildBattleReportListPanel> {
public:
    static constexpr const char* kLayout = "panel_campBattleReportList";
    static constexpr std::size_t kRows = 6;
    std::string panelName() const override { return "GuildBattleReportListPanel"; }
    static std::shared_ptr<GuildBattleReportListPanel> open();
    void select(int kind);
    int kind = 0;
};

// The war's rewards by the guild's final place, one line per row of the
// reward table: the places, the gold and the prestige.
class GuildBattleRewardListPanel : public ReplyScreen<GuildBattleRewardListPanel> {
public:
    static constexpr const char* kLayout = "panel_campBattleDesc";
    std::string panelName() const override { return "GuildBattleRewardListPanel"; }
    static std::shared_ptr<GuildBattleRewardListPanel> open();
};

namespace guildwarpanels {
// A reward row's line: the places (one place alone), its gold and prestige.
std::string rewardLine(int rankUp, int rankBottom, int gold, int prestige);
// The countdown line of a phase: 1 and 2 count down, 3 says the war is on, 4 closed.
std::string phaseLine(int step, long long seconds);
}  // namespace guildwarpanels

}  // namespace kh
