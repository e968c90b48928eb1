// The replies of the ocean battle family: one server message for every
// operation, switched on its opcode. Every answer hides the small loading
// frame; a success stores the fields its opcode carries and opens or
// refreshes its screen; a failure is the controller's error toast, keeps
// what the season, room and fleet answers bring even then, and leaves the
// open-on-reply flags for the next answer of their kind.

#include "app/base/SceneSystem.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/OceanBattleTables.h"
#include "app/mapwars/AtlanticeBattleSystem.h"
#include "app/mapwars/screens/AtlanticeBattleScene.h"
#include "app/mapwars/screens/AtlanticeBattleUI.h"
#include "app/mapwars/screens/OceanFleetPanels.h"
#include "app/mapwars/screens/OceanPanels.h"
#include "app/ports/campaign/CloseCombatHub.h"
#include "platform/Places.h"
#include "mapwar.pb.h"

namespace kh::replies {

namespace {

long long oceanPlanValue(int id) {
    auto row = oceanBattleJiCeDataLib::getDataById(id);
    return row ? row->value : 0;
}

// The outcome of a used stratagem, by the kind that was pending.
void oceanStratagemOutcome(int kind) {
    switch (kind) {
        case 1: reply::toast("panel_AtlanticeJiCePanel_wind_3", {oceanPlanValue(1)}); break;
        case 2:
            AtlanticeChuZhengPanel::update();
            reply::toast("panel_AtlanticeJiCePanel_wind_5", {oceanPlanValue(2)});
            break;
        case 3: reply::toast("panel_AtlanticeJiCePanel_wind_6", {oceanPlanValue(3)}); break;
        case 4:
            AtlanticeBattleScene::updateSelfActionPortList();
            AtlanticeActionPanel::update();
            reply::toast("panel_AtlanticeJiCePanel_wind_10");
            break;
        // Kind 5 names the value of stratagem 3, as the game has always shown it.
        case 5: reply::toast("panel_AtlanticeJiCePanel_wind_11", {oceanPlanValue(3)}); break;
        case 6: reply::toast("panel_AtlanticeJiCePanel_wind_17"); break;
        default: break;
    }
}

void oceanEndTargetModes() {
    AtlanticeBattleScene::CleanCanFightportList();
    AtlanticeBattleScene::CleanCanTransportList();
    if (SceneSystem::instance().currentUI) SceneSystem::instance().currentUI->update();
}

void onOceanBattle(msg::DseOceanBattle& pkg) {
    reply::WaitCloser wait(reply::Wait::NoImage);
    auto& s = AtlanticeBattleSystem::instance();
    const int op = pkg.opcode();
    if (pkg.ret() != 0) {
        // The season, the season screen's operation, the room and the fleets
        // take over the fields of an error answer as of any other, absent
        // ones included (a refused room still restarts its chat, and a season
        // that reports the room ended still ends it). The open-on-reply flags
        // stay set for the next answer of their kind; a refused scouting
        // forgets that it was asked for.
        if (op == 1 || op == 2 || op == 4 || op == 7) s.SetPkgData(pkg);
        if (op == 20) s.IsZhenCha = false;
        AtlanticeBattleSystem::ErrorMsgShow(pkg.ret());
        return;
    }
    // The open-on-reply flags of this opcode, taken by its successful answer.
    auto take = [](bool& flag) { return std::exchange(flag, false); };
    bool openPanel = false, openFleet = false, openAllFleets = false, openReports = false, openDiplomacy = false,
         openAwards = false, scouting = false;
    switch (op) {
        case 1: openPanel = take(s.IsOpenPanel); break;
        case 7:
            openFleet = take(s.IsOpenJianDuiPanel);
            openAllFleets = take(s.IsOpenJianDuiAllPanel);
            break;
        case 11: openReports = take(s.IsOpenZhanBaoPanel); break;
        case 18: openDiplomacy = take(s.IsOpenWaiJiaoPanel); break;
        case 20: scouting = take(s.IsZhenCha); break;
        case 105: openAwards = take(s.IsOpenAwardPanel); break;
        default: break;
    }
    // The automatic-fight screen closes before the fleets it shows are replaced.
    if (op == 40) AtlanticeAutoFightPanel::close();
    s.SetPkgData(pkg);
    switch (op) {
        case 1:
            if (openPanel) AtlanticePanel::open();
            else AtlanticePanel::update();
            // A room that ended while the season screen was shut shows its
            // end now that the season screen is up.
            s.ShowRoomOver();
            break;
        case 2: AtlanticePanel::update(); break;
        case 4:
            if (s.getShowMapPanel()) {
                AtlanticePanel::close();
                places::open(ports::CloseCombatHub{});
                SceneSystem::instance().initAtlanticeBattleScenee();
            }
            break;
        case 5:
            AtlanticeChuZhengPanel::close();
            oceanEndTargetModes();
            break;
        case 6:
            AtlanticeYunShuPanel::close();
            oceanEndTargetModes();
            break;
        case 7:
            if (openFleet) AtlanticeJianDuiPanel::open(s.JianDuiPanelPortId);
            if (openAllFleets) AtlanticeJianDuiAllPanel::open();
            break;
        case 8:
            AtlanticeTiaoZhengPanel::close();
            AtlanticeJianDuiPanel::update();
            break;
        case 9: AtlanticeJianDuiPanel::update(); break;
        case 10:
            AtlanticeJianDuiPanel::update();
            AtlanticeJianDuiAllPanel::update();
            break;
        case 11:
            if (openReports) AtlanticeZhanBaoPanel::open();
            break;
        case 12: s.setRecordBattleData(pkg.battleinfo()); break;
        case 14:
            AtlanticeJiJiePanel::close();
            AtlanticeJianDuiPanel::close();
            if (SceneSystem::instance().currentUI) SceneSystem::instance().currentUI->update();
            break;
        case 15: case 16: case 17: AtlanticeWaiJiaoPanel::update(); break;
        case 18:
            if (openDiplomacy) AtlanticeWaiJiaoPanel::open();
            break;
        case 20:
            if (scouting) reply::toast("panel_AtlanticeZhenChaPanel_wind_1");
            break;
        case 21: case 32: AtlanticeZhenChaPanel::open(); break;
        case 22: AtlanticeRiZhiPanel::open(); break;
        case 23:
            if (!AtlanticeJiCePanel::isopen()) AtlanticeJiCePanel::open();
            break;
        case 24:
            AtlanticeJiCePanel::UpdatePanelByType();
            reply::toast("panel_AtlanticeJiCePanel_wind_12");
            break;
        case 25:
            AtlanticeJiCePanel::UpdatePanelByType();
            reply::toast("panel_AtlanticeJiCePanel_wind_13");
            break;
        case 26: {
            AtlanticeJiCePanel::UpdatePanelByType();
            const int kind = s.UserJiceType;
            if (kind >= 1 && kind <= 6) s.UserJiceType = 0;
            oceanStratagemOutcome(kind);
            break;
        }
        case 30:
            s.Finish = true;
            s.CloseAll();
            break;
        case 27:
        case 28: AtlanticeChatPanel::update(); break;  // the room's new lines
        case 31: AtlanticeRankPanel::open(); break;
        case 33: AtlanticePersonInfoPanel::open(1); break;
        case 34:
            AtlanticeJiCePanel::UpdatePanelByType();
            AtlanticeJiCePanel::WindWords(pkg.planlist());
            break;
        case 35: AtlanticePortInFoPanel::wind(); break;
        case 38: AtlanticePanel::update(); break;
        case 39:
            reply::toast("AtlanticeMBPanel_wind");
            AtlanticePanel::update();
            break;
        case 40:
            AtlanticeJianDuiAllPanel::update();
            AtlanticeJianDuiPanel::update();
            reply::toast(s.autofight ? "panel_AtlanticeJianDuiPanel_wind_word_6" : "panel_AtlanticeJianDuiPanel_wind_word_7");
            break;
        case 100: case 101: case 102: case 103: case 104: AtlanticeAwardPanel::open(); break;
        case 105:
            if (openAwards) AtlanticeAwardPanel::open();
            break;
        default: break;
    }
    AtlanticeBattleUI::refresh();
}

}  // namespace

void registerOceanBattle(BasicWatcher& t) { t.on<msg::DseOceanBattle>(onOceanBattle); }

}  // namespace kh::replies
