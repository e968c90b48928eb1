// The lists of the ledger (Ledger.h): the rules that give only what their
// answers show, and those that rightly grant and take nothing, each with
// its reason; with the ledger's economies every rule of the standard world
// is in exactly one of them (RequestTableTest holds them to the rules).

#include "Ledger.h"

namespace kh::test {

// Each key is a request's message name and each value the reason for its place. The whole request
// is classed, not one operation of it, so a request that both lists and claims stands here once.
// The returned reference is to a map built on the first call and kept for the rest of the process,
// so callers may hold on to it or to its entries.
const std::map<std::string, std::string>& ledgerShows() {
    // The lambda is called on the spot, so the map can be filled by loops and still be const
    // afterwards. A local static is initialised once, even when several threads make the first
    // call together.
    static const std::map<std::string, std::string> all = [] {
        std::map<std::string, std::string> m;
        const char* reason = "a claim, draw or step whose prizes its answer's drops show; nothing else changes";
        // The names must all be plain literals: the loop deduces one element type from the braces,
        // and a std::string among them would not compile. Spelling counts, since the map compares
        // whole strings; a name such as DceChristmasScroeExchange is kept as it stands, because a
        // corrected one would be another key.
        for (const char* n : {
            "DceAlloyActivityOpt", "DceArmamentDailyRecharge", "DceArmamentExchange",
            "DceChristmasMineralStart", "DceChristmasScroeExchange",
            "DceDragonboatRace", "DceGetAward", "DceGhostShip", "DceHeroPaeanAction", "DceLanternFestivalOp",
            "DceLogOffRecoveryOp", "DceLuckyGoddessForFree", "DceLuckyWheelActivity", "DceMarch", "DceMillionaire",
            "DceMonthSignTake", "DceOceanCruiseGetAchievementReward", "DceOceanCruiseGetReward",
            "DcePlotCopyWarMove", "DcePlotCopyWarSweep",
            "DceRechargeGiftGain", "DceSeizeBeachAction", "DceStageTowerSweep",
            "DceTakeGuardFirstReward",
             })
            m[n] = reason;
        // It has an entry of its own because its drops come in a fight's report. The other guild
        // tournament requests, DceNewGuildBattleBattleResult and DceNewGuildBattleSupport among
        // them, are in ledgerNothing().
        m["DceNewGuildBattleAttack"] = "a guild tournament's fight, whose report shows its drops; nothing else changes";
        // Each name of this group is also a key of ledgerRows(), and the two have to be changed
        // together. None of their rows answers nullopt: an operation that gives nothing gets empty
        // holdings, which means no change at all. DceCentennialNavy gives its day's gift for
        // eventtype 3 and empty holdings for any other. DceTuanGouOpt with opt_type 2 on goods
        // priced 30 gives the gift and 30 gems less, and with any other opt_type nothing.
        for (const char* n : {"DceCaptainExchange", "DceCentennialNavy", "DceGetThreeYearGift", "DceGuildPackOp",
                              "DceLimitCaptain", "DceLimitChallenge", "DceOlympicOp", "DcePowerRaceOp", "DceRechargeBackGift",
                              "DceRechargeSevenDayRequest", "DceXmasSpecialGift", "DceConsumeExchange", "DceRechargeExchange",
                              "DceRechargeGiftExchange", "DceTuanGouOpt", "DceGetTaskReward", "DceChallengeTaskData",
                              "DceResourceExchange", "DceGetDayLimitFight", "DceSuperExchangeItem"})
            m[n] = "a claim, draw or exchange whose prize and price its shipped row names (LedgerRows.cpp); its lists change nothing";
        // The map is moved or built in place, not copied. It comes out sorted by name, so the
        // grouping above shows only in the reasons.
        return m;
    }();
    return all;
}

// The counterpart of ledgerShows(), built once in the same way. Nothing here compares the two
// maps, so a name added to this one while it still stands in the other would be accepted without a
// word; a rule that changes its class has to be moved, not copied.
const std::map<std::string, std::string>& ledgerNothing() {
    static const std::map<std::string, std::string> all = [] {
        std::map<std::string, std::string> m;
        // The helper writes into m by reference, so it can only be used inside this lambda, before
        // m is returned. The list of names is a view of an array that lives until the call ends,
        // which is enough because the names are copied into the map.
        const auto add = [&m](const char* reason, std::initializer_list<const char*> names) {
            // Assignment through the index overwrites: a name given in two calls keeps the reason
            // of the later one, and the map ends up one entry shorter than the names written. No
            // error marks it, so look for a name in the other groups before adding it.
            for (const char* n : names) m[n] = reason;
        };
        // Many modes have one request that reads and another that acts, with names close to each
        // other, and only the reading one belongs here: DceConsumeExchangeData is in this group,
        // while DceConsumeExchange is in ledgerShows() with a row for its goods.
        // DceResourceExchangeenter and DceResourceExchange divide in the same way.
        add("a list or a state as it stands; it changes nothing",
            {"DceAchievementData", "DceActivityData", "DceAirPlaneData", "DceAirPlaneList", "DceAirPlanePieceList",
             "DceAirPlaneTeamList", "DceAllLastID", "DceAlloyPartsList", "DceArmadaData", "DceAwardCenter",
             "DceBattleRecordNotifyList", "DceBattleReview", "DceBonusFlyDataRequest", "DceCampBattleData",
             "DceCaptainData", "DceCaptainList", "DceCaptainPieceList", "DceCenterCampBattleCampRank",
             "DceCenterCampBattleData", "DceCenterCampBattleRankList", "DceChallengeChampion",
             "DceChallengeDataRequest", "DceChallengeEnemyData", "DceChallengeRank", "DceConsumeExchangeData",
             "DceDayDayOpen", "DceDayDayPointAndRank", "DceDayDayRank", "DceDayLimitFightData", "DceEnterGuard",
             "DceEnterStageTower", "DceExchangeCaptainCount", "DceGetGuardRank", "DceGhostShipData",
             "DceGlobalArenaData", "DceGlobalArenaPlayOffList", "DceGlobalArenaSelfInfo", "DceGlobalArenaServer",
             "DceGlobalGuildBattleChamptionList", "DceGlobalGuildBattleChamptionMember", "DceGlobalGuildBattleData",
             "DceGlobalGuildBattleSeeMember", "DceGoddessRewardData", "DceGoldIslandOpen", "DceGoldLeaderInfo",
             "DceGroupArenaData", "DceGuildBattleData", "DceGuildBattleEnter", "DceGuildBattleRankList",
             "DceGuildBattleSignUpList", "DceGuildBossEnter", "DceGuildBossOpen", "DceGuildBossRank",
             "DceGuildCoffersData", "DceGuildData", "DceGuildDinnerOpen", "DceGuildList", "DceGuildMemberList",
             "DceGuildRollerRank", "DceGuildScienceList", "DceHeroPaeanData", "DceHeroPaeanRank",
             "DceLimitCaptainData", "DceLimitShipData", "DceLimitTimeShopInfo", "DceLoginBigGiftData",
             "DceLoginPokerOpen", "DceLuckBoxPointExchangeOpen", "DceLuckyCatDataRequest", "DceLuckyGoddessData",
             "DceLuckyWheelActivityData", "DceMarchOpen", "DceMedalData", "DceMilitaryGoodsData",
             "DceMilitaryRankInfo", "DceMillionaireData", "DceMonthCardData", "DceNewGuildBattleBattleInfo",
             "DceNewGuildBattleBattleList", "DceNewGuildBattleChampionList", "DceNewGuildBattleChampionMember",
             "DceNewGuildBattleGuildInfo", "DceNewGuildBattleGuildRankInfo", "DceNewGuildBattleMatchInfo",
             "DceNewGuildBattlePlayerInfo", "DceNewGuildBattlePlayerRankInfo", "DceNewGuildBattleSupportInfo",
             "DceNewGuildBattleTips", "DceNewGuildBattleWorshipInfo", "DceOceanCruiseAchievementData",
             "DceOceanCruisePortData", "DceOnearmedBanditDataRequest", "DceOwnedPaper", "DcePaperChargeCount",
             "DcePaperList", "DcePaperPieceList", "DcePartPieceList", "DcePartsList", "DcePlaneMilitaryGoodsData",
             "DcePlotCopyWarBattleInfo", "DcePlotCopyWarEnter", "DcePlotCopyWarOpen", "DcePropList",
             "DceQuestionList", "DceQuestionRank", "DceRankList", "DceRechargeBackGiftEnter",
             "DceRechargeExchangeOpen", "DceRechargeGiftInfo", "DceRechargeSevenDayRequestData",
             "DceReductionPartsInfo", "DceReductionSeikoInfo", "DceResourceData", "DceResourceEnter",
             "DceResourceExchangeenter", "DceResourceRanklist", "DceResourceReport", "DceRobberyList",
             "DceSaluteData", "DceScienceList", "DceSeiKoScore", "DceSeikoList", "DceSeikoPieceList",
             "DceSeikoShopData", "DceSeizeBeachData", "DceSeizeBeachRank", "DceSevenDaysExchangeData",
             "DceShipFormationInfo", "DceShipList", "DceShopData", "DceSndWorldMilitaryGoodsData", "DceSoldierList",
             "DceSoulList", "DceSoulPieceList", "DceSpyData", "DceStageTowerAcityData",
             "DceSuperExchangeInfo", "DceTalentList", "DceTaskRewardData", "DceTeamBattleData", "DceTeamBattleRank",
             "DceTeamBattleRecord", "DceTeamData", "DceTeamDataList", "DceTeamTacticInfo", "DceValentineDataRequest"});
        add("a message, a search or a look at another player; nothing the account holds",
            {"DceAddFriend", "DceApplyList", "DceBlackList", "DceBlackListOpt", "DceChat", "DceChatData",
             "DceComplainChat", "DceDeleteFriend", "DceFriendList", "DceGoldIslandInviteHelp",
             "DceGoldIslandInviteMemberlist", "DceGoldIslandSearch", "DceGuildApplyList", "DceGuildMail",
             "DceInviteFriend", "DceInvitedList", "DceLoadPlayerInfo", "DceMailList", "DceRecElectricList",
             "DceRecommandInviteList", "DceRefuseAddFriend", "DceRobGoldChatOp", "DceScoutGuild", "DceScoutSoldier",
             "DceSearchGuild", "DceSearchPlayer", "DceSendMail", "DceShareBattleInfo", "DceTeamMailRespond"});
        // A rule of this group that comes to charge gems or an item, or to give something, no
        // longer fits its reason. It then needs its price or prize named in the ledger, and its
        // name taken out of here.
        add("a choice, a setting, a line-up, a lock or a move of the account, kept; nothing it holds",
            {"DceAirPlaneSetPos", "DceAirPlaneSwitchTeam", "DceAssistShip", "DceAutoEquipSeikoSoldier",
             "DceAutoEquipSoldier", "DceAutoEquipSoul", "DceCampBattleSetTrustee", "DceCaptainLockOpt",
             "DceCenterCampBattleSetTrustee", "DceChallengeSignUp", "DceChangeRole", "DceEquipCaptain",
             "DceEquipParts", "DceEquipSeiko", "DceEquipSoul", "DceGetTactic", "DceGetTacticForStageTower",
             "DceGlobalArenaUpdateTactic", "DceGlobalGuildBattleSign", "DceGlobalGuildBattleUpdate",
             "DceGuildBattleAuto", "DceGuildBattleSignUp", "DceModifyDeclaration", "DceModifyNotify",
             "DceNewGuildBattleSignup", "DcePaperLockOperation", "DcePartsLockOpt", "DceRenameGuild",
             "DceRenameRole", "DceRenameShip", "DceSeikoLockOpt", "DceSetCaption", "DceSetRole", "DceSetSoldier",
             "DceSetTactic", "DceSetTacticForStageTower", "DceSetTalentRedBall", "DceSetVerifyOptions",
             "DceShipFormationChoose", "DceShipFormationLevelUp", "DceShipLockOperation", "DceSignUpAudition",
             "DceSoulLockOpt", "DceTeamAutoMatch", "DceTeamBubble", "DceTeamLock",
             "DceUnAutoEquipSoul", "DceUnEquipParts", "DceUnEquipSeiko", "DceUnEquipSoul",
             "DceUpdateEnemyForStageTower"});
        // Requests of the same contests that do move holdings are kept out of this group.
        // DceResourceAttack is here, but DceResourceBuy is priced in ledgerRows(): with two
        // attempts already bought, the next costs the gems of the robResourceCost.txt row whose
        // time is 3.
        add("a fight or a move of a war or contest: its points and standings, not a holding (a battle's pay is the battle start's)",
            {"DceCampBattleMove", "DceCampBattleResult", "DceCenterCampBattleMove", "DceCenterCampBattleResult",
             "DceChallengeAction", "DceChallengeBuy", "DceChallengeFight", "DceChallengeRefresh",
             "DceChallengeRevenge", "DceClearCenterCampBattleCD", "DceEnterArena",
             "DceEnterCampBattle", "DceEnterCenterCampBattle", "DceFightPlayer", "DceFleetGuess",
             "DceGetWeakCamp", "DceGlobalArenaBack", "DceGlobalArenaBattle",
             "DceGlobalArenaBattleProgress", "DceGlobalArenaChamption", "DceGlobalArenaCheckEncourage",
             "DceGlobalArenaEncourage", "DceGlobalArenaProstrate", "DceGlobalGuildBattleAdjust",
             "DceGlobalGuildBattleEncourage", "DceGlobalGuildBattleGuildGroupVs", "DceGlobalGuildBattleGuildVs",
             "DceGlobalGuildBattleProstrate", "DceGlobalGuildBattleVsBattle", "DceGoldIslandAgreeApply",
             "DceGoldIslandApplyHelp", "DceGoldIslandCancel", "DceGoldIslandCancelHelped", "DceGoldIslandDelayTime",
             "DceGoldIslandHelp", "DceGoldIslandOccupy", "DceGroupArenaOpt", "DceGuildBattleMove",
             "DceGuildBattlePrepare", "DceGuildBattleResult", "DceNewGuildBattleBattleResult", "DceNewGuildBattleRecommend", "DceNewGuildBattleSupport",
             "DceNewGuildBattleWorship", "DceOceanBattle", "DcePlotCopyWarRollStep",
             "DceQuestionAnswer", "DceResourceAttack", "DceResourceScience",
             "DceResourceUpscience"});
        // What counts is whose figures move, not that the request concerns a guild. DceGuildPackOp
        // gives the commander a gift of legionPack.txt and so is in ledgerShows().
        add("the guild's own figures, members and records; not the commander's holdings",
            {"DceGuildApply", "DceGuildApproval", "DceGuildBuyGift", "DceGuildCancelApply", "DceGuildDemise",
             "DceGuildDismiss", "DceGuildDismissCancel", "DceGuildDonateRewardOp", "DceGuildExpel",
             "DceGuildFireDeputy", "DceGuildInvite", "DceGuildQuit", "DceGuildRoller",
             "DceGuildSetDeputy", "DceGuildSetMedal",
             "DceGuildTransformation", "DceGuildUpgrade"});
        // These differ from the claims with a row, where ledgerRowGift() finds the gift to expect.
        // Should the tables come to name a gift for one of them, its reason stops being true and
        // it needs a row.
        add("a claim the shipped tables name no gift for (or a gift the tables hold none of): counted, nothing given",
            {"DceChargeGoGoGo", "DcePromoteAward"});
        // The names alone do not tell this group from the paying ones: DceChristmasMineral is here
        // and DceChristmasMineralStart, whose drops are shown, is in ledgerShows(). An operation
        // that gains a price in a shipped table belongs in ledgerRows() instead.
        add("an operation of its mode that keeps its own counts (attempts, steps, stages, levels of what it works on); no price named",
            {"DceActivateTalent", "DceAirPlaneFly", "DceAirPlaneFreeItem", "DceAlloyPartsOpt",
             "DceChristmasMineral", "DceChritmasLottery",
             "DceDayDayGoodsRefresh", "DceDayDayOrange", "DceFindEnemyForStageTower", "DceGuardStage",
             "DceLimitShipBuyItem", "DceMedalPromote",
             "DceOceanCruiseRefreshReward", "DcePartsOperation",
             "DcePromoteCaptain", "DceRemouldSeiko", "DceResetGuard", "DceSaveForge", "DceSendElectric",
             "DceShipRefitFinalOp", "DceShipRefitOp", "DceSoulRestore", "DceStageTowerAcityHandle", "DceStrategyOpt",
             "DceTrain", "DceTrainInherit", "DceUpgradeGuildScience", "DceUpgradeSkill",
             "DceWorldCup"});
        // DceUserData is here with the login's requests and not among the lists of the first
        // group, although it too changes nothing. Named in both, it would keep only this later
        // reason.
        add("the platform's stand-in (identity, binding, cluster, the key, the login's record): nothing held changes",
            {"DceAccBind", "DceCenterRecovery", "DceCheckPlayerName", "DceCluster", "DceCombineProto",
             "DceEstablishKey", "DceGuideStep", "DceIdentity", "DcePushNotificationSetting", "DceUpgradeBuild",
             "DceUserData"});
        return m;
    }();
    return all;
}

}  // namespace kh::test
