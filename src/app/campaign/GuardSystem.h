#pragma once
// The defence modes of the PvE hub: the pirate and transport lines (six
// stage lines fought for drops), oil-field defence (a ladder of stages with
// first-win rewards and a weekly ranking kept by the account web service)
// and the quiz; with the open-on-reply flags of their screens, the campaign
// ranking and the view of a scouted fleet.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/tables/TableEngine.h"
#include "arena.pb.h"
#include "battle.pb.h"
#include "festival.pb.h"
#include "login.pb.h"
#include "platform/ModuleSet.h"
#include "world.pb.h"

namespace kh {

class GuardSystem : public Module<GuardSystem> {
public:
    static constexpr int kOilFieldLevel = 25;
    static constexpr int kWeekListMax = 50;
    // Line kinds of the line panel.
    static constexpr int PIRATE_TYPE = 1, TRAN_LINE_TYPE = 2;
    static constexpr int BATTLE_TYPE_GUARD = 4;

    // A first-win reward of the oil field. State 0 claimable, 1 locked, 2 taken.
    struct Reward {
        int id = 0;
        int firstReward = 0;
        std::vector<library::DataTables::DisplayItem> itemList;
        int state = 1;
    };
    static constexpr int kClaimable = 0, kLocked = 1, kTaken = 2;

    std::optional<std::vector<Reward>> GuardOilRewardList;
    std::optional<int> highestStage;
    std::optional<msg::DseRankList> rankView;  // the rank view's last rank-list reply
    static constexpr int kLineAttempts = 2;
    bool FromChatForRefit = false;
    std::string RefitShipId;

    // What the quiz screen was given before it was built, and the answering
    // under way: the question ids, the seconds for each, the position of the
    // question shown, and the ranking of the last rank reply.
    struct Quiz {
        int finished = 0;  // questions answered so far today
        std::vector<int> questions;
        int second = 0;
        int current = 0;    // position in `questions` of the question shown
        int right = 0;      // answers right in this run
        bool answering = false;
        long long timeLeft = 0;
        std::optional<msg::DseQuestionAnswer> lastAnswer;
        msg::RankPlayerList ranks;
        int score = 0, rank = 0, answernum = 0;
    } quiz;
    // The campaign ranking's last rank-list reply (type 2 normal, 3 elite).
    std::optional<msg::DseRankList> mainWorldRank;

    // ---- pirate and transport lines ----
    void setGuardPiratePanelType(int type) { piratePanelType_ = type; }
    void openGuardPiratePanel();
    // The hub's card of a line kind: the level check of its first line, then the panel.
    void openLines(int type);
    void setGuardEndId(int id) { lastLine_ = id; }
    // Starts a battle on a line (1 to 6) and keeps it as the last line.
    void fightLine(int line);
    // Fights the last line again, after the level, attempt and oil checks.
    void ReEnterGuard();
    // The stage row of a line (its required level and oil), or nothing.
    static std::optional<std::pair<int, int>> lineNeeds(int line);
    // The day's attempts of the lines from the hub's stage list (type 3):
    // two a day less the record's fights, none below the line's level.
    void SetActiveGameData(const msg::DseStageList& pkg);
    int getGuardRemainTimes(int line) const;
    // The last stage list of the hub, as the server sent it.
    const std::optional<msg::DseStageList>& GetActiveGameData() const { return activeGameData_; }
    // Whether the server has sent a record of line n (1 to 6) since the start;
    // nothing for another number.
    std::optional<bool> GetIfCompleteByIndex(int n) const;
    // The attempts left today on line n (1 to 6); nothing for another number.
    std::optional<int> GetLeftTimesByIndex(int n) const;
    // A line sweep's fights: each won fight (result 0) takes one of its line's
    // attempts (the line by the record's target "1" to "6"); others change nothing.
    void DealSweepResult(const msg::DseBattleStartBySweep& sweep);

    // ---- oil field ----
    void setGuardOilPanelFlag(bool flag) { oilPanelFlag_ = flag; }
    bool getGuardOilPanelFlag() const { return oilPanelFlag_; }
    void openGuardOilPanel(int rank);
    // The oil-field entry: fromHub also asks for the first-win list.
    void enterOilField(bool fromHub);
    void RequestNormalData();
    void RequestGetReward(int stageId);
    void DealGuardOilPkg(const msg::DseTakeGuardFirstReward& pkg);
    bool ifShowRewardRedPot() const;

    // The weekly ranking from the web service.
    void LoginRequest();
    void takeWeekReply(const std::string& body);
    void takePersonalReply(const std::string& body);
    const std::vector<std::vector<std::string>>& getOilRankWeekList() const { return weekList_; }
    std::pair<int, int> GetperserPersonData() const { return {personalRank_, personalScore_}; }
    void setGuardOilRankShowFlag(bool flag) { oilRankShowFlag_ = flag; }
    void openGuardOilRankShowPanel();
    void setOilRankList(const msg::DseRankList& pkg);

    // ---- quiz and campaign ranking ----
    void setGuardQuestionPanelFlag(bool flag) { questionPanelFlag_ = flag; }
    void openGuardQuestionPanel();
    void setGuardQuestionShowPanelFlag(bool flag) { questionShowFlag_ = flag; }
    void openGuardQuestionShowPanel(const msg::DseQuestionRank& pkg);
    // The hub's quiz card: the rank reply opens the quiz screen.
    void openQuestion();
    // Hands a rank reply's ranking, score, rank and answered count to the quiz screen.
    void setRankList(const msg::DseQuestionRank& pkg);
    // Starts the answering of a question list (a toast for an empty one).
    void setGuradQuestionList(const msg::DseQuestionList& pkg);
    // Keeps a campaign rank-list reply for the campaign ranking screen.
    void setMainWorldRankList(const msg::DseRankList& pkg);
    void setMainWorldRankFlag(bool flag) { mainWorldRankFlag_ = flag; }
    bool getMainWorldRankFlag() const { return mainWorldRankFlag_; }
    void openMainWorldRankPanel(int rankType);
    void setOtherPlayerPanelFlag(bool flag) { otherPlayerFlag_ = flag; }
    // A scouted player's fleet arrived: the fleet views show it (flagship,
    // ships, parts and alloys of every position that holds a ship).
    void setOtherDataList(const msg::DseScoutSoldier& pkg);
    // When a scouting was asked for, opens the scouted fleet (or, for a
    // scouting from the chat's refit shortcut, that ship's refit) and disarms.
    void openMainWorldTop10Panel();
    // Scouts a player: arms the fleet screen, hands over the player's level
    // and asks for the fleet.
    void scoutPlayer(const std::string& uid, int level);

private:
    int piratePanelType_ = PIRATE_TYPE;
    int lastLine_ = 0;
    std::array<bool, 7> lineComplete_{};  // set by the stage lists, never cleared
    std::optional<msg::DseStageList> activeGameData_;
    std::array<int, 7> lineAttempts_{0, kLineAttempts, kLineAttempts, kLineAttempts, kLineAttempts, kLineAttempts,
                                     kLineAttempts};  // by line 1 to 6
    bool oilPanelFlag_ = false, questionPanelFlag_ = false, questionShowFlag_ = false, oilRankShowFlag_ = false,
         mainWorldRankFlag_ = false, otherPlayerFlag_ = false;
    std::vector<std::vector<std::string>> weekList_;
    int personalRank_ = 0, personalScore_ = 0;
};

}  // namespace kh
