#pragma once
// The battle screen over the battle scene (layout "ui_mainbattle"): the top
// bar with both fleets' names and speeds and the round counter, the bench
// indicators ("left", "right"), the effect panels of both sides with their
// show and hide switches, the speed button with its three icons, the skip
// button, the replay marks, the ship-name switch and, in the peak challenge,
// the line-up of both teams. What it shows is pushed into it by the battle
// controller and the battle scene; it decides the speed cycle, the skip gate
// of campaign stages, the stage captions and whether the effect panels show.
// Its module-level operations do nothing while no battle screen is live.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/base/ModeScreen.h"

namespace kh {

class BattleUI : public ModeScreen<BattleUI> {
public:
    static constexpr const char* kLayout = "ui_mainbattle";
    // Whether the effect panels are shown (no value stored: shown).
    static constexpr const char* kInfoShowKey = "is_battle_info_show";
    // Below this level both effect panels always show and neither switch does.
    static constexpr int kInfoSwitchLevel = 75;
    static constexpr int kLineUp = 10;
    // How far the middle of a line-up column stands in from the window's edge
    // (a place's frame is 110 wide).
    static constexpr float kLineUpInset = 60;

    BattleUI();
    std::string className() const override { return "BattleUI"; }
    // The battle screen refreshes only when the battle tells it to.
    void update() override {}
    void clear() override;

    // ---- operations of the screen ----
    // Shows the icon of speed 1, 2 or 3 and hides the other two.
    void setSpeed(int speedType);
    void setRoundShow(bool show);
    void CreateDFTZPersonHead();
    // The effect-panel switches.
    void showInfo();
    void hideInfo();

    // ---- module-level operations ----
    // The live screen's root, or nullptr.
    static std::shared_ptr<engine::Node> getPanelNode();
    static void setMyData(bool has);
    static void setOherData(bool has);
    static bool isHaveMyData() { return myData_; }
    static bool isHaveOtherData() { return otherData_; }
    static void panelAction();
    static void setEndButtonShow(bool show);
    static void SetChangeShipName(bool own);
    static void battleRoundChange(int round);

    // ---- rules ----
    // The rounds a battle of this type counts up to.
    static int roundMax(int battleType);
    // The caption the reveal adds for this battle type, or none.
    static std::optional<std::string> stageCaption(int battleType);
    // What a place of the line-up shows: fought (xiachang) or lit (light).
    struct PlaceMark {
        bool fought = false, lit = false;
    };
    // The marks of places 1-10 with the own fighter at `mine` (1-5) and the
    // enemy fighter at `enemy` (6-10).
    static std::vector<PlaceMark> lineUpMarks(int mine, int enemy);
    // The place (1-based) whose uid is `uid` in `uids`, else `fallback`.
    static int placeOf(const std::vector<std::string>& uids, const std::string& uid, int fallback);

private:
    void wireButtons();
    void placeGroups();
    void applyInfoSetting();
    void showPanels(bool own, bool enemy);

    inline static bool myData_ = true, otherData_ = true;
};

}  // namespace kh
