#pragma once
// The guild tournament's playoff bracket and a guild's description. The
// bracket screen shows one round a tab (32, 16, 8, 4 guilds and the final):
// each pairing with both guilds, their stars and the winner, and a support
// button on a guild the player may back (the controller's support rules).
// The description shows one guild of the match: name, server, level,
// members, power, stars and points. The champion member screen lists the
// players of a past champion guild; the worship screen those of the
// current champion.

#include <memory>
#include <string>

#include "app/contests/screens/ContestScreen.h"
#include "app/kit/List.h"

namespace kh {

class GuildBattlePVP32QiangPanel : public ContestScreen<GuildBattlePVP32QiangPanel> {
public:
    static constexpr const char* kLayout = "guild_battle_pvp_32qiang_panel";
    static constexpr const char* kName = "GuildBattlePVP32QiangPanel";
    static constexpr int kTabs = 5;
    // Opens on the round support is placed in (the first tab without one).
    static void openOnCurrent();
    // The tab shown (1 the 32 ... 5 the final); 0 while the screen is closed.
    static int GetPanelType();
    static void showTab(int tab);
    List* rowList() const { return list_.get(); }
    void wire() override;
    void draw() override;

private:
    std::shared_ptr<List> list_;
};

// The members of a past champion guild, on the ranking's layout.
class GuildBattlePVPMoBaiMemberPanel : public ContestScreen<GuildBattlePVPMoBaiMemberPanel> {
public:
    static constexpr const char* kLayout = "guild_battle_pvp_rank_panel";
    static constexpr const char* kName = "GuildBattlePVPMoBaiMemberPanel";
    List* rowList() const { return list_.get(); }
    void wire() override;
    void draw() override;

private:
    std::shared_ptr<List> list_;
};

// The worship of the champions, reached in the worship phase from the main
// screen's attack button: the champion guild and its players, the player's
// worship state as the server last told it, and the worship button.
class GuildBattlePVPMoBaiPanel : public ContestScreen<GuildBattlePVPMoBaiPanel> {
public:
    static constexpr const char* kLayout = "guild_battle_pvp_mobai_panel";
    static constexpr const char* kName = "GuildBattlePVPMoBaiPanel";
    // The kind of worship the button sends.
    static constexpr int kWorshipKind = 1;
    // Opens the screen and asks for the player's worship state.
    static void openAndAsk();
    List* rowList() const { return list_.get(); }
    void wire() override;
    void draw() override;

private:
    std::shared_ptr<List> list_;
};

class GuildBattlePVPGuildDescPanel : public ContestScreen<GuildBattlePVPGuildDescPanel> {
public:
    static constexpr const char* kLayout = "guild_battle_pvp_guild_desc_panel";
    static constexpr const char* kName = "GuildBattlePVPGuildDescPanel";
    static void openFor(const std::string& guildId);
    void draw() override;
};

}  // namespace kh
