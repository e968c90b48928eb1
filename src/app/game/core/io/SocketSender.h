#pragma once
// Request functions: each takes the shared object of its request from the
// sink, fills it and sends it. Some clear the object first; the others leave
// every field they do not set as the previous send of that message left it,
// and the server relies on that (a camp change's second step carries the camp
// of the first).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/game/core/io/MessageSink.h"
#include "app/game/core/io/SenderArgs.h"
#include "platform/ModuleSet.h"

namespace kh {

class SocketSender : public Module<SocketSender> {
public:
    explicit SocketSender(MessageSink& sink) : sink_(sink) {}

    // Login burst: the lists the connection asks for once the key exchange is
    // done (several of them are also sent by their screens).
    void getAutherData();
    void GetEmailList(int type);
    void DceCaptainList();
    void getShipList();
    void getSoliderList();
    void getMemberList();
    void getGlobalGuildBattleData(bool isNoShow = false);
    // Asks for the orange-shop flag first, then for the shop.
    void getShopItemData();
    void getGuildBattleData();
    void getGuildData();
    void GetSoulPieceDataList();
    void GetPlunderList();
    // Peak-challenge team operation; every field is set on every call ("" and 0
    // when not given), so nothing of an earlier operation goes out again.
    void DceTeamOperation(IntArg opetype, std::optional<std::string> memid = std::nullopt,
                          std::optional<int> newpos = std::nullopt, std::optional<int> teamid = std::nullopt);

    // Player record, clock and role.
    void checkDays();
    void buildingUpgrade(int id);
    void UpdateOil();
    void UpdateElectric();
    void setRole(TextArg name, IntArg head, IntArg camp, bool randomflag);
    void RenameRole(TextArg name);
    void DceIdentity(const std::string& birthday);
    // Clears first; every argument left out stays out of the message.
    void DcePushNotificationSetting(std::optional<std::vector<bool>> enable = std::nullopt,
                                    std::optional<int> muteStart = std::nullopt,
                                    std::optional<int> muteEnd = std::nullopt,
                                    std::optional<std::string> token = std::nullopt,
                                    std::optional<int> deviceType = std::nullopt,
                                    std::optional<int> channel = std::nullopt);
    void DceLoadPlayerInfo(const std::string& uid);
    // Sets only the name; a uid of an earlier search of this type goes out again.
    void SearchPlayer(const std::string& name);
    void GetScoutSoldier(const std::string& uid);
    void oldplayerBackReward();
    void DceWechatShare(IntArg id);
    void DcePromoteAward(IntArg ptype);

    // Battle sharing.
    void ShareBattleInfo();

    // Science, talents, medals, military rank and daily tasks.
    void getScienceList();
    void UpgradeScience(int id);
    // Clears first; parafirst only when given, the ship ids appended in order.
    void StrategyOpt(int type, std::optional<int> parafirst = std::nullopt,
                     const std::optional<std::vector<std::string>>& shipids = std::nullopt);
    void getMedalData();
    void getTalentList();
    void UpgradeTalent(int id);
    // Sends the talent list and mark of the previous set again.
    void getTalentRedBalls();
    void setTalentRedBalls(const std::vector<int>& ids);
    void DceMedalPromote(const std::string& strid);
    void DceMilitaryRankInfo();
    void DceMilitaryRankGetDailyReward();
    void DceMilitaryRankUpgrad();
    void DceTaskRewardData();

    // Ships, crews and formations.
    void BuildingShipById(int id, const std::string& name);
    void RemouldShipById(const std::string& id);
    void UpgradeShipByid(const std::string& id, bool all);
    // Upgrades the ships of the whole fleet: an empty id, all false, alltactic true.
    void UpgradeAllShip();
    void RetiredShipByid(const std::string& id, int type);
    void SaveTrainShipByid(const std::string& id, bool besave);
    void TrainShipByid(const std::string& id, int type);
    void TrainInherit(const std::string& shipAid, const std::string& shipBid, int type);
    void RenameShip(const std::string& id, TextArg name);
    void DceShipLock(bool islock, const std::string& id);
    // Always sets restore (false when not given).
    void SkillUpgrade(TextArg shipid, int skillid, bool isRestore = false);
    // Leaves restore as the previous skill upgrade sent it.
    void SkillUpgradeAuTo(TextArg shipid, int skillid);
    void GetTactic();
    // The line-up list holds exactly the ids of this call (slots 1 to 10).
    void SetTactic(const std::vector<std::string>& shipids);
    void SetCaption(TextArg captionid);
    void SetAutoEquipSoldier(IntArg pos);
    void setSolider(TextArg shipid, int pos);
    void AssistShip(const std::string& shipid, int pos);
    void formationData();
    void formationUse(int theId);
    void formationLevelUp(int theId);

