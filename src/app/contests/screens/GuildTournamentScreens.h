#pragma once
// The guild tournament's screens (operations in ContestScreen.h): the main
// screen (phase and countdown, the guild and the day's opponent, the result,
// sign-up, attack, battle list), the member choice for sign-up and the
// opponent's positions to attack.

#include <memory>
#include <utility>
#include <vector>

#include "app/contests/screens/ContestScreen.h"
#include "app/kit/List.h"
#include "mapwar.pb.h"

namespace kh {

class GuildBattlePVPPanel : public ContestScreen<GuildBattlePVPPanel> {
public:
    static constexpr const char* kLayout = "guild_battle_pvp_panel";
    static constexpr const char* kName = "GuildBattlePVPPanel";
    static void Init() { RefreshPanel(); }
    static bool IsPanel() { return isOpen(); }
    static void tick() { refreshCountDown(); }
    void wire() override;
    void draw() override;
    void countdown() override;
};

class GuildBattlePVPMemberPanel : public ContestScreen<GuildBattlePVPMemberPanel> {
public:
    static constexpr const char* kLayout = "guild_battle_pvp_member_panel";
    static constexpr const char* kName = "GuildBattlePVPMemberPanel";
    // The number chosen, shown while the screen is open and kept for its next opening.
    static void setChooseCount(int count);
    List* rowList() const { return list_.get(); }
    void wire() override;
    void draw() override;

private:
    std::shared_ptr<List> list_;
};

class GuildBattlePVPFightDescPanel : public ContestScreen<GuildBattlePVPFightDescPanel> {
public:
    static constexpr const char* kLayout = "guild_battle_pvp_fight_desc_panel";
    static constexpr const char* kName = "GuildBattlePVPFightDescPanel";
    // Opens on one slot (from 1) of the guild the attack map shows; 0 lists every slot.
    static void openAt(int position);
    static int shownPosition() { return position_; }
    List* rowList() const { return list_.get(); }
    void wire() override;
    void draw() override;

private:
    std::shared_ptr<List> list_;
    inline static int position_ = 0;
};

// The season's schedule: when each phase begins, the current one marked.
class GuildBattlePVPSaiChengPanel : public ContestScreen<GuildBattlePVPSaiChengPanel> {
public:
    static constexpr const char* kLayout = "guild_battle_pvp_saicheng_panel";
    static constexpr const char* kName = "GuildBattlePVPSaiChengPanel";
    // The main tick's refresh every 30 seconds (the current phase moves on).
    static void Refresh() { RefreshPanel(); }
    List* rowList() const { return list_.get(); }
    void wire() override;
    void draw() override;

private:
    std::shared_ptr<List> list_;
};

// A list of guilds with their places: the season's ranking (GuildBattlePVPRankPanel)
// and the champions of past seasons (GuildBattlePVPRongyaoPanel), on one layout.
template <class Self>
class GuildBattlePVPGuildListPanel : public ContestScreen<Self> {
public:
    static constexpr const char* kLayout = "guild_battle_pvp_rank_panel";
    List* rowList() const { return list_.get(); }
    void wire() override;
    void draw() override;
    // The season's ranking shows its members' ranking instead while set.
    bool members = false;

protected:
    std::shared_ptr<List> list_;
};

class GuildBattlePVPRankPanel : public GuildBattlePVPGuildListPanel<GuildBattlePVPRankPanel> {
public:
    static constexpr const char* kName = "GuildBattlePVPRankPanel";
    static constexpr const char* kTitle = "panel_GuildBattlePVPPanel_rank_title";
    static constexpr bool kMembers = false;
    static const std::vector<std::pair<msg::NewGuildBattleGuildJoiner, int>>* rows();
};

class GuildBattlePVPRongyaoPanel : public GuildBattlePVPGuildListPanel<GuildBattlePVPRongyaoPanel> {
public:
    static constexpr const char* kName = "GuildBattlePVPRongyaoPanel";
    static constexpr const char* kTitle = "panel_GuildBattlePVPPanel_honour_title";
    // A past champion's row asks for its members (the season of its place).
    static constexpr bool kMembers = true;
    static const std::vector<std::pair<msg::NewGuildBattleGuildJoiner, int>>* rows();
};

class GuildBattlePVPZhanKuangPanel : public ContestScreen<GuildBattlePVPZhanKuangPanel> {
public:
    static constexpr const char* kLayout = "guild_battle_pvp_zhankuang_panel";
    static constexpr const char* kName = "GuildBattlePVPZhanKuangPanel";
    List* rowList() const { return list_.get(); }
    void wire() override;
    void draw() override;

private:
    std::shared_ptr<List> list_;
};

}  // namespace kh
