#pragma once
// The operations of the equipment progression: science and tactics, captains,
// aircraft, refits, precision equipment, medals, alloys, runes, military rank
// and talents that other features and the layers below call. Each is a typed
// port (see platform/Port.h) named "Owner.operation", grouped by its owner; the
// owner binds it when the composition root registers the owner, and until then
// the call does its least behaviour.

#include <vector>

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class Gear : public Module<Gear> {
public:
    // A gift-box dialog opener: (box item id, the ids to choose from).
    using GiftBox = Port<void(int, const std::vector<int>&)>;

    struct {
        // The alloys of the ship at a fleet position.
        Port<void(int)> new_{"AlloyChangePanel.new"};
    } AlloyChangePanel;
    struct {
        Port<void()> new_{"AlloyResolvePanel.new"};
    } AlloyResolvePanel;
    struct {
        // The refit screen's link to the fleet raid: read and cleared by the hub when it builds.
        Port<bool()> ifGotoFleet{"RefitSystem.ifGotoFleet", false};
        Port<void(bool)> setIfGotoFleet{"RefitSystem.setIfGotoFleet"};
    } RefitSystem;
    struct {
        Port<bool()> unlock{"DecorationDataSystem.unlock"};
    } DecorationDataSystem;
    struct {
        Port<void()> openTansuoDecorationPanel{"DecorationGenerateSystem.openTansuoDecorationPanel"};
    } DecorationGenerateSystem;
    struct {
        Port<void()> onEnterRequest{"DecorationListSystem.onEnterRequest"};
        // The medal list on its initial tab (1 the first).
        Port<void(int)> openPanel{"DecorationListSystem.openPanel"};
    } DecorationListSystem;
    struct {
        Port<void()> openPanel{"DecorationQuickSystem.openPanel"};
    } DecorationQuickSystem;
    struct {
        Port<void()> openPanel{"DecorationSeniorSystem.openPanel"};
    } DecorationSeniorSystem;
    struct {
        Port<void()> new_{"DecorationZhuanhuaPanel.new"};
    } DecorationZhuanhuaPanel;
    struct {
        Port<void()> new_{"DecorationResolvePanel.new"};
    } DecorationResolvePanel;
    struct {
        Port<void()> new_{"DecorationHuanyuanPanel.new"};
    } DecorationHuanyuanPanel;
    struct {
        Port<void()> new_{"JianZhangShopPanel.new"};
    } JianZhangShopPanel;
    struct {
        Port<void()> OpenPanelSocket{"JianZhangSystem.OpenPanelSocket"};
        Port<void()> OpenPanelfirstSendSocket{"JianZhangSystem.OpenPanelfirstSendSocket"};
    } JianZhangSystem;
    struct {
        GiftBox new_{"Jianzhang16select1.new"};
    } Jianzhang16select1;
    struct {
        GiftBox new_{"Jianzhang4select1.new"};
    } Jianzhang4select1;
    struct {
        GiftBox new_{"Jianzhang8select1.new"};
    } Jianzhang8select1;
    struct {
    } JianzhangPanel;
    struct {
        Port<void()> openJingGongPanel{"JingGongSystem.openJingGongPanel"};
    } JingGongSystem;
    struct {
        Port<void()> refreshList{"PaperPieceFromPanel.refreshList"};
    } PaperPieceFromPanel;
    struct {
        Port<void()> refreshList{"PaperPieceOutComePanel.refreshList"};
    } PaperPieceOutComePanel;
    struct {
        GiftBox new_{"PlaneItemSelectPlane.new"};
    } PlaneItemSelectPlane;
    struct {
        Port<void()> requestAllPlaneData{"PlaneSystem.requestAllPlaneData"};
        Port<void()> requestOpenPlaneFormation{"PlaneSystem.requestOpenPlaneFormation"};
    } PlaneSystem;
    struct {
        // The refit of the ship at a fleet position (the first refittable ship
        // when that position holds none).
        Port<void(int)> new_{"RefitPanel.new"};
    } RefitPanel;
    struct {
        // The science centre on a tab (1 is its first).
        Port<void(int)> openNewSciencePanel{"ScienceSystem.openNewSciencePanel"};
        Port<void()> openZhanshuPanel{"ScienceSystem.openZhanshuPanel"};
    } ScienceSystem;
    // The other gift-box choice dialogs the bag opens.
    struct {
        GiftBox new_{"EightSelectOnePanel.new"};
    } EightSelectOnePanel;
    struct {
        GiftBox new_{"ShipAndCpS2to1Panel.new"};
    } ShipAndCpS2to1Panel;
    struct {
        GiftBox new_{"SixteenSelectOnePanel.new"};
    } SixteenSelectOnePanel;
    struct {
        GiftBox new_{"FourSelectOnePanel.new"};
    } FourSelectOnePanel;
    struct {
        GiftBox new_{"Decoration14select1.new"};
    } Decoration14select1;
    struct {
        GiftBox new_{"SpyTwoSelectOnePanel.new"};
    } SpyTwoSelectOnePanel;
    struct {
        GiftBox new_{"PromoteFiveSelectOnePanel.new"};
    } PromoteFiveSelectOnePanel;
    struct {
        GiftBox new_{"PromoteSixSelectOnePanel.new"};
    } PromoteSixSelectOnePanel;
};

inline Gear& gear() { return Gear::instance(); }

}  // namespace kh::ports
