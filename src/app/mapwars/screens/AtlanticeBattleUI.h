#pragma once
// The ocean battle's map screen over the sea map: the player's card with the
// room's coins, fuel, soldiers and attack bonus; the minimap with a marker
// per port in its holder's colour and the visible frame; up to three of the
// player's running actions with their time left; the room's chat strip; the
// protection clock and then the room clock; the target-mode title; the
// fleets, naval-base, reports, stratagem and diplomacy buttons, two quick
// stratagems and the leave button (which first ends a target mode).

#include <memory>
#include <string>

#include "app/base/ModeScreen.h"

namespace kh {

class AtlanticeBattleUI : public ModeScreen<AtlanticeBattleUI> {
public:
    static constexpr const char* kLayout = "panel_AtlanticeBattleUI";
    AtlanticeBattleUI();
    std::string className() const override { return "AtlanticeBattleUI"; }
    void update() override;
    void clear() override;

    static AtlanticeBattleUI* current() { return getInstance(); }
    static bool IsOpen() { return isOpen(); }
    // Refreshes the open screen (the scene after a touch, the replies after a change).
    static void refresh();
    // Back to the home port and the season screen, the hub first when the player came from it.
    static void returnHome();
    static void UpdateACPanel();
    static void updateChat();
    // Once a second: an own action that has run out asks for a map refresh.
    static void tick();

    // The leave button: ends the attack mode, else the transport mode, else leaves.
    void pressClose();
    // The quick stratagems of kind 1 (coins) and 2 (fuel).
    void quickStratagem(int kind);

    // Whether a touch at this point of the screen is the minimap's (it takes
    // the touches inside its box before the map below).
    static bool minimapTakes(engine::Vec2 world);

private:
    static bool minimapHolds(const engine::Node& map, engine::Vec2 world);
    void drawMinimap();
    std::shared_ptr<LayoutNode> chat_;
};

}  // namespace kh