    // Blueprints, blueprint draws and the atlas.
    struct PaperCount {
        int id = 0;
        int count = 0;
    };
    void getPaperList();
    void GetPaperPiece();
    void getPaperChargeCount();
    void ChargePaper(int id, bool type);
    void DcePaperLock(bool islock, int id);
    // Clears first; one record per entry, in order.
    void SetSalePaper(const std::vector<PaperCount>& list);
    // The right-hand blueprint only when given; otherwise the previous one goes again.
    void PaperChange(int mode, int leftId, std::optional<int> rightId = std::nullopt);
    void DceUsePaperPieceGift(int giftId, int itemId, std::optional<int> count = std::nullopt);
    // The atlas page stays with the atlas controller; the message has no fields.
    void OwnedPaper(int theType);
    void ShopSpy(int id, int mode, bool tencount, std::optional<int> type = std::nullopt,
                 std::optional<bool> hundred = std::nullopt);
    void ShopBuySpy(int id, int mode);
    void GetShopSpyData();
    void RequestAtlasCollectOpt(int opt, std::optional<int> id = std::nullopt, std::optional<int> type = std::nullopt);

    // Captains.
    void DceCaptainPieceList();
    void DceCaptainData();
    void DceUpgradeCaptain(int id, bool all);
    void DceUpgradeCaptainAll();
    void DceComposeCaptain(int id, bool all);
    void DceFireCaptain(const std::vector<IntArg>& idlist, IntArg type);
    void DcePromoteCaptain(int id);
    void DceExchangeCaptain(int type);
    void DceRecruitCaptain(int id, int mode);
    void DceBuyRecruitItem(int id, int mode);
    void DceEquipCaptain(int captainid, int pos);
    void DceUseSuperCaptainGift(int itemID, int selectID, std::optional<int> count = std::nullopt);
    void DceExchangeCaptainCount();
    void DceCaptainPieceSale(int captainId, int style);
    void DceCaptainLockOpt(IntArg captainid, bool islock);
    void CaptainExchange(int mode, std::optional<int> leftId = std::nullopt, std::optional<int> rightId = std::nullopt,
                         const std::optional<std::vector<int>>& pieces = std::nullopt,
                         std::optional<bool> pieceAll = std::nullopt);

    // Aircraft and refits.
    void sendDceAirPlaneList();
    void sendDceAirPlanePieceList();
    void sendDceAirPlaneTeamList();
    void sendDceAirPlaneData();
    void sendDceAirPlaneFreeItem(int buildTypePkgId);
    void sendDceAirPlaneRnd(int buildTypePkgId, std::optional<int> timesMode = std::nullopt);
    // The id list holds exactly the ids of this call.
    void sendDceAirPlaneRetire(const std::vector<TextArg>& ids, int type, std::optional<int> high = std::nullopt);
    void sendDceAirPlaneCompose(int id, std::optional<bool> all = std::nullopt);
    void sendDceAirPlaneRemould(TextArg id, std::optional<bool> all = std::nullopt);
    // Sends the aircraft team's ids without the empty positions ("0").
    void sendDceAirPlaneSetPos(const std::vector<TextArg>& ids, int team);
    void sendDceAirPlaneSwitchTeam(int id1, int id2);
    void DceUseAirPlaneGift(int giftid, int selectID);
    void RequestRefitOpt(std::optional<int> opType = std::nullopt, std::optional<std::string> shipId = std::nullopt,
                         std::optional<int> slotId = std::nullopt, std::optional<bool> confirm = std::nullopt);
    void DceShipRefitFinalOp(int opcode, std::optional<int> pos = std::nullopt,
                             std::optional<std::string> shipid = std::nullopt);

