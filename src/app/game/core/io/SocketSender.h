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

    // Hooks into controllers and screens that some requests tell about what
    // they sent; each may stay empty (nothing is told then).
    // Set after the guild battle data request went out (the guild battle
    // controller then knows the reply answers its own question).
    std::function<void()> onGuildBattleDataAsked;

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

    MessageSink& sink_;
};

}  // namespace kh
