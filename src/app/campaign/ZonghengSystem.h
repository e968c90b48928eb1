#pragma once
// The stage tower: a ladder of stages fought with a fleet of its own against
// enemies the server offers, with treasure boxes on odd stages, buffs on
// even ones, sweeps of cleared stages, star multipliers and a shop. The
// controller keeps the last tower data split into what the screens list,
// runs the fight and sweep confirmations and the enemy-search curtain.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/shell/core/GameTimer.h"
#include "app/base/replies/ReplyConventions.h"
#include "engine/Node.h"
#include "login.pb.h"
#include "platform/ModuleSet.h"
#include "equipment.pb.h"
#include "fleet.pb.h"
#include "world.pb.h"

namespace kh {

class ZonghengSystem : public Module<ZonghengSystem> {
public:
    static constexpr int kEnterLevel = 70;
    static constexpr int BATTLE_TYPE_ZONGHENG = 16;

    // A stage of the tower data: its 1-based position and its record.
    struct StageEntry {
        int stage = 0;
        msg::StageTowerSceneData data;
    };

    reply::Kept<msg::DseStageTowerData> ZH_Data;
    std::vector<StageEntry> sd_buylist, sd_bufflist;
    std::vector<int> ZH_Star_Beishu;
    std::vector<std::vector<msg::DropData>> sd_stagelist;
    std::vector<msg::DropData> sd_freeboxlist;
    // The first stage the last sweep cleared: the one after those finished
    // when it was asked for, as the tower data that follows it moves on.
    int sd_firststage = 1;
    reply::Kept<msg::DseSeikoShopData> ZH_Shop_Data;
    int Select_pos = 0;
    bool isShow_Win = false;
    reply::Kept<msg::DseGetTacticForStageTower> Fight_Ship_Data;
    std::vector<int> ZH_Add_buff;
    bool zongheng_shop_open_flag = false;
    int canSDStageCount = 0;
    bool isSDBuyBZ = false;
    int sdBuffIndex = 1;  // the page of the sweep's buff screen

    // The hub's tower card: the level gate, the shop data and the entry request.
    void enter();
    void openZonghengPanel();
    void showBaozang();
    void showBuff();
    // The enemy search behind the curtain.
    void showFight();
    void gotoFight();
    void gotoSaoDang();
    void sendBattle();

    void setData(const msg::DseStageTowerData& pkg);
    const msg::DseStageTowerData* getData() const { return ZH_Data.get(); }
    const std::vector<int>& getStarBeishu() const { return ZH_Star_Beishu; }
    const std::vector<StageEntry>& getSDBuyList() const { return sd_buylist; }
    const std::vector<StageEntry>& getSDBuffList() const { return sd_bufflist; }
    void setSDData(const msg::DseStageTowerSweep& pkg);
    const std::vector<std::vector<msg::DropData>>& getSDstagelist() const { return sd_stagelist; }
    const std::vector<msg::DropData>& getSDfreeboxlist() const { return sd_freeboxlist; }
    int getSDfirststage() const { return sd_firststage; }
    void selectPos(int pos) { Select_pos = pos; }
    void setShowWin(bool flag) { isShow_Win = flag; }
    bool getShowWin() const { return isShow_Win; }
    void setFightShipData(const msg::DseGetTacticForStageTower& pkg) { Fight_Ship_Data.keep(pkg); }
    // The plain line-up reply replaces the tower fleet as well.
    void setFightShipData(const msg::DseGetTactic& pkg) {
        msg::DseGetTacticForStageTower kept;
        *kept.mutable_tactic() = pkg.tactic();
        Fight_Ship_Data.keep(kept);
    }
    // The tower fleet's ship of that id (the 8 ships, then the 2 reserves).
    const msg::BattleShip* getFightShipDataByServerId(const std::string& id) const;

    void setZonghengShopFlag(bool flag) { zongheng_shop_open_flag = flag; }
    void openZonghengShop();
    void showZonghengShop(const msg::DseSeikoShopData& pkg);
    void setShopData(const msg::DseSeikoShopData& pkg) { ZH_Shop_Data.keep(pkg); }
    const msg::DseSeikoShopData* getShopData() const { return ZH_Shop_Data.get(); }

    // The purchase-and-revival reply.
    void dealPurchase(const msg::DseStageTowerPurchaseAndResurr& pkg);

    // The curtain: one at a time; it holds 2 s after its plate arrives, then done runs.
    void LoadingFrame_Show(int style, const std::string& text, std::function<void()> done);
    void LoadingFrame_Hide();
    bool curtainUp() const { return curtain_ != nullptr; }

    // An enemy counts as a built-in one when its id has fewer than 10 characters.
    static bool isNpc(const std::string& uid) { return uid.size() < 10; }

private:
    engine::Node::Ptr curtain_;
    std::optional<Timer> curtainTimer_;
};

}  // namespace kh