    // Precision equipment, the stage-tower shop and the box and material exchanges.
    void GetSeikoList();
    void GetSeikoPieceList();
    void GetEquipSeiko(const std::string& id, int pos);
    void GetAutoEquipSeikoSoldier(int pos);
    void GetUnEquipSeiko(const std::string& id, int pos);
    void GetRemouldSeiko(const std::string& id, bool isAll);
    void GetUpgradeSeiko(const std::string& id, int isAll, std::optional<bool> allseiko = std::nullopt);
    void GetForgeSeiko(const std::string& id, int type, int all);
    void GetSaveForge(const std::string& id, bool type);
    // More than 400 ids go in chunks of 400, one every 0.1 s on the current screen.
    void GetDecomposeSeiko(const std::vector<std::string>& list);
    void GetReductionSeiko(const std::string& id);
    // Type 1 previews the reduction of a list (chunked as the decomposition, and
    // the chunk count published through getSendCount); other types one part.
    void GetReductionSeikoInfo(const std::vector<std::string>& list, int type);
    void GetReductionSeikoInfo(const std::string& id, int type);
    // Chunks sent by the last reduction preview; 0 when it went as one message.
    int getSendCount() const { return sendCount_; }
    void GetComposeSeiko(int id, bool type);
    void DceSeikoLockOpt(TextArg id, bool islock);
    void SeikoShopData();
    // The position only when given; otherwise the previous one goes again.
    void SeikoShopHandle(int type, std::optional<int> pos = std::nullopt);
    void DceSeiKoScore();
    void DceSeiKoExchange(int type, int count);
    void DceMaterialExchange(int id, int count);

    // Parts and plunder.
    void getPartsList();
    // Turns a whole-fleet mark of the previous upgrade off; leaves it alone otherwise.
    void UpgradeParts(TextArg id, bool all);
    void UpgradeAllParts();
    void TransformParts(TextArg id, bool all);
    // More than 400 ids go in chunks of 400, one every 0.2 s, under the flag-4
    // frame that ends with the last chunk. The second argument is not sent.
    void DecomposeParts(const std::vector<std::string>& list, std::optional<int> type = std::nullopt);
    void RecollectParts(const std::vector<std::string>& list);
    void RevolveParts(const std::string& id);
    void EquipParts(TextArg id, int pos);
    void UnEquipParts(TextArg id, int pos);
    void DcePartsLockOpt(TextArg id, bool islock);
    void sendDceReductionParts(const std::string& id);
    void sendDceReductionPartsInfo(const std::string& id);
    void GetRobberyList(IntArg id);
    void DceComposeParts(IntArg id, IntArg mixType);
    void DceComposeSouls(IntArg id, IntArg mixType);
    void DceRobberyOneKey(int type, int id, bool drawfriend, bool autouseprop);
    void DceCaptureOneKeyCompose();

    // Medals, runes and alloys.
    void DecList();
    void DecGenerate(int typeId);
    void DecUpgrade(TextArg id, const std::vector<TextArg>& list);
    void DecChange(TextArg sid, IntArg soldierPos, IntArg decPos);
    void DecUnEquip(TextArg sid, IntArg decPos);
    void DceSoulLockOpt(TextArg id, bool islock);
    void DceSoulDecompose(const std::vector<std::string>& sids);
    void DceSoulRestore(const std::string& strid);
    // Converts at most the first 400 medals of the list.
    void DceSoulZhuanHua(const std::vector<std::string>& sids);
    void DceSoulUpGrade(const std::string& id, int uptype, std::optional<int> opType = std::nullopt);
    void DceAutoEquipSoul(int pos);
    void DceUnAutoEquipSoul(int pos);
    void DceUseSoulGift(int itemID, int selectID, std::optional<int> count = std::nullopt);
    void DceRunesUpgrade(const std::string& shipid, int index);
    void DceRunesUpgradeOnekey(const std::string& shipid);
    void RequestAlloyList();
    // The fed-alloy list holds exactly the ids of this call (empty without one).
    void RequestAlloyOpt(int cmd, const std::string& alloypartsid, const std::string& partsid,
                         const std::optional<std::vector<TextArg>>& alloylist = std::nullopt);

    // Arena and weekly tournament.
    // Asks for the offshore-exercise data first (for the combat-mode hub), then enters the arena.
    void enterArena();
    void ArenaExchange(int id, std::optional<int> count = std::nullopt);
    void getChallengeData();
    void getChallengeEnemyData();
    void getChallengeAction(const std::string& uid);
    void getChallengeRevenge(const std::string& uid, const std::string& myuid);
    void getChallengeSignUp();
    void getChallengeRank();
    void getChallengeRefresh();
    void getChallengeRefreshCharge();
    void getChallengeChampion(int grade);
    void getChallengeWorship(int level);
    void getChallengeBuy();

