#pragma once
// The heads-up screen over the guild tournament's attack map: both guilds
// (badge, name, attacks used against 40, stars won with a bar out of 60),
// the phase line with its countdown, the way back to the home port, the
// battle list, the one extra attack of the day and the switch between the
// opponent's slots and the own guild's. After an attack it plays the stars
// the attack won flying to the own star bar.

#include <memory>
#include <optional>
#include <string>

#include "app/base/ModeScreen.h"
#include "engine/Sprite.h"

namespace kh {

class GuildBattlePVPUI : public ModeScreen<GuildBattlePVPUI> {
public:
    static constexpr const char* kLayout = "panel_GuildBattlePVP_fight_ui";
    static constexpr const char* kBar = "ui_guildbattlepvp/ui_guildbattlepvp_process";

    GuildBattlePVPUI();
    std::string className() const override { return "GuildBattlePVPUI"; }
    // Once a second: the phase line and the attacks left.
    void update() override;
    void clear() override;

    // Redraws both guild sides and the switch's label.
    static void ReFreshPanel();
    // Plays the star-gain effect of a gain of n stars.
    static void Texiao(long long n);
    // The screen position of the own star bar's holder, or none.
    static std::optional<engine::Vec2> GetStarItem();
    // Leaves the map for the home port, the combat-mode hub (when the
    // tournament was opened from it) and the tournament's main screen.
    static void returnHome();

    // The controls, as their taps run them.
    static void battleList();
    static void buyAttack();
    static void changeSide();

    // The bars' fill, 0 to 1, as last set (the bar's own scale runs to it).
    float ownBar() const { return ownTarget_; }

private:
    void runBar(bool own, float from, float to, float seconds);

    std::shared_ptr<engine::Sprite> ownBar_, enemyBar_;
    float ownTarget_ = 0, enemyTarget_ = 0;
};

}  // namespace kh
