#pragma once
// The monthly all-server championship: its calendar and the phase worked
// out once a second from the server clock, the state requests of a phase
// change, the gates of the hub card, the red dots of the four playing
// periods, the replies of the contest's state, records, replays and hall of
// fame, the group-stage match with its duel chain and the knockout bracket.
// The screens read the public fields; they live in screens/AllServerZBScreens.

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh::msg {
class DseGroupArenaData;
class DseGroupArenaOpt;
}  // namespace kh::msg

namespace kh {

class groupAreaBaseDataLib;

// The championship's calendar, on the server clock (seconds).
struct ZBCalendar {
    long long startTime = 0, baomingTime = 0, preStartTime = 0, preReadyTime = 0, battleOffset = 0;
    long long encourageStartTime = 0, finalStartTime = 0, finalBattleOffset = 0, top4StartTime = 0;
    long long top4BattleOffset = 0, finalEndTime = 0;
    long long period() const { return preReadyTime + battleOffset; }
};

namespace zb {
// The calendar of the contest that the server-clock instant `now` belongs to:
// this month's, or next month's once the day is past startDay + 3. Dates are
// read and built with the device's local calendar (the clock is shifted so
// that this gives the server's wall clock).
ZBCalendar calendar(const groupAreaBaseDataLib& row, long long now);
// The phase of instant t by the calendar's windows, given the phase held so
// far (the computing phase outlives the group stage's windows; the battle
// phase follows the preparation phase only).
int phaseAt(const ZBCalendar& c, long long t, int current);
// The clock's group-stage round number at t (the first second of a round
// still counts to the round before; 0 or less before the group stage).
long long roundAt(const ZBCalendar& c, long long t);
// The server-age gate: (open, text, tap text) as the hub card wants it, with
// `open` already false before firstStarTime for the activity list.
struct Gate {
    bool lit = false;       // old enough
    bool open = false;      // lit and past firstStarTime
    long long daysLeft = 0; // while not lit
};
Gate ageGate(long long now, long long serverOpenShifted, long long firstStarTime);
// The storage key of a red dot: ALLSERVERZB_<year>_<month><suffix>.
std::string redDotKey(long long now, const std::string& suffix);
// A ship's quarters of hit points left (0 to 4).
int leftQuarters(long long nowHP, long long maxHP);
}  // namespace zb

class AllServerZBSystem : public Module<AllServerZBSystem> {
public:
    static constexpr int STEP_WAITING = 1, STEP_BAOMING = 2, STEP_POST_BAO = 3, STEP_PRE_READY = 4,
                         STEP_PRE_CALC = 5, STEP_PRE_BATTLE = 6, STEP_PRE_WAITING = 7, STEP_ENCOURAGE = 8,
                         STEP_FINAL_32_16 = 9, STEP_FINAL_16_8 = 10, STEP_FINAL_8_4 = 11, STEP_FINAL_4_2 = 12,
                         STEP_FINAL_2_1 = 13;

    struct Player {
        std::string name, uid;
        int head = 0;
    };
    struct Side {
        std::optional<int> power, region;
        std::vector<Player> playerList;
        std::map<std::string, int> playerUidList;  // uid -> 1-based position
        std::optional<bool> ifEmpty;
    };
    struct Waiting {
        Side selfData, enemyData;
    };
    struct Ship {
        bool ifHaveShip = false;
        std::string id;
        int shipid = 0;
        long long maxHP = 0;
        long long nowHP = 0;
        int leftPer = 0;
    };
    struct Fighter {
        std::string uid, name;
        int head = 0;
        std::vector<Ship> ships;  // ten slots
        std::map<std::string, int> shipIdList;
        long long totalHP = 0;
    };
    struct Duel {
        bool ifAttackWin = false;
        std::string winnerUid, attackerUid, defenderUid;
        int winnerIndex = 0, winStreak = 0;
        bool ifWinnerNew = false;
        std::vector<Ship> winnerShips;
        double winnerLeftHP = 0;
    };
    struct Match {
        std::vector<Fighter> attackList, defendList;
        std::map<std::string, int> attackUidList, defendUidList;
        std::vector<Duel> battleList;
    };
    struct BracketMatch {
        bool isdone = false;
        int attack_region = 0, defend_region = 0, vsid = 0, result = 0;
        int winner() const { return result == 1 ? attack_region : defend_region; }
    };
    struct Round {
        std::vector<BracketMatch> rivalList;
        std::vector<int> regionList;
        std::map<int, int> rivalIndex, battleIndex;
    };
    struct Member {
        int power = 0;
        std::vector<Player> playerList;
    };
    struct Record {
        std::optional<int> selfRegion, enemyRegion, result;
        int vsid = 0;
        std::string title;
        bool ifFinal = false;
    };
    struct FameServer {
        std::optional<std::string> uid, name;
        std::optional<int> head;
        int region = 0, power = 0, index = 0;
    };
    struct FamePlayer {
        std::string uid, name;
        int head = 0, power = 0, militaryrank = 0, level = 0, index = 0;
    };

