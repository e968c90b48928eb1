#pragma once
// The plot board's panels: the entry screen of the current plot (its name,
// opening days, attempts left and the way in), the board's notice (a
// stronger opponent, a random event, a lost battle) and the battle panel
// that shows a move's battle before its replay.

#include <memory>
#include <string>

#include "app/base/ReplyScreen.h"

namespace kh {

class GuardDramaEncounterPanel : public ReplyScreen<GuardDramaEncounterPanel> {
    friend class ReplyScreen<GuardDramaEncounterPanel>;  // its redrawOpen calls redraw
public:
    static constexpr const char* kLayout = "guard_dramaEncounter";
    static std::shared_ptr<GuardDramaEncounterPanel> open();
    static void CloseCurPanel() { close(); }
    // Redraws the attempts left.
    static void refresh();
    std::string panelName() const override { return "GuardDramaEncounterPanel"; }

private:
    void redraw();
};

class GuardDramaEncounterAlertPanel : public ReplyScreen<GuardDramaEncounterAlertPanel> {
public:
    static constexpr const char* kLayout = "alert_dramaEncounter";
    // Kind 1: a stronger opponent on point `a` (power, name); kinds 2 to 4:
    // the random event `a`; kind 5: the battle on point `a` was lost.
    static std::shared_ptr<GuardDramaEncounterAlertPanel> open(int kind, int a, int power = 0, const std::string& name = {});
    int kind = 0, point = 0;
    std::string panelName() const override { return "GuardDramaEncounterAlertPanel"; }
};

class GuardDramaEncounterOverPanel : public ReplyScreen<GuardDramaEncounterOverPanel> {
public:
    static constexpr const char* kLayout = "dramaEncounter_over";
    // Opens on the kept battle of the last move.
    static std::shared_ptr<GuardDramaEncounterOverPanel> open();
    std::string panelName() const override { return "GuardDramaEncounterOverPanel"; }
};

}  // namespace kh
