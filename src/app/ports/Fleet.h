#pragma once
// The operations of the fleet: ships, dock and shipyard, line-up and
// formations, parts, blueprints and the atlas that other features and the
// layers below call. Each is a typed port (see platform/Port.h) named
// "Owner.operation", grouped by its owner; the owner binds it when the
// composition root registers the owner, and until then the call does its least
// behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class Fleet : public Module<Fleet> {
public:
    struct {
        Port<long long()> clearPkg{"AtlasMainPanel.clearPkg"};
        Port<bool()> hasPkg{"AtlasMainPanel.hasPkg"};
        Port<long long(long long)> showMsg{"AtlasMainPanel.showMsg"};
    } AtlasMainPanel;
    struct {
        Port<void(long long)> OpenTuJianSocket{"AtlasSystem.OpenTuJianSocket"};
    } AtlasSystem;
    struct {
        Port<long long(long long)> open{"DockSystem.open"};
    } DockSystem;
    struct {
        Port<long long(long long)> new_{"FormationGetPanel.new"};
    } FormationGetPanel;
    struct {
        Port<void()> clearNeedGoTo{"FormationOptData.clearNeedGoTo"};
        Port<bool()> getNeedGoTo{"FormationOptData.getNeedGoTo"};
    } FormationOptData;
    struct {
        Port<void()> closeCurWindow{"FormationPanel.closeCurWindow"};
    } FormationPanel;
    struct {
        Port<long long()> new_{"MarinePanel.new"};
    } MarinePanel;
    struct {
        Port<void(long long, long long)> SetMarineSystem_Open{"MarineSystem.SetMarineSystem_Open"};
        Port<void()> SetMarineSystem_OpenFormation{"MarineSystem.SetMarineSystem_OpenFormation"};
    } MarineSystem;
    struct {
        Port<void()> GetPaperPiece{"PaperSystem.GetPaperPiece"};
        Port<int()> Show_Normal_AreaID{"PaperSystem.Show_Normal_AreaID"};
        Port<long long()> Show_SpecialStageID{"PaperSystem.Show_SpecialStageID"};
        Port<int()> Show_Special_AreaID{"PaperSystem.Show_Special_AreaID"};
        Port<long long()> Show_StageID{"PaperSystem.Show_StageID"};
        Port<void(long long)> onStepSpecialStage{"PaperSystem.onStepSpecialStage"};
        Port<long long()> reset{"PaperSystem.reset"};
        Port<void()> resetShow_Normal_AreaID{"PaperSystem.resetShow_Normal_AreaID"};
        Port<void()> resetShow_SpecialStageID{"PaperSystem.resetShow_SpecialStageID"};
        Port<void()> resetShow_Special_AreaID{"PaperSystem.resetShow_Special_AreaID"};
    } PaperSystem;
    struct {
        Port<void(long long)> setIsStepResolve{"PartsResolvePanel.setIsStepResolve"};
    } PartsResolvePanel;
    struct {
        Port<void(long long)> SetPartsSystem_Open{"PartsSystem.SetPartsSystem_Open"};
    } PartsSystem;
    struct {
        Port<void(long long)> SetShipSystem_Open{"ShipSystem.SetShipSystem_Open"};
    } ShipSystem;
    struct {
        Port<void()> refresSkillTimes{"SkillPanel.refresSkillTimes"};
    } SkillPanel;
};

inline Fleet& fleet() { return Fleet::instance(); }

}  // namespace kh::ports