    // Phase and calendar.
    int step = 0, preStep = 0;
    std::optional<ZBCalendar> timeData;
    bool ifInitTimeData = false;
    bool ifActive = false;
    bool withoutGroup = false;
    bool ifHaveSendBattleRequest = false;
    int preRounds = 0;
    int currentVersion = 0;
    bool ifOpenZBPanel = false;
    bool ifStartWairForRecord = false;
    int wairForRecordCount = 0;
    std::optional<bool> ifRequestServerList;
    bool ifPlayRecord = false;
    std::optional<int> honorServerId;
    // The current group-stage match.
    std::optional<int> selfRegionID, nowAuditionState, attackRegionId, defendRegionId;
    std::optional<bool> ifSelfAttack;
    std::optional<Waiting> waitingData;
    Match current;
    std::optional<int> nowBattleResult, winnerRegion;
    int currentVsid = 0;
    // The knockout.
    std::map<int, Member> playoffMemberList;
    int playoffMemberCount = 0;
    std::vector<Round> rivalMemberList;
    int battleCount = 0;
    bool ifInFinal = false;
    std::optional<int> championRegion, championVsid;
    // Records, hall of fame, the replayed match.
    std::vector<Record> historyData;
    std::vector<FameServer> hallFameServerList;
    std::vector<FamePlayer> hallFamePlayerList;
    std::optional<int> attackRegionIdForVideo, defendRegionIdForVideo, winnerRegionForVideo;
    Match video;
    // Kept for the screens, never read here.
    int recordPlayRate = 0;
    std::optional<int> lastPlayVsid, lastFinishVsid;

    // Gates.
    std::pair<bool, std::string> getAllServerZBCanUse() const;
    std::tuple<bool, std::string, std::string> ifLightInZhengbaPanel() const;
    // The per-second hook.
    void initTimeData();
    void CalcStep();
    void tick();
    bool ifNowRoundsBiggerPreRounds() const;
    long long getLeftTimeBeforeNextRound() const;
    // Red dots.
    bool ifPreGameRedPot() const;
    bool ifEncourageRedPot() const;
    bool ifPlayoffRedPot() const;
    bool ifFinalRedPot() const;
    void setPreGameRedPot();
    void setEncourageRedPot();
    void setPlayoffRedPot();
    void setFinalRedPot();
    // Requests.
    void requestNormalData();
    void requestHistoryData();
    void requestBattleReview(int vsid);
    void requestFameHall();
    void requestFameHallMember(int index);
    void requestUpdateFormation();
    void requestHonor(int regionID);
    // Replies.
    void DealData(const msg::DseGroupArenaData& pkg);
    void DealOptData(const msg::DseGroupArenaOpt& pkg);
    static void ShowError(long long res);
    void RecordTimes(const msg::DseGroupArenaData& pkg);
    void RecordRivalData(const msg::DseGroupArenaData& pkg);
    void RecordData(const msg::DseGroupArenaData& pkg);
    void RecordRivalDataForVideo(const msg::DseGroupArenaData& pkg);
    void RecordDataForVideo(const msg::DseGroupArenaData& pkg);
    void RecordPlayoffData(const msg::DseGroupArenaData& pkg);
    void RecordHistoryData(const msg::DseGroupArenaData& pkg);
    void recordFameHallServerList(const msg::DseGroupArenaData& pkg);
    void recordFameHallMemberList(const msg::DseGroupArenaData& pkg);

private:
    void openMainPanel();
    bool redDot(const std::vector<int>& phases, const std::string& suffix) const;
    void setRedDot(const std::string& suffix);
    void onPhaseChange(int from);
};

}  // namespace kh
