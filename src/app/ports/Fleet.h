#pragma once
// The operations of the fleet: ships, dock and shipyard, line-up and
// formations, parts, blueprints and the atlas that other features and the
// layers below call. Each is a typed port (see platform/Port.h) named
// "Owner.operation", grouped by its owner; the owner binds it when the
// composition root registers the owner, and until then the call does its least
// behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh {

// The screens ShipSystem.SetShipSystem_Open opens.
inline constexpr int SHIPSYSTEM_DOCK = 1;
inline constexpr int SHIPSYSTEM_SHIPYARD = 2;

}  // namespace kh

namespace kh::engine {
class Node;
}

namespace kh::ports {

class Fleet : public Module<Fleet> {
public:
    struct {
        Port<void()> clearPkg{"AtlasMainPanel.clearPkg"};
        Port<bool()> hasPkg{"AtlasMainPanel.hasPkg", false};
        // The battle's power comes along; the notices kept while it ran are what is shown.
        Port<void(long long)> showMsg{"AtlasMainPanel.showMsg"};
    } AtlasMainPanel;
    struct {
        Port<void(int)> OpenTuJianSocket{"AtlasSystem.OpenTuJianSocket"};
    } AtlasSystem;
    struct {
        // The dock on a tab.
        Port<void(int)> open{"DockSystem.open"};
    } DockSystem;
    struct {
        Port<void(int)> new_{"FormationGetPanel.new"};
    } FormationGetPanel;
    struct {
        Port<void()> clearNeedGoTo{"FormationOptData.clearNeedGoTo"};
        Port<bool()> getNeedGoTo{"FormationOptData.getNeedGoTo", false};
    } FormationOptData;
    struct {
        Port<void()> closeCurWindow{"FormationPanel.closeCurWindow"};
    } FormationPanel;
    struct {
        Port<void()> new_{"MarinePanel.new"};
    } MarinePanel;
    struct {
        // (open, with the formation screen): the formation choice is the caller's
        // wish only; the fleet screen opens on its own page.
        // Flag, open formation, and the stage tower's line-up in place of the plain one.
        Port<void(bool, bool, bool)> SetMarineSystem_Open{"MarineSystem.SetMarineSystem_Open"};
        Port<void()> SetMarineSystem_OpenFormation{"MarineSystem.SetMarineSystem_OpenFormation"};
        // The level of a player whose fleet is being scouted.
        Port<void(int)> setRankLevel{"MarineSystem.setRankLevel"};
    } MarineSystem;
    struct {
        Port<void()> GetPaperPiece{"PaperSystem.GetPaperPiece"};
        Port<int()> Show_Normal_AreaID{"PaperSystem.Show_Normal_AreaID"};
        // The elite stage a blueprint-source screen chose, 0 when none.
        Port<int()> Show_SpecialStageID{"PaperSystem.Show_SpecialStageID", 0};
        Port<int()> Show_Special_AreaID{"PaperSystem.Show_Special_AreaID"};
        Port<long long()> Show_StageID{"PaperSystem.Show_StageID"};
        // The elite campaign the map built, whose icon the pointer needs.
        Port<void(int)> onStepSpecialStage{"PaperSystem.onStepSpecialStage"};
        Port<void()> resetShow_Normal_AreaID{"PaperSystem.resetShow_Normal_AreaID"};
        Port<void()> resetShow_StageID{"PaperSystem.resetShow_StageID"};
        Port<void()> resetShow_SpecialStageID{"PaperSystem.resetShow_SpecialStageID"};
        Port<void()> resetShow_Special_AreaID{"PaperSystem.resetShow_Special_AreaID"};
    } PaperSystem;
    struct {
        Port<void(bool)> setIsStepResolve{"PartsResolvePanel.setIsStepResolve"};
    } PartsResolvePanel;
    struct {
        Port<void(bool)> SetPartsSystem_Open{"PartsSystem.SetPartsSystem_Open"};
    } PartsSystem;
    struct {
        // The dock or the shipyard (SHIPSYSTEM_*).
        Port<void(int)> SetShipSystem_Open{"ShipSystem.SetShipSystem_Open"};
        // The shipyard's combine view for its next opening.
        Port<void(int)> setCombineType{"ShipSystem.setCombineType"};
    } ShipSystem;
    struct {
    } SkillPanel;
};

inline Fleet& fleet() { return Fleet::instance(); }

}  // namespace kh::ports