    // Global arena (gold robbing, resources) and rank lists.
    // page, island_id, type and uid only when given; otherwise the previous ones go again.
    void RobGoldOp(int opType, std::optional<int> page = std::nullopt, std::optional<int> islandId = std::nullopt,
                   std::optional<int> type = std::nullopt, std::optional<std::string> uid = std::nullopt,
                   std::optional<bool> notshow = std::nullopt);
    void RobGoldChatOp(int type, std::optional<std::string> content = std::nullopt);
    void ResourceAttack(TextArg uid, int rank);
    void ResourceBuy(int buyType);
    void ResourceEnter();
    void ResourceData();
    void ResourceRanklist();
    void ResourceRefresh();
    void ResourceReport();
    void ResourceScience();
    void ResourceUpscience(int buyType, int id, int level);
    void ResourceExchange(int id, int num);
    void ResourceExchangeenter();
    void GetRankList(int type, std::optional<int> camp = std::nullopt, std::optional<bool> isNotShow = std::nullopt);

    // Cross-server guild battle and cross-server arena.
    void getGlobalGuildBattleSign(const std::vector<TextArg>& list);
    void getGlobalGuildBattleAdjust(const std::vector<TextArg>& list);
    void getGlobalGuildBattleSeeMember();
    void getGlobalGuildBattleUpdate();
    void getGlobalGuildBattleEncourage(const std::string& id);
    void getGlobalGuildBattleGuildVs(const std::string& leftId, const std::string& rightId);
    void getGlobalGuildBattleGuildGroupVs(const std::string& leftId, const std::string& rightId, int groupId);
    void getGlobalGuildBattleVsBattle(const std::string& leftId, const std::string& rightId, int groupId,
                                      const std::string& leftUid, const std::string& rightUid);
    void getScoutGuild(const std::string& id);
    void getGlobalGuildBattleProstrate(int ntype);
    void getGlobalGuildBattleChamptionMember(int ntype);
    void getGlobalGuildBattleChamptionList();
    void DceGlobalArenaServer();
    void DceGlobalArenaData();
    void DceGlobalArenaBack();
    void DceSignUpAudition();
    void DceGlobalArenaPlayOffList(int id);
    void DceGlobalArenaSelfInfo(int id);
    void DceGlobalArenaBattle(int fighttype, const std::string& uidone, const std::string& uidsecond, int round);
    void DceGlobalArenaBattleProgress(int type, const std::string& uid1, const std::string& uid2);
    void DceGlobalArenaEncourage(int type, const std::string& uid);
    void DceGlobalArenaUpdateTactic(int type);
    void DceGlobalArenaProstrate(int type);
    void DceGlobalArenaChamption();
    void DceGlobalArenaCheckEncourage(int step);

    // Team battle (peak challenge) and group arena.
    void DceTeamData(int ver);
    void DceTeamDataList();
    void DceTeamDataListById(IntArg teamId);
    void DceTeamMailRespond(const std::string& mailid);
    void DceTeamAutoMatch();
    void DceTeamBattleRecord(std::optional<int> type = std::nullopt, std::optional<std::string> id = std::nullopt);
    void DceTeamBattleRank();
    void DceTeamBuyRewardCount();
    void DceTeamRankWorship(int mbtype);
    void DceTeamLock(bool istrue);
    void DceTeamBubble();
    void DceGroupArenaData(std::optional<int> type = std::nullopt, std::optional<int> vsid = std::nullopt,
                           std::optional<int> honorIndex = std::nullopt);
    void DceGroupArenaOpt(std::optional<int> type = std::nullopt, std::optional<int> encourageServer = std::nullopt);

    // Campaign and stages.
    // The all-stage list (type 4), then the campaign map's last ids.
    void enterMainWorld();
    // Clears first, so a list without stage ids sends none.
    void enterCampaign(int type, int campaignId, const std::optional<std::vector<IntArg>>& stageIds = std::nullopt);
    // Sets only the type (40); campaign and stage ids of the previous stage list go again.
    void RequestWorldCampaign();
    void RequestBuyWorldCampaignCmd(int cmd, IntArg stageId, int type);
    void DResetStageCount(int id);
    void GetLimitWarData();
    void getLimitWarGift(int id);

