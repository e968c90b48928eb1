#pragma once
// Request functions: each takes the shared object of its request from the
// sink, fills it and sends it. Some clear the object first; the others leave
// every field they do not set as the previous send of that message left it,
// and the server relies on that (a camp change's second step carries the camp
// of the first).

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/protocol/MessageSink.h"
#include "app/requests/NumText.h"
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
    // when not given), so nothing of an earlier operation goes out again; the
    // password is the one typed for a join, "" for every other send.
    void DceTeamOperation(NumText opetype, std::optional<std::string> memid = std::nullopt,
                          std::optional<int> newpos = std::nullopt, std::optional<int> teamid = std::nullopt,
                          std::optional<std::string> password = std::nullopt);

    // Player record, clock and role.
    void checkDays();
    void UpdateOil();
    void UpdateElectric();
    void setRole(NumText name, NumText head, NumText camp, bool randomflag);
    void RenameRole(NumText name);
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
    void DceWechatShare(NumText id);
    void DcePromoteAward(NumText ptype);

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
    void RenameShip(const std::string& id, NumText name);
    void DceShipLock(bool islock, const std::string& id);
    // Always sets restore (false when not given).
    void SkillUpgrade(NumText shipid, int skillid, bool isRestore = false);
    // Leaves restore as the previous skill upgrade sent it.
    void SkillUpgradeAuTo(NumText shipid, int skillid);
    void GetTactic();
    // The line-up list holds exactly the ids of this call (slots 1 to 10).
    void SetTactic(const std::vector<std::string>& shipids);
    void SetCaption(NumText captionid);
    void SetAutoEquipSoldier(NumText pos);
    void setSolider(NumText shipid, int pos);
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
    void DceFireCaptain(const std::vector<NumText>& idlist, NumText type);
    void DcePromoteCaptain(int id);
    void DceExchangeCaptain(int type);
    void DceRecruitCaptain(int id, int mode);
    void DceBuyRecruitItem(int id, int mode);
    void DceEquipCaptain(int captainid, int pos);
    void DceUseSuperCaptainGift(int itemID, int selectID, std::optional<int> count = std::nullopt);
    void DceExchangeCaptainCount();
    void DceCaptainPieceSale(int captainId, int style);
    void DceCaptainLockOpt(NumText captainid, bool islock);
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
    void sendDceAirPlaneRetire(const std::vector<NumText>& ids, int type, std::optional<int> high = std::nullopt);
    void sendDceAirPlaneCompose(int id, std::optional<bool> all = std::nullopt);
    void sendDceAirPlaneRemould(NumText id, std::optional<bool> all = std::nullopt);
    // Sends the aircraft team's ids without the empty positions ("0").
    void sendDceAirPlaneSetPos(const std::vector<NumText>& ids, int team);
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
    // Counts the reduction previews sent by any connection of the process, so
    // that a merge of chunked replies can tell a new preview from its own.
    static int getPreviewSerial() { return previewSerial_; }
    void GetComposeSeiko(int id, bool type);
    void DceSeikoLockOpt(NumText id, bool islock);
    void SeikoShopData();
    // The position only when given; otherwise the previous one goes again.
    void SeikoShopHandle(int type, std::optional<int> pos = std::nullopt);
    void DceSeiKoScore();
    void DceSeiKoExchange(int type, int count);
    void DceMaterialExchange(int id, int count);

    // Parts and plunder.
    void getPartsList();
    // Turns a whole-fleet mark of the previous upgrade off; leaves it alone otherwise.
    void UpgradeParts(NumText id, bool all);
    void UpgradeAllParts();
    void TransformParts(NumText id, bool all);
    // More than 400 ids go in chunks of 400, one every 0.2 s, under the flag-4
    // frame that ends with the last chunk. The second argument is not sent.
    void DecomposeParts(const std::vector<std::string>& list, std::optional<int> type = std::nullopt);
    void RecollectParts(const std::vector<std::string>& list);
    void RevolveParts(const std::string& id);
    void EquipParts(NumText id, int pos);
    void UnEquipParts(NumText id, int pos);
    void DcePartsLockOpt(NumText id, bool islock);
    void sendDceReductionParts(const std::string& id);
    void sendDceReductionPartsInfo(const std::string& id);
    void GetRobberyList(NumText id);
    void DceComposeParts(NumText id, NumText mixType);
    void DceComposeSouls(NumText id, NumText mixType);
    void DceRobberyOneKey(int type, int id, bool drawfriend, bool autouseprop);
    void DceCaptureOneKeyCompose();

    // Medals, runes and alloys.
    void DecList();
    void DecGenerate(int typeId);
    void DecUpgrade(NumText id, const std::vector<NumText>& list);
    void DecChange(NumText sid, NumText soldierPos, NumText decPos);
    void DecUnEquip(NumText sid, NumText decPos);
    void DceSoulLockOpt(NumText id, bool islock);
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
                         const std::optional<std::vector<NumText>>& alloylist = std::nullopt);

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
    void ResourceAttack(NumText uid, int rank);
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
    void getGlobalGuildBattleSign(const std::vector<NumText>& list);
    void getGlobalGuildBattleAdjust(const std::vector<NumText>& list);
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
    void DceTeamDataListById(NumText teamId);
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
    void enterCampaign(int type, int campaignId, const std::optional<std::vector<NumText>>& stageIds = std::nullopt);
    // Sets only the type (40); campaign and stage ids of the previous stage list go again.
    void RequestWorldCampaign();
    void RequestBuyWorldCampaignCmd(int cmd, NumText stageId, int type);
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
    void RequestOceanCruiseStart(int portid, NumText cruiseduration, int cruisetype, int itemid,
                                 std::optional<int> captainid = std::nullopt);
    // Port 5 never takes a captain; other ports only a captain id above 0.
    void RequestOceanCruiseOnekeyStart(const std::vector<CruiseEntry>& data);
    void RequestPortRewardData(int portid);
    void RequestGetIslandReward(int portid, bool all);
    void RequestGetAchieveReward(int id);
    // With a ship list, always ten ids: slots 1 to 10, "0" for an empty slot.
    void RequestFleetRaidOpt(std::optional<int> opType = std::nullopt,
                             const std::optional<std::vector<std::string>>& shipList = std::nullopt);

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
    void DceAchievement(NumText achievementId);
    void DceChallengeTaskData(int opcode, std::optional<bool> all = std::nullopt, std::optional<int> taskId = std::nullopt,
                              std::optional<int> taskClass = std::nullopt, std::optional<int> nStar = std::nullopt);
    void DceGetTaskReward(int index, NumText kind);

    // Base, science and resources; none of these clears its object.
    void ActivateTalent(int talentId);
    void AutoUpgradeScience();
    void BuyOil();
    void getCenterRecovery();
    void supplyByType(int kind);
    void costMedal(int all);

    // ---- Feature families below: bag, shops, exchanges, welfare, guild,
    // social, map wars, draws, events and minigames. Unless a comment says
    // otherwise a function does not clear its object, so a field it does not
    // set goes out as the previous send of that message left it; a missing
    // optional argument leaves its field alone (unset after a clear).


    // Bag, mail and the award centre.
    void getBagItemData();
    // A missing (or false) useten, param1 or param2 sends 0.
    void BagItemUse(int id, std::optional<int> useten = std::nullopt, std::optional<int> param1 = std::nullopt,
                    std::optional<int> param2 = std::nullopt);
    void BagItemSell(int id, int count);
    void GetMailProp(const std::string& id);
    void sendEmailToFriend(const std::string& uid, const std::string& content);
    void AwardCenter();
    void AcceptAward(const std::string& id);
    // Claims every pending award; `id` keeps the previous claim's value.
    void AcceptAllAward();

    // Shops: general, mystery, limited-time, limited discount, black market, daily discount.
    void ShopItemBuyById(int id, int count);
    void misteryShopRefresh();
    void LimitTimeShopInfo();
    void LimitTimeShopBuy(int id, int num);
    void DceLimitDiscountShop(std::optional<int> opcode = std::nullopt, std::optional<int> index = std::nullopt);  // clears
    // The black market's sale list: blueprint records (PaperCount, above).
    void RequestGlobalMarket(int cmd, const std::vector<PaperCount>& papertable = {}, std::optional<int> id = std::nullopt,
                             std::optional<int> count = std::nullopt);  // clears
    void DceDayDayOrange();
    void DayDayOpen();
    void DayDayDiscountRefresh();
    void DayDayGoodsRefresh();
    void DayDayExchange(int id);
    void DayDayDayRank();
    void DayDayPointAndRank();

    // Point exchanges.
    void getConsumeExchangeData();
    void getConsumeExchange(int id, int exchangenum);
    void getSuperCapExchangeData();
    void getSuperCapExchange(int id, int exchangenum);
    void RechargeExchangeOpen();
    void RechargeExchange(int num, int id);
    void DceSevenDaysExchangeData();
    void DceSevenDaysExchange(NumText id, NumText mode);
    void DceArmamentExchange(int op_type, std::optional<int> exchange_id = std::nullopt);

    // Recharge events.
    void GetReChargeEveryData();
    void GetReChargeEveryGift(int id);
    void DceRechargeBackGiftEnter();
    void DceRechargeBackGift(int id);
    void DceRechargeGiftInfo();  // marks the coming reply as asked for
    void DceRechargeScoreExchange(int id, std::optional<int> count = std::nullopt);  // missing count sends 0
    void DceRechargeGiftGain(int id, int times);
    void RequestRechargeGoGoGo();
    void RequestAnnualRechargeData(std::optional<int> op_type = std::nullopt, std::optional<int> day = std::nullopt,
                                   std::optional<int> type = std::nullopt,
                                   std::optional<bool> is_mend = std::nullopt);  // clears
    void DceArmamentDailyRecharge(int op_type, std::optional<int> task_id = std::nullopt);
    void DceDailyConsume(int type);

    // Welfare, gifts and activity data.
    void ActivityData();
    void ActivityDataForSCHL();
    void RequestCursorData();
    void getActivityGift(int id, std::optional<int> type = std::nullopt);
    void RequestGetCursorData(int id);
    void getNextDay(int id);
    void GeneralWelfareOp(int optType, std::optional<int> id = std::nullopt);
    void GetTuanGouOpt(std::optional<int> type = std::nullopt, std::optional<int> value = std::nullopt);  // 1 and 0 by default
    void DceMonthSignTake(int index);
    void MonthCard();
    void HideMonthCard(int type);
    void DceLoginBigGiftData();
    void DceLoginBigGift(int daynum);
    void DceWeal(int cmd, int type);
    void RequestFestivalGift(int cmd, std::optional<int> id = std::nullopt);  // missing id sends 0
    void DceLogOffRecoveryOp(std::optional<int> opt = std::nullopt, std::optional<int> index = std::nullopt);  // clears
    void DceGetThreeYearGift();  // clears

    // Guild membership and management.
    void getGuildList(int page, int type);
    void searchGuild(NumText theId);
    void getApplyList();
    void getGuildApplyList();
    void setGuildApply(const std::string& theUid);
    void cancelApply(const std::string& theUid);
    void setCreateGuild(const std::string& name, int medal);
    void setGuildApproval(NumText theUid, int type);
    void GuildSetVerifyOptions(int optionV);
    void GuildBuyGift(int theType);
    void GuildDemise(const std::string& theUid);
    void GuildDimiss();
    void GuildDimissCancel();
    void GuildDonate(int theType);
    void GuildExpel(const std::string& theUid);
    void GuildSetDeputy(const std::string& theUid);
    void GuildFireDeputy(const std::string& theUid);
    void guildSetMedal(int theId);
    void GuildInvite(const std::string& theUid);
    void GuildQuit();
    void guildUpgrade();
    void ModifyNotify(const std::string& str);
    void ModifyDeclaration(const std::string& str);
    void RequestSendGuildMail(const std::string& str);
    void DceRenameGuild(const std::string& str);
    void DceGuildScienceList();
    void DceUpgradeGuildScience(int id);

    // Guild activities and the guild boss.
    void GuildBossEnter();
    void GuildBossOpen(int bossid);
    void GuildBossRank();
    void DceGuildCoffersData();
    void DceGuildCoffersDonate(int type);
    void DceGuildSalary();
    void DceGuildDinnerOpen(int ifsendaward);
    void DceGuildDinner(std::optional<int> eventtype = std::nullopt, std::optional<int> type = std::nullopt,
                        std::optional<std::string> dinnerid = std::nullopt);  // clears
    void DceGuildRoller(int eventtype);
    void DceGuildRollerRank();
    void DceGuildTransformation(int cmd, std::optional<std::string> param1 = std::nullopt,
                                std::optional<std::string> param2 = std::nullopt);  // clears
    // The third and fourth arguments go into param2 and param3; param stays 0.
    void DceGuildTransformRobbery(int cmd, std::optional<std::string> teamid = std::nullopt,
                                  std::optional<std::string> param2 = std::nullopt,
                                  std::optional<std::string> param3 = std::nullopt);  // clears
    void DceGuildDonateRewardOp(int op_type);                                           // clears
    void DceGuildPackOp(int op_type, std::optional<int> type = std::nullopt);           // clears

    // Friends, chat and the blacklist.
    void GetFriendList();
    void DceTeamDataFriend();
    void AddFriend(const std::string& FriendUid);
    void GetRecommandInviteList();
    void InviteFriend(const std::string& FriendUid, const std::string& FriendName);
    void GetInviteList();
    void GetRecElectricList();
    // uid and name are written only for type 0; other types keep the last ones.
    void sendElectric(const std::string& FriendUid, const std::string& FriendName, int type);
    void deleteFriend(const std::string& FriendUid, const std::string& FriendName);
    void refuseAddFriend(const std::string& FriendUid, const std::string& FriendName);
    void blackNameOpt(const std::string& FriendUid, int type);
    void drawElectric(const std::string& FriendUid);
    void drawAllElectric();
    void chat(int type, const std::string& uid, const std::string& name, const std::string& content);
    void report(const std::string& uid, const std::string& name, int type, const std::string& content);
    void sendShieldList();
    void sendShieldOpt(const std::string& uid, int type);

    // Camp battle and cross-server camp battle.
    void enterCampBattle();
    void getCampBattleData();
    void campBattleMove(int portId);
    void campBattleEnd();
    void buyDetect(int optType);
    void setAI(bool isAuto);
    void enterGlobalCampBattle();
    void getGlobalCampBattleData();
    void globalCampBattleMove(int portId);
    void globalCampBattleSetTrustee(bool isAuto);
    void globalCampBattleEnd();
    void globalCampBattleClearCD();
    void globalCampBattleRankList(int id);
    void globalCampBattleCampRank(int id);
    void globalBuyDetect(int optType);

    // Guild port battle.
    void enterGuildCampBattle();
    void guildBattleSignUp();
    void guildBattleSignUpList();
    void guildBattleMove(int portId);
    void guildBattlePrepar();
    void guildBattleSetAI(int flag);  // switching on needs VIP level 3
    void guildBattleEnd();
    void guildBattleClearCD(int theType);
    void guildBattleRankList();
    void guildBattleBuy();

    // Guild tournament.
    // isNotShow: a silent refresh (the day change), which raises no wait.
    void DceNewGuildBattlePlayerInfo(std::optional<bool> isNotShow = std::nullopt);
    void DceNewGuildBattleTips();
    void DceNewGuildBattleSignup(bool signup, const std::vector<std::string>& members = {});  // clears
    void DceNewGuildBattleMatchInfo();
    void DceNewGuildBattleAttack(const std::string& targetplayer, NumText targetnpc, NumText showstar);
    void DceNewGuildBattlePlayerRankInfo();
    void DceNewGuildBattleGuildRankInfo();
    void DceNewGuildBattleBattleList();
    void DceNewGuildBattleBattleInfo(int index, bool isatc);
    void DceNewGuildBattleBattleResult();
    void DceNewGuildBattleBuyAttack();
    void DceNewGuildBattleSupport(NumText guildid);
    void DceNewGuildBattleSupportInfo(std::optional<bool> isNotShow = std::nullopt);
    void DceNewGuildBattleWorship(NumText mbtype);
    void DceNewGuildBattleWorshipInfo();
    void DceNewGuildBattleChampionList();
    void DceNewGuildBattleChampionMember(NumText season);
    void DceNewGuildBattleRecommend();

    // Ocean battle: one message for every operation, cleared each time; only
    // the given fields go out.
    struct OceanBattleArgs {
        std::optional<long long> roomid{};
        std::optional<int> srcport{}, dstport{}, soldiernum{}, fleetid{};
        std::optional<std::string> shipid{}, battleinfoid{};
        std::optional<std::vector<int>> srcports{};
        std::optional<std::string> targetplayer{};
        std::optional<int> serialid{}, buildtype{};
        std::optional<std::string> scoutdataid{};
        std::optional<int> plantype{}, actionid{};
        std::optional<std::string> chat{};
        std::optional<int> receiverewardlvl{}, useplanboxcount{}, autoupgradebuild{}, seasonid{};
        std::optional<std::string> mobaiid{};
        std::optional<bool> autofight{}, autofuel{};
        std::optional<int> autoattackspeed{};
        std::optional<bool> autosolider{};
    };
    void DceOceanBattle(int opcode, const OceanBattleArgs& args);
    void DceOceanBattle(int opcode);

    // Draws and recruitments.
    void GetBonusFlyData();
    void GetBonusFlyRequestGift(int id);
    void GetSalute(int type);
    // The loading frame only when a type is given and it is not false (0 is a
    // given type and shows it).
    using SaluteType = std::variant<std::monostate, bool, int>;
    void GetSaluteData(SaluteType type = {});
    void DceGhostShipData();
    void DceGhostShip(NumText id);
    void BuyGhostShip(int type);
    void DceLimitShipData();
    void DceLimitShip(NumText mode);
    void DceLimitShipBuyItem(NumText id, NumText mode);
    void LuckyWheelActivityData();
    void LuckyWheelActivity(NumText type);
    void DceLuckyGoddessData();
    void DceLuckyGoddessForFree();
    void DceLuckyGoddnessForCharge(int type);
    void DceLuckyGodBuyItem(int id, int mode);
    void DceGoddessRewardData();
    void DceGoddessReward(NumText id);
    void getLimitCaptainData();
    void getLimitCaptain(int theType);  // needs player level 50
    void buyLimitCaptain(int theType);  // needs player level 50
    void DceLuckyCatDataRequest();
    void DceLuckyCatRequest();
    void DceLuckBoxPointExchangeOpen();
    void DceLuckBoxPointExchange(int itemid, int exchangenum);
    void DceLegendaryShipOp(int op_type, std::optional<int> type = std::nullopt);     // clears
    void DceLegendaryCaptainOp(int op_type, std::optional<int> type = std::nullopt);  // clears

    // Military goods, supply and rush hour.
    void DceMilitaryGoodsData();
    void DceMilitaryGoodsAction(int type, int id, std::optional<int> count = std::nullopt);  // missing count sends 0
    void DcePlaneMilitaryGoodsData();
    void DcePlaneMilitaryGoodsAction(std::optional<int> actiontype = std::nullopt, std::optional<int> id = std::nullopt,
                                     std::optional<int> times = std::nullopt);  // clears
    void DceSndWorldMilitaryGoodsData();
    void DceSndWorldMilitaryGoodsAction(int type, int id, std::optional<int> count = std::nullopt);
    // is_mend goes out only when true.
    void DceSuperSupplyOp(int op_type, std::optional<int> type = std::nullopt, std::optional<int> reward_id = std::nullopt,
                          std::optional<bool> is_mend = std::nullopt, std::optional<int> param = std::nullopt);  // clears
    void DceTradeFleet(int opt, std::optional<int> index = std::nullopt);                                        // clears
    // A fight (op_type 1) is sent only when the ladder's controller allows it.
    void DceRushHourOp(int op_type, std::optional<int> type = std::nullopt, std::optional<std::string> uid = std::nullopt,
                       std::optional<int> param = std::nullopt);                  // clears
    void DceRushHourWelfareOp(int op_type, std::optional<int> id = std::nullopt);  // clears

    // Festival events and the quiz.
    void HeroPaeanAction(int type, bool flag);
    void HeroPaeanData();
    void HeroPaeanRank();
    void SeizeBeachAction(int type, bool isten);
    void SeizeBeachData();
    void SeizeBeachRank();
    void GetValentineData();
    void GetValentineGiveGift(int id);
    void AlloyActivityOpt(int cmd, std::optional<int> param1 = std::nullopt);
    void GetQuestionRank();
    void GetQuestionList();
    void GetQuestionAnswer(int answer, int id);
    void ChritmasLottery();
    void DceChritmasLotteryStart(int theType);
    void DceChristmasScroeExchange(int theType);
    void DceChristmasMineral();
    void DceChristmasMineralStart(int theType, std::optional<int> num = std::nullopt);  // missing num sends 1
    void DceXmasSpecialGift(int opt, std::optional<int> id = std::nullopt);             // clears
    void DceLanternFestivalOp(int opt, std::optional<int> itemType = std::nullopt,
                              std::optional<int> awardId = std::nullopt);  // clears
    // Raises the frame without image only when isUpdate is missing.
    void DceDragonboatRace(std::optional<int> opcode = std::nullopt, std::optional<int> boatid = std::nullopt,
                           std::optional<int> ranklistid = std::nullopt, std::optional<int> scorerewardid = std::nullopt,
                           std::optional<int> taskrewardid = std::nullopt,
                           std::optional<bool> isUpdate = std::nullopt);  // clears

    // Limited-time events.
    void RequestNXWSOpt(int cmd, std::optional<int> id = std::nullopt);           // missing id sends 0
    void RequestCentennialNavy(int cmd, std::optional<int> day = std::nullopt);   // missing day sends 0
    void DceAlloySmeltOpt(std::optional<int> cmd = std::nullopt, std::optional<int> id = std::nullopt,
                          std::optional<bool> ten = std::nullopt);  // clears
    void RequestPowerContestData(int type, std::optional<int> grade = std::nullopt);
    void DceAnniversaryReview(int opt, std::optional<int> stage = std::nullopt, std::optional<int> sweep = std::nullopt,
                              std::optional<int> composeid = std::nullopt);  // clears
    void DceCoastalStormOp(int opt, std::optional<int> sub_type = std::nullopt,
                           std::optional<int> gift_score = std::nullopt);  // clears
    void DceBattleFieldAidInfo(int opt, std::optional<int> field = std::nullopt,
                               std::optional<int> thetype = std::nullopt);  // clears
    void DceModernMod(int opt, std::optional<int> paperid = std::nullopt, std::optional<int> pos = std::nullopt);  // clears
    // tengive is written whenever `ten` is given, false included.
    void DceShineTimesAction(int opt, std::optional<int> flowerType = std::nullopt,
                             std::optional<bool> ten = std::nullopt);  // clears
    void DceNavySupply(int opt, std::optional<int> awardId = std::nullopt, std::optional<int> itemId = std::nullopt);  // clears
    void DceAirPlaneFly(int op_type);
    void DceLimitChallenge(int opcode, std::optional<int> daynum = std::nullopt,
                           std::optional<int> reward_task_id = std::nullopt);
    void DceUrgentDispatch(int op_type, std::optional<int> challenge_id = std::nullopt);
    void DceUrgentRecruit(int op_type, std::optional<int> challenge_id = std::nullopt);
    void DceThunderBombingOp(int opt, std::optional<int> sub_type = std::nullopt,
                             std::optional<int> gift_score = std::nullopt);  // clears

    // Minigames.
    void DceLoginPokerOpen();
    void DceLoginPokerAction();
    void DceLoginPokerFinal();
    void DceOnearmedBanditDataRequest();
    void DceOnearmedBanditRequest(int type);
    void DceOnearmedBanditTen();
    void DceGoldLeaderInfo(int funcid);
    void DceGoldLeaderGetOrder(int funcid);
    void DceGoldLeaderExplore(int times, int funcid);
    void DceGoldLeaderBuyOrder(int times, int funcid);
    // Leaves the repeated fields of the last eight-dice roll in place.
    void DceMillionare(int cmd, int type);
    struct MillionaireItem {
        int serverid = 0;
    };
    // Four multipliers and four item ids; fewer than four of either sends nothing.
    void DceEightMillionare(const std::vector<MillionaireItem>& idTable, const std::vector<int>& timeTable);  // clears
    void RequestOpenMarchGacha();
    void RequestMarchData(int iften);
    void DceLuckyRobbery(std::optional<int> opcode = std::nullopt, std::optional<int> index = std::nullopt,
                         std::optional<int> times = std::nullopt, std::optional<int> extraindex = std::nullopt);  // clears
    void DceLuckyRobberyShop(std::optional<int> opcode = std::nullopt, std::optional<int> index = std::nullopt,
                             std::optional<int> count = std::nullopt);  // clears
    void DceWorldCup(std::optional<int> opcode = std::nullopt, std::optional<int> param = std::nullopt,
                     std::optional<int> num = std::nullopt);  // clears
    void DceOceanExploration(int paramCmd, int paramType);
    void ID_DceOlympicOp(int opt, std::optional<int> thetype = std::nullopt, std::optional<int> value = std::nullopt,
                         std::optional<int> buyno = std::nullopt);  // clears
    void DceCenterLuckyCard(int opt, std::optional<int> pos = std::nullopt);       // clears
    void DceFleetGuess(int opt, std::optional<int> fleetid = std::nullopt);        // clears
    void DceLimitSpecialSpy(std::optional<int> type = std::nullopt, std::optional<int> times = std::nullopt);  // clears

    static int robberyTypeFor(std::optional<int> partType) { return partType == 5 ? 2 : 1; }

private:
    // Sends ids[0..) in chunks of `chunk` on the current screen, chunk j after
    // j * spacing seconds; `sendPart` sends one chunk, `afterLast` runs after the last.
    void sendInChunks(std::vector<std::string> ids, std::size_t chunk, double spacing,
                      std::function<void(const std::vector<std::string>& part)> sendPart,
                      std::function<void()> afterLast);

    MessageSink& sink_;
    int sendCount_ = 0;  // chunks of the last reduction preview
    static inline int previewSerial_ = 0;
};

}  // namespace kh
