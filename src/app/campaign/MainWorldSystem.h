#pragma once
// The campaign controller: the player's progress over the campaign map of
// areas, campaigns and stages, for the normal campaign (kind 1), the elite
// campaign (kind 2, from level 17) and the limited-time world campaign
// (kind 3, wire type 40).
//
// Index
//   - stage ids: splitting and building (splitStage, stageIdOf)
//   - entering: sendEnterNormal, sendEnterSpecial, sendEnterCampaign
//   - building the maps: initCampaign, initSpecialCampaign, openCampaignPanel
//   - paging: checkAreaVisible, checkAreaEnable, upArea, downArea, red dots
//   - fights: FightCheck, sendNormalBattle, reCallPanel, chapter awards
//   - blueprint-source data (initOverStageData, initStageOver)
//   - world campaign (MainWorldSystemWorld.cpp): setDataPkg, checkIfOpen,
//     fights, commands, sweeps, the one-key fight
//
// The controller opens its own screens directly
// (MainWorldStageSelectNormalPanel::open); other features are called through
// their contracts and ports.

#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "app/base/StageIds.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/MainStageOptData.h"
#include "app/shell/managers/EventManager.h"
#include "platform/ModuleSet.h"
#include "world.pb.h"
#include "battle.pb.h"

namespace kh::EventDefines {
struct MAINWORLD_BAKE;
}  // namespace kh::EventDefines

namespace kh {


// One world stage of the world-campaign data; every field 0 when missing.
struct WorldStageData {
    int stageID = 0, todayCount = 0, star = 0, todaybuyCnt = 0, bossindex = 0, add_attack = 0, reduce_hurt = 0;
    long long start_time = 0;
    int getreward = 0, buffindex = 0;
};

struct WorldCampaignData {
    std::map<int, WorldStageData> stages;
    int buff_buy = 0;
    int currentStageId = 0;
};

class MainWorldSystem : public Module<MainWorldSystem> {
public:
    static constexpr int BATTLE_TYPE_NORMAL = 1;
    static constexpr int BATTLE_TYPE_SPECIAL = 2;
    static constexpr int BATTLE_TYPE_WORLDWAR = 3;
    static constexpr int kWorldWireType = 40;
    static constexpr int CheckOK = 0, OilLimit = 1, CountLimit = 2;
    static constexpr int kEliteLevel = 17;
    static constexpr int kOilItem = 1076;
    // Stage ids up to this one pack a two-digit campaign.
    static constexpr int kLastShortId = kLastShortStageId;

    MainWorldSystem();
    ~MainWorldSystem();

    // ---- stage ids ----
    static StagePlace splitStage(long long id) { return splitStageId(id); }
    static long long stageIdOf(int area, int campaign, int index) { return kh::stageIdOf(area, campaign, index); }

    void init();

    // ---- entering ----
    // The campaign map as the home port's campaign button enters it: the
    // loading frame, the guild science list, then the normal campaign.
    static void enterFromPort();
    void sendEnterNormal();
    void sendEnterSpecial();
    void sendEnterCampaign(int campaign, int kind);

    // ---- the maps ----
    void initCampaign(const std::vector<int>& lastIds, const std::vector<msg::StageData>& stars, int lastStage);
    void initSpecialCampaign(const google::protobuf::RepeatedPtrField<msg::StageData>& records);
    void openCampaignPanel(const msg::DseStageList& reply);
    void reLoadCampaign();
    static bool checkAreaExist(int area);
    void checkAreaVisible(int area);
    void checkAreaEnable(int area);
    void upArea();
    void downArea();
    bool GetIfShowAreaRedPot(bool up, bool normal) const;
    // Whether a chapter award of the area waits to be claimed.
    bool areaHasAwardReady(int area, bool normal) const;
    // How the area's award box looks: its red dot (an award waits) and its
    // opened look (normal: every campaign's award claimed, a campaign without
    // a record keeps it closed; elite: any award claimed).
    struct AwardLook {
        bool ready = false;
        bool opened = false;
    };
    AwardLook areaAwardLook(int area, bool normal) const;
    void clearLookArea() { lookArea_[0] = lookArea_[1] = 0; }

    // ---- fights ----
    int FightCheck(const MainStageOptData::Entry& entry) const;
    // Checks, then starts the battle; false when a check refused it.
    bool sendNormalBattle(const MainStageOptData::Entry& entry, int campaignId, int exp, int gold);
    void sendNormalSweepBattle(int stageId, int sweep);
    void sendSpeSweepBattle(int eliteId, int sweep);
    void reCallPanel(int kind);
    // The result's next-stage button fights that stage: its campaign's list is asked again.
    void enterCampaignOfStage(int stage);
    // The normal stage after `stage` in the table, none after the last.
    static std::optional<int> stageAfter(int stage);
    // The experience and gold a first clear of `stage` is expected to bring:
    // twice the stage's own, with the rank's rights, the talents' experience
    // rate and the guild's first two sciences added, the additions rounded up.
    static std::pair<double, double> firstClearRewards(int stage);
    void DealChapterAward(const msg::DseStageList& reply);
    void setRewardState(int eliteStageId);
    // The oil-item alert when the bag holds oil items, else the oil supply screen.
    static void oilShortage();

