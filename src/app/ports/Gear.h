#pragma once
// The operations of the equipment progression: science and tactics, captains,
// aircraft, refits, precision equipment, medals, alloys, runes, military rank
// and talents that other features and the layers below call. Each is a typed
// port (see platform/Port.h) named "Owner.operation", grouped by its owner; the
// owner binds it when the composition root registers the owner, and until then
// the call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class Gear : public Module<Gear> {
public:
    struct {
        Port<void(long long)> new_{"AlloyChangePanel.new"};
    } AlloyChangePanel;
    struct {
        Port<bool()> unlock{"DecorationDataSystem.unlock"};
    } DecorationDataSystem;
    struct {
        Port<long long()> openTansuoDecorationPanel{"DecorationGenerateSystem.openTansuoDecorationPanel"};
    } DecorationGenerateSystem;
    struct {
        Port<void()> onEnterRequest{"DecorationListSystem.onEnterRequest"};
        Port<void()> openPanel{"DecorationListSystem.openPanel"};
    } DecorationListSystem;
    struct {
        Port<long long()> openPanel{"DecorationQuickSystem.openPanel"};
    } DecorationQuickSystem;
    struct {
        Port<long long()> openPanel{"DecorationSeniorSystem.openPanel"};
    } DecorationSeniorSystem;
    struct {
        Port<void()> new_{"JianZhangShopPanel.new"};
    } JianZhangShopPanel;
    struct {
        Port<void()> OpenPanelSocket{"JianZhangSystem.OpenPanelSocket"};
    } JianZhangSystem;
    struct {
        Port<void()> new_{"Jianzhang16select1.new"};
    } Jianzhang16select1;
    struct {
        Port<void()> new_{"Jianzhang4select1.new"};
    } Jianzhang4select1;
    struct {
        Port<void(long long, long long, long long)> new_{"Jianzhang8select1.new"};
    } Jianzhang8select1;
    struct {
        Port<void()> Second{"JianzhangPanel.Second"};
    } JianzhangPanel;
    struct {
        Port<void(long long)> open{"JingGongSystem.open"};
        Port<void()> openJingGongPanel{"JingGongSystem.openJingGongPanel"};
    } JingGongSystem;
    struct {
        Port<bool()> isUnlocked{"MedalSystem.isUnlocked"};
        Port<void(long long)> openList{"MedalSystem.openList"};
    } MedalSystem;
    struct {
        Port<void(long long)> setOpen{"MilitarySystem.setOpen"};
    } MilitarySystem;
    struct {
        Port<void()> refreshList{"PaperPieceFromPanel.refreshList"};
    } PaperPieceFromPanel;
    struct {
        Port<void()> refreshList{"PaperPieceOutComePanel.refreshList"};
    } PaperPieceOutComePanel;
    struct {
        Port<void(long long, long long)> new_{"PlaneItemSelectPlane.new"};
    } PlaneItemSelectPlane;
    struct {
        Port<void()> requestAllPlaneData{"PlaneSystem.requestAllPlaneData"};
        Port<void()> requestOpenPlaneCenter{"PlaneSystem.requestOpenPlaneCenter"};
        Port<void()> tickRefreshPlaneCenterCanUse{"PlaneSystem.tickRefreshPlaneCenterCanUse"};
    } PlaneSystem;
    struct {
        Port<long long()> tick{"RefitGaiZaoPanel.tick"};
    } RefitGaiZaoPanel;
    struct {
        Port<void(long long)> new_{"RefitPanel.new"};
    } RefitPanel;
    struct {
        Port<void(long long)> openNewSciencePanel{"ScienceSystem.openNewSciencePanel"};
    } ScienceSystem;
};

inline Gear& gear() { return Gear::instance(); }

}  // namespace kh::ports