    // Plot copy, stage tower and gold islands.
    void PlotCopyWarOpen(int copytype);
    void PlotCopyWarEnter(int id);
    void PlotCopyWarRollStep(int id, int count);
    void PlotCopyWarBattleInfo(int pos, int copyType);
    void PlotCopyWarMove(int id, int pos, bool skipbattle);
    void PlotCopyWarSweep(int id, int curpos, int star);
    void EnterStageTower();
    void GetTacticForStageTower();
    // The line-up list holds exactly the ids of this call.
    void SetTacticForStageTower(const std::vector<std::string>& shipids);
    void StageTowerSweep();
    void FindEnemyForStageTower();
    void StageTowerPurchaseAndResurr(int type, const std::optional<std::vector<std::string>>& shipidlist = std::nullopt,
                                     std::optional<int> buffindex = std::nullopt,
                                     std::optional<int> boxnum = std::nullopt,
                                     std::optional<int> buytimes = std::nullopt,
                                     std::optional<int> batbuy = std::nullopt,
                                     std::optional<int> stagenum = std::nullopt);
    void getStageTowerAcityData();
    void getStageTowerAcityHandle();
    // isOther: a silent data refresh under the framed frame; otherwise the cloud
    // cover performs the send and the reply opens the gold-island screen.
    void GoldIslandOpen(int seaType, int subType, bool isOther, std::optional<bool> flag = std::nullopt);
    void GoldIslandSearch();
    void GoldIslandOccupy(int islandid);
    void GoldIslandDelayTime();
    void GoldIslandInviteMemberlist();
    void GoldIslandInviteHelp(const std::string& useid);
    // Invites every candidate; the player id of the previous invitation goes again.
    void GoldIslandInviteHelpOneKey();
    void GoldIslandHelp(const std::string& mailid, bool isagree, int type);
    void GoldIslandApplyHelp(int islandid);
    void GoldIslandAgreeApply(const std::string& mailid, bool isagree);
    void GoldIslandCancel(int islandid);
    void GoldIslandCancelHelped(int islandid);

    // Guard, cruise, raid and side modes.
    struct CruiseEntry {
        int portid = 0;
        int cruiseduration = 0;
        int cruisetype = 0;
        int itemid = 0;
        int captainid = 0;  // 0: none
    };
    void EnterGuard();
    void GetGuardRank();
    void resetGuard();
    void buyGuard(int theType);
    void guardStage(int endId, bool sweep);
    void RequestDceTakeGuardFirstReward(std::optional<int> opcode = std::nullopt,
                                        std::optional<int> stageid = std::nullopt);
    void DceArmadaData();
    void RequestOffshoreExercise(int cmd);
    void RequestFullAssaultOpt(int cmd, std::optional<int> taskId = std::nullopt);
    // The value only when given; otherwise the previous one goes again.
    void DceAirPlaneStageOpt(int type, std::optional<int> value = std::nullopt);
    void DceRiraruOpt(std::optional<int> opt = std::nullopt, std::optional<int> stage = std::nullopt,
                      std::optional<int> buff = std::nullopt, std::optional<int> ifSweep = std::nullopt);
    void DceOceanCruisePortData();
    void ReqeustOceanCruiseAchieve();
    void RequestOceanCruiseStart(int portid, IntArg cruiseduration, int cruisetype, int itemid,
                                 std::optional<int> captainid = std::nullopt);
    // Port 5 never takes a captain; other ports only a captain id above 0.
    void RequestOceanCruiseOnekeyStart(const std::vector<CruiseEntry>& data);
    void RequestPortRewardData(int portid);
    void RequestGetIslandReward(int portid, bool all);
    void RequestGetAchieveReward(int id);
    // With a ship list, always ten ids: slots 1 to 10, "0" for an empty slot.
    void RequestFleetRaidOpt(std::optional<int> opType = std::nullopt,
                             const std::optional<std::vector<std::string>>& shipList = std::nullopt);

