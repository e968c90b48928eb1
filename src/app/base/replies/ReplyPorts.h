#pragma once
// The operations the reply handlers call on modules that are not built yet:
// feature controllers, screens, data tables and channel adapters, grouped by
// the module that owns them (`replyPorts().GoldIslandSystem.startBattle()`). Each
// operation is a Port: the owner binds it when it is built; until then it
// does its least behaviour (nothing, its fallback answer, or the default
// binding made in ReplyPorts.cpp, such as the request the controller would
// send), and tests read the calls from PortCalls.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/core/Config.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/ports/Home.h"
#include "platform/Port.h"
#include "battle.pb.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "app/models/BuildingOptData.h"
#include "login.pb.h"
#include "social.pb.h"
#include "world.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ReplyPorts : public Module<ReplyPorts> {
public:
    ReplyPorts();

    // ---- aircraft ----
    struct {
        Port<void()> open{"PlaneCenterPanel.new"}, refreshPlaneNum{"PlaneCenterPanel.refreshPlaneNum"},
            refreshBuildItems{"PlaneCenterPanel.refreshBuildItems"},
            refreshFreeTimeCount{"PlaneCenterPanel.refreshFreeTimeCount"}, setAlarm{"PlaneCenterPanel.setAlarm"},
            resetFenjieSelected{"PlaneCenterPanel.resetFenjieSelected"},
            refreshDestorySelectStatus{"PlaneCenterPanel.refreshDestorySelectStatus"},
            refreshFenjieList{"PlaneCenterPanel.refreshFenjieList"},
            refreshHuanyuanList{"PlaneCenterPanel.refreshHuanyuanList"},
            refreshHechengList{"PlaneCenterPanel.refreshHechengList"}, refreshJikuList{"PlaneCenterPanel.refreshJikuList"};
    } PlaneCenterPanel;
    struct {
        Port<void()> open{"PlaneFormationPanel.new"}, close{"PlaneFormationPanel.onCloseBtnClicked"},
            refreshPlane{"PlaneFormationPanel.refreshPlane"};
    } PlaneFormationPanel;
    struct {
        Port<void()> buySelectClose{"PlaneBuySelectPanel.onCloseBtnClicked"};
        Port<void(int, const std::vector<int>&)> buyOneOpen{"PlaneBuyOnePanel.new"},
            buyTenOpen{"PlaneBuyTenPanel.new"};
        Port<void(const std::vector<int>&)> buyOneRefresh{"PlaneBuyOnePanel.refreshGet"},
            buyTenRefresh{"PlaneBuyTenPanel.refreshGet"}, buyTenShowOne{"PlaneBuyTenPanel.showGetOne"};
        Port<void(bool)> starupRefresh{"PlaneStarupPanel.refreshPlane"};
        Port<void()> starupParticle{"PlaneStarupPanel.showParticle"}, teamFormRefresh{"PlaneTeamFormPanel.refresh"};
        Port<void()> marineClose{"MarinePanel.onCloseBtnClicked"};
        Port<void(bool)> giftResult{"PlaneItemSelectPlane.selectResult"};
    } PlaneScreens;

    // ---- precision equipment ----
    struct {
        Port<void()> open{"JingGongPanel.new"}, refreshCurPanel{"JingGongPanel.refreshCurPanel"},
            detilRefresh{"JingGongDetilPanel.refreshCurItem"}, sjRefresh{"JingGongSJPanel.refresCurPanel"},
            gzRefresh{"JingGongGZPanel.refresCurPanel"}, kfRefresh{"JingGongKFPanel.refreshCurPanel"},
            gzItemCount{"JingGongGZPanel.refreshHavItemCount"};
        Port<void(int)> lock_Wind_Words{"JingGongPanel.lock_Wind_Words"};
        Port<void(const msg::DseComposeSeiko&)> hcOpen{"JingGongHCPanel.new"};
        // The reduction preview: one reply, or the merge of a chunked one.
        Port<void(const msg::DseReductionSeikoInfo&)> retiredOpen{"JingGongRetiredPanel.new"};
        // The merge of a chunked preview: replies counted so far, the preview so far.
        int receiveCount = 0;
        msg::DseReductionSeikoInfo receiveData;
        int receiveSerial = 0;  // the preview being merged (SocketSender::getPreviewSerial)
        // The totals screen of a soldier's pieces: (attribute name, value text) rows.
        Port<void(const std::vector<std::pair<std::string, std::string>>&)> shipInfoOpen{"JingGongShipInfoPanel.new"};
    } SeikoScreens;

    // ---- medals ----
    struct {
        Port<void(const msg::SoulList&, int)> listOpen{"DecorationListPanel.new"};
        Port<void(const msg::SoulList&)> listRefresh{"DecorationListPanel.refresh"};
        Port<void(int)> lock_wind_word{"DecorationListPanel.lock_wind_word"};
        Port<void(const msg::DseSoulList&)> generateEnter{"DecorationGenerateSystem.onEnterResponse"};
        Port<void(const msg::DseSoul&)> generateResult{"DecorationGenerateSystem.onGenerateResult"},
            seniorResult{"DecorationSeniorPanel.onGenerateSeniorResult"},
            quickResult{"DecorationQuickPanel.onGenerateQuickResult"};
        // DecorationFiftyResultPanel.isRepeat: a repeated fifty-exploration runs on.
        bool isRepeat = false;
        // Every medal list redraws the open store screens (conversion,
        // decomposition, restore, fitting, quality promotion).
        Port<void()> storeRefresh{"DecorationStoreScreens.refresh"};
        Port<void()> zhuanHuaDescClose{"DecorationZhuanHuaDescPanel.Close"},
            zhuanhuaCleanTab{"DecorationZhuanhuaPanel.CleanTab"}, zhuanhuaRefresh{"DecorationZhuanhuaPanel.refreshList"};
        Port<void(const msg::DseSoulEat&)> upgradeWind{"DecorationUpgradeNewPanel.Wind_Words"};
        Port<void(int)> upQualityWind{"DecorationUpQualityPanel.Wind_Words_Revolve"};
        Port<void()> retiredClose{"DecorationiRetiredPanel.Close"}, shortcutClose{"DecorationShortcutPanel.close"},
            hyClose{"DecorationHYPanel.Close"};
        Port<void(const msg::DseSoulDecompose&)> resolveWind{"DecorationResolvePanel.Wind_Words"};
        Port<void(const msg::DseSoulRestore&)> huanyuanWind{"DecorationHuanyuanPanel.Wind_Words"};
        Port<void(const msg::DseAutoEquipSoul&)> aotudecWindWord{"MarinePanel.aotudecWindWord"};
        Port<void(const msg::DseUnAutoEquipSoul&)> aotudecUnEquip{"MarinePanel.aotudecWindWordForUnEquip"};
        Port<std::string()> GetShipId{"MarinePanel.GetShipPos", std::string()};
        // The gift-choice screen the medal box's reply reaches, as the
        // gift-choice screens set it before their request (1 at start).
        int spyOpenType = 1;
        Port<void(bool)> select14{"Decoration14select1.selectResult"}, spyTwo{"SpyTwoSelectOnePanel.selectResult"},
            promoteFive{"PromoteFiveSelectOnePanel.selectResult"}, promoteSix{"PromoteSixSelectOnePanel.selectResult"};
    } MedalScreens;

    // One content row of a gift package.
    using GiftRow = ports::GiftRow;
};

// The live ports; the reply handlers need them in the module set.
inline ReplyPorts& replyPorts() { return ReplyPorts::instance(); }

// The contents of a gift package (the gift table's rows), in index order.
std::vector<ports::GiftRow> giftPackageRows(int giftId);

}  // namespace kh
