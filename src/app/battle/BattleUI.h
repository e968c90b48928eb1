#pragma once
// The battle HUD over the battle scene (layout "ui_mainbattle"): the top bar
// with both fleets' names and speeds and the round counter, the two note
// boxes ("bottomLeft", "bottomRight"), the bench shadows ("left", "right"),
// and the speed, end, ship-name and note buttons. Its static operations do
// nothing while no HUD is on screen.

#include <memory>

#include "app/kit/LayoutLoader.h"
#include "app/base/SceneObject.h"

namespace kh {

class BattleUI : public SceneObject {
public:
    BattleUI();
    std::string className() const override { return "BattleUI"; }

    // The HUD's root node, or nullptr without a HUD.
    static std::shared_ptr<engine::Node> getPanelNode();
    static void setMyData(bool has);
    static void setOherData(bool has);
    static void panelAction();
    static void setEndButtonShow(bool show);
    static void SetChangeShipName(bool own);
    static void battleRoundChange(int round);
    // The note button: shows the boxes that have content, or hides both.
    void toggleNotes();
    // The speed caption ("x1", "x2", "x3").
    void refreshSpeed();

    bool myData = true, otherData = true, notesShown = true;

private:
    static BattleUI* current();
    std::shared_ptr<LayoutNode> root_;
};

}  // namespace kh