    // Hooks into controllers and screens that some requests tell about what
    // they sent; each may stay empty (nothing is told then).
    // Set after the guild battle data request went out (the guild battle
    // controller then knows the reply answers its own question).
    std::function<void()> onGuildBattleDataAsked;
    // Told the review kind (0 mail, else the chat's kind) before a battle review goes out.
    std::function<void(int kind)> onReviewKind;
    // Runs `run` after `seconds` on the current mode screen (the chunked bulk
    // requests); the run is dropped when that screen goes first. Without it the
    // chunks are sent at once.
    std::function<void(double seconds, std::function<void()> run)> scheduleOnCurrentScreen;
    // The part decomposition screen: a stepped (chunked) decomposition runs.
    std::function<void(bool stepped)> setPartsStepResolve;
    // The plunder screen's current part type (5: medal pieces).
    std::function<int()> plunderPartType;
    // The offshore-exercise controller marks its data as only asked for and
    // requests it (before the arena entry). Without it the data request is sent
    // here, with no loading frame.
    std::function<void()> requestOffshoreExerciseData;
    // The stage-tower controller: a box purchase that comes from the sweep result.
    std::function<void()> onStageTowerSweepBoxBuy;
    // The gold-island screen: the open request only refreshes its data.
    std::function<void()> onGoldIslandOpenAside;

    // Keep-alive and tutorial step.
    void heartBeat();
    void setGuideStep(int step);

    // Battle flow. Every one of these clears its object first, so a battle kind
    // never carries the plunder kind or ranks of another; the sweep and the
    // challenge repeat the previous target (and rank, and sweep kind) themselves.
    void enterBattle(int type, const std::string& targetId, int rank, std::optional<int> ownRank = std::nullopt);
    void enterSweepBattle(int type, std::optional<std::string> targetId = std::nullopt,
                          std::optional<int> rank = std::nullopt, std::optional<int> sweep = std::nullopt);
    void enterChallengeBattle(int type);
    void enterOilBattle();
    void enterarenaSweepBattle(int type, const std::string& targetId, int rank, std::optional<int> ownRank = std::nullopt);
    // partType: the plunder screen's part type; 5 plunders with robbery type 2, anything else (or none) with 1.
    void enterRobbertyBattle(int type, const std::string& targetId, int pieceId, std::optional<int> partType);
    void enterRobbertyTenBattle(int type, const std::string& targetId, int pieceId, std::optional<int> partType);
    void RequestEnterWorldCampaignBattle(const std::string& stageId);
    void RequestWorldCampaignSweepCmd(const std::string& stageId, int count);
    void RequestOceanCruiseBattle(const std::string& stageId);
    void enterLeytebayBattle(const std::string& stageId);
    void DceBattleReview(const std::string& battleId);
    void DceChatBattleReview(const std::string& battleId, std::optional<int> kind = std::nullopt);
    void BattleRecordNotifyList(int kind);
    void FightPlayer(const std::string& uid);

    // Role and account; none of these clears its object.
    void DceChangeRole(int headId);
    void DceChangeCamp(int kind, int id);
    void CheckPlayerName(const std::string& name);
    void getWeakCamp();

    // Tasks and achievements; only DceChallengeTaskData clears its object.
    void DceAchievementData();
    void DceAchievement(IntArg achievementId);
    void DceChallengeTaskData(int opcode, std::optional<bool> all = std::nullopt, std::optional<int> taskId = std::nullopt,
                              std::optional<int> taskClass = std::nullopt, std::optional<int> nStar = std::nullopt);
    void DceGetTaskReward(int index, IntArg kind);

    // Base, science and resources; none of these clears its object.
    void ActivateTalent(int talentId);
    void AutoUpgradeScience();
    void BuyOil();
    void getCenterRecovery();
    void supplyByType(int kind);
    void DceOnekeySupply(int times);
    void costMedal(int all);

    static int robberyTypeFor(std::optional<int> partType) { return partType == 5 ? 2 : 1; }

private:
    template <class T>
    T* take(int id);
    // Takes the object of the id, lets `fill` set its fields and sends it.
    template <class T, class Fill>
    void build(int id, Fill&& fill);
    template <class T>
    void send(T* pkg) {
        if (pkg != nullptr) sink_.Send(*pkg);
    }

    // Sends ids[0..) in chunks of `chunk` on the current screen, chunk j after
    // j * spacing seconds; `sendPart` sends one chunk, `afterLast` runs after the last.
    void sendInChunks(std::vector<std::string> ids, std::size_t chunk, double spacing,
                      std::function<void(const std::vector<std::string>& part)> sendPart,
                      std::function<void()> afterLast);

    MessageSink& sink_;
    int sendCount_ = 0;  // chunks of the last reduction preview
};

}  // namespace kh
