#pragma once
// The guild tournament's screens (operations in ContestScreen.h): the main
// screen (phase and countdown, the guild and the day's opponent, the result,
// sign-up, attack, battle list), the member choice for sign-up and the
// opponent's positions to attack.

#include <memory>

#include "app/contests/screens/ContestScreen.h"
#include "app/kit/List.h"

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
    List* rowList() const { return list_.get(); }
    void wire() override;
    void draw() override;

private:
    std::shared_ptr<List> list_;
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
