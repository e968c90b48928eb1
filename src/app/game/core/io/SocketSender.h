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
#include "app/game/core/io/NumText.h"
#include "platform/ModuleSet.h"

namespace kh {

class SocketSender : public Module<SocketSender> {
public:
    explicit SocketSender(MessageSink& sink) : sink_(sink) {}

    // Keep-alive and tutorial step.
    void heartBeat();
    void setGuideStep(int step);

    // Battle flow; every one of these clears its object first.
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
    void DceAchievement(int achievementId);
    void DceChallengeTaskData(int opcode, std::optional<bool> all = std::nullopt, std::optional<int> taskId = std::nullopt,
                              std::optional<int> taskClass = std::nullopt, std::optional<int> nStar = std::nullopt);
    void DceGetTaskReward(int index, int kind);

    // Base, science and resources; none of these clears its object.
    void ActivateTalent(int talentId);
    void AutoUpgradeScience();
    void BuyOil();
    void getCenterRecovery();
    void supplyByType(int kind);
    void DceOnekeySupply(int times);
    void costMedal(int all);

    // ---- Feature families below: bag, shops, exchanges, welfare, guild,
    // social, map wars, draws, events and minigames. Unless a comment says
    // otherwise a function does not clear its object, so a field it does not
    // set goes out as the previous send of that message left it; a missing
    // optional argument leaves its field alone (unset after a clear).

    // What these requests read from or hand to models and controllers. An
    // unset hook reads as "allowed" (guards) or does nothing (flags).
    struct FeatureHooks {
        std::function<int()> playerLevel;           // PlayerOptData.getLevel
        std::function<int()> vipLevel;              // PlayerOptData.getViplevel
        std::function<void()> campBattleNeedOpen;   // CampBattleSystem.needOpen = true
        std::function<void()> guildBattleNeedOpen;  // GuildBattleSystem.needOpen = true
        std::function<void()> rechargeGiftAsked;    // ActivityRechargeGiftPanel.open = true
        std::function<void(int)> rushHourSetType;   // RushHourSystem.type = type
        std::function<bool()> rushHourCanFight;     // RushHourSystem.IsCanFight (shows its own toast)
        // A fight goes out: the controller keeps grade, star and medal as the
        // old values and, in the ladder's closing window, restarts its counter.
        std::function<void()> rushHourFightStarts;
    };
    FeatureHooks featureHooks;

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
    struct PaperCount {
        int id = 0;
        int count = 0;
    };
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
    void DceNewGuildBattlePlayerInfo();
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
    void DceNewGuildBattleSupportInfo();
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
    void GetSaluteData(std::optional<int> type = std::nullopt);  // the frame only when a type is given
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
    template <class T>
    T* take(int id);
    template <class T>
    void send(T* pkg) {
        if (pkg != nullptr) sink_.Send(*pkg);
    }

    MessageSink& sink_;
};

}  // namespace kh