    // ---- blueprint-source data ----
    void initOverStageData(const msg::DseAllLastID& reply) { overLastId_ = reply.laststageid(); }
    void initStageOver(const msg::DseStageList& reply);
    void addDataToOverList(const msg::StageData& record);
    // What a blueprint source chose for the map to show (`ports::PieceStage`),
    // each taken once as the map reads it.
    int Show_Normal_AreaID = 0;
    long long Show_StageID = 0;
    int Show_Special_AreaID = 0;
    bool Show_IsSpecialStage = false;
    // The next entry of the map opens on its elite campaign (taken by the map screen once built).
    bool eliteOnNextEntry = false;
    int Show_SpecialStageID = 0;
    void setPieceOpenFlag(bool f) { pieceOpen_ = f; }
    bool getPieceOpenFlag() const { return pieceOpen_; }
    int getOverLastId() const { return overLastId_; }
    int getOverSpecialLastId() const { return overSpecialLastId_; }
    const std::map<int, std::pair<int, int>>& getOverStageList() const { return overStages_; }

    // ---- getters ----
    const std::vector<msg::StageData>& getStarList() const { return stars_; }
    int getLastStagaID() const { return lastStage_; }
    int getCurrentArea() const { return newestArea_; }
    int getLookArea() const { return lookArea_[kindSlot(currentKind_)]; }
    int getCurrentCampaign() const { return currentCampaign_; }
    int getCurrentSpecialCampaign() const { return currentElite_; }
    int getCurrentBattleType() const { return currentKind_; }
    const MainStageOptData::EliteMap* getSpecialList() const;
    const MainStageOptData::Entry* checkSpecial(int campaign) const;
    const std::vector<int>& getAllLastList() const { return lastIds_; }
    const std::vector<int>& getwinCampaignList() const { return winCampaigns_; }
    int campaign() const { return openCampaign_; }
    void setOpenCampain(int c) { openCampaign_ = c; }
    int bakeSpecialData() const { return bakeSpecial_; }
    int getNormalStageData() const { return normalStage_; }

    int oldStar = 0, newStar = 0;
    // A fight-again of a main stage is first set to this stage (0: none).
    int againStage = 0;
    reply::OneShot IsOpenNormalStagePanel;
    // The stage a blueprint source chose, kept from the map entry that took it
    // until the stage screen it opens shows it (0: none); taken once.
    int takeSourceStage() { return std::exchange(sourceStage_, 0); }
    bool IsGetNewFormation = false;

    // ---- world campaign ----
    void setIfOpenWorldCampaign(bool f) { openWorld_.set(f); }
    bool getIfOpenWorldCampaign() const { return openWorld_.isSet(); }
    void setDataPkg(const msg::DseStageList& reply);
    bool checkIfOpen(bool quiet = false) const;
    void dealWorldCampaignData();
    void initWorld();
    const WorldCampaignData& getWorldCampaignData() const { return world_; }
    const msg::DseStageList* worldCampaignPkg() const { return worldPkg_.get(); }
    void sendEnterWorldCampaign(int stage);
    void reEnterWorldCampaign();
    // The stage screen's fight button: the attempt checks of a fight again, on that stage.
    void fightWorldStage(int stage) {
        stageId_ = stage;
        reEnterWorldCampaign();
    }
    int getEnterWorldCampaignDataID() const { return stageId_; }
    void addFightTimes();
    void sendBuyBuff(int stage, int kind);
    void sendBuyTimes(int stage);
    void sendGetItem(int stage);
    void dealDseWorldWar(const msg::DseWorldWar& reply);
    void sendSweepRequest(int stage, int count = 1);
    void showSweepResult(const msg::DseBattleStartBySweep& sweep);
    void OneKeyFight();
    std::string getStageName() const;
    // Attempts left on a world stage today.
    int worldAttemptsLeft(int stage) const;

    // The battles of the last world-campaign sweep (the sweep-result screen reads them).
    const msg::DseBattleStartBySweep& lastSweep() const { return lastSweep_; }

    bool ifReEnterWorldCampaign = false;
    reply::OneShot isOneKeyFight;
    bool isShowAlert = true;

private:
    static int kindSlot(int kind) { return kind == BATTLE_TYPE_SPECIAL ? 1 : 0; }
    void chooseLookArea(int kind);
    void onBake(const EventDefines::MAINWORLD_BAKE& e);
    void openNormalStagePanel(int campaignId);

    std::vector<int> lastIds_;
    std::vector<msg::StageData> stars_;
    int lastStage_ = 0;
    int newestArea_ = 0;
    std::vector<int> winCampaigns_;
    int currentCampaign_ = 0;
    int currentKind_ = BATTLE_TYPE_NORMAL;
    int lookArea_[2] = {0, 0};
    std::vector<msg::StageData> eliteRecords_;
    int currentElite_ = 1;
    int bakeCampaign_ = 0;
    int bakeSpecial_ = 0;
    int openCampaign_ = 0;
    int normalStage_ = 0;
    int sourceStage_ = 0;

    int overLastId_ = 0, overSpecialLastId_ = 0;
    std::map<int, std::pair<int, int>> overStages_;
    bool pieceOpen_ = false;

    reply::Kept<msg::DseStageList> worldPkg_;
    WorldCampaignData world_;
    int stageId_ = 0, sweepCount_ = 0, buffKind_ = 0;
    reply::OneShot openWorld_;
    msg::DseBattleStartBySweep lastSweep_;

    bool inited_ = false;
    std::vector<Subscription> listeners_;
};

}  // namespace kh
