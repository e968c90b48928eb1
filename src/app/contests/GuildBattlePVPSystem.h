#pragma once
// The guild tournament: seasons of "NewGuildBattleData.txt", each a sign-up,
// preliminaries (one match a day), playoffs on the server, all-server
// preliminaries and playoffs, and a worship phase until the next season.
// The server runs the contest; the client works out the phase, the day's
// step and round from the server clock (gbpvp:: functions, read with the
// device's local calendar on the shifted clock), keeps copies of the state
// the server sends, the member choice for sign-up, sends attacks and the
// tournament's other requests, and refreshes the state at every boundary of
// the day while its main screen is open. Screens: screens/GuildTournamentScreens.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "social.pb.h"
#include "mapwar.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class NewGuildBattleDataLib;

namespace gbpvp {

// A season row's dates and times as whole numbers.
struct Season {
    int id = 0;
    struct Date {
        int y = 1970, m = 1, d = 1;
    };
    struct Time {
        int h = 0, mi = 0;
        int clock = 0;  // the hour text and the minute text written one after the other
    };
    Date applyStart, applyEnd, regularStart, regularEnd, playoffStart, playoffEnd, regularEndAll, playoffStartAll;
    Time start, award, rematch;
};
Season season(const NewGuildBattleDataLib& row);

// The instant of a date at a time of day in the local calendar.
long long at(const Season::Date& d, int hour, int minute);
long long at(const Season::Date& d, const Season::Time& t);
// hour * 100 + minute of an instant.
int clockOf(long long t);
bool sameDay(long long t, const Season::Date& d);

// The index of the current season among rows in id order: the last whose
// sign-up day has come, else the first (0). -1 when there are no rows.
int currentIndex(const std::vector<Season>& rows, long long t);

enum Phase { kBefore = 0, kSignUp = 1, kPrelim = 2, kPlayoff = 3, kAllPrelim = 4, kAllPlayoff = 5, kWorship = 6 };
constexpr long long kAllPlayoffSpan = 432000;  // five days

// The phase window holding t, or -1 when the dates are out of order.
int phaseWindow(const Season& s, long long t);
// The instants the phases from sign-up (kSignUp) to worship (kWorship) begin, in order.
std::array<long long, 6> phaseStarts(const Season& s);
int phaseAt(const Season& s, long long t);
std::string freshCode(const Season& s, long long t);
// (step, round) of each fighting phase.
std::pair<int, int> prelimStep(const Season& s, long long t);
std::pair<int, int> playoffStep(const Season& s, long long t);
std::pair<int, int> allPrelimStep(const Season& s, long long t);
std::pair<int, int> allPlayoffStep(const Season& s, long long t);
// The instant the current phase's countdown runs to; none in the worship
// phase without a next season.
std::optional<long long> countdownTarget(const Season& s, const Season* next, long long t);
// The countdown text of x seconds: days, hours, minutes, seconds, each part
// only when above 0 (floored remainders, so a negative x still shows the time
// of day left).
struct Countdown {
    long long days = 0, hours = 0, minutes = 0, seconds = 0;
};
Countdown countdownParts(long long x);
std::string timeText(long long x);

// The seasons of the table in id order, from 1 up to the first missing id.
std::vector<Season> seasons();
// The player's guild id: none before the guild data arrived, empty without a guild.
std::optional<std::string> ownGuildId();
std::string playerUid();
// The scene's touches, under the scene switch's default owner.
void touches(bool on);
// A question with its confirm button.
void confirm(const std::string& text, std::function<void()> ok);

}  // namespace gbpvp

class GuildBattlePVPSystem : public Module<GuildBattlePVPSystem> {
public:
    static constexpr int diyijie = 0, baoming = 1, yuxuan = 2, jinji = 3, Allyuxuan = 4, Alljinji = 5, mobai = 6;
    static constexpr int kLevel = 18;
    static constexpr int kSupportGold = 100000;

    // ---- the calendar (fresh from the clock and the table on every call)
    std::optional<gbpvp::Season> GetGuildBattlePVPTimeData() const;
    std::optional<gbpvp::Season> GetNextGuildBattlePVPTimeData() const;
    int GetGuildBattlePVPStep() const;
    std::string GetFreshCode() const;
    std::pair<int, int> YuxuanSaiStep() const;
    std::pair<int, int> JinjiSaiStep() const;
    std::pair<int, int> AllYuxuanSaiStep() const;
    std::pair<int, int> JinjiSaiStepAll() const;
    std::string GetTimeFormat() const;
    // The text shown before the countdown: the phase's, or the day's step in a fighting phase.
    std::string phaseText() const;

    // ---- entry and refresh
    void openMainPanel();
    void OpenPanel();
    void ChangePVPPanel();
    std::pair<bool, std::string> getGlobalGuildBattleCanUse() const;
    bool getGlobalGuildBattleMoBaiCanUse() const;
    void setShowActiviPanel(bool flag) { showHub_ = flag; }
    bool getShowActiviPanel() const { return showHub_; }
    void set_value(const std::string& name, long long power, long long camp) { value_ = {name, power, camp}; }

    // ---- replies of the general state
    void onPlayerInfo(const msg::DseNewGuildBattlePlayerInfo& pkg);
    void onMatchInfo(const msg::DseNewGuildBattleMatchInfo& pkg);
    void onTips(const msg::DseNewGuildBattleTips& pkg);
    void onBattleResult(const msg::DseNewGuildBattleBattleResult& pkg);

    // ---- sign-up
    struct Member {
        msg::GuildMemberData data;
        bool isChoose = false;
    };
    int setCanFightMember();
    void setGuildMemberData(const msg::DseNewGuildBattlePlayerInfo* info);
    void ReBackGuildMemberData();
    const std::vector<Member>& getGuildMemberData();
    std::vector<Member>& memberEntries() { return members_; }
    void openMemberPanel(int signType);
    bool isInNumberList() const;
    // Sends the chosen members' ids.
    void signUp(bool signup);
    void onSignup(const msg::DseNewGuildBattleSignup& pkg);

    // ---- matches and attacks
    const msg::NewGuildBattleGuildJoiner* GetMatchInfoById(const std::string& guildId) const;
    const msg::NewGuildBattleGuildJoiner* GetQuanFuMatchInfoById(const std::string& guildId) const;
    int GetSelfGuildINDEX() const;
    int GetEnemyGuildINDEX() const;
    void SetEnemyGuildBattlePVPSystemFightPanelType();
    void SetSelfGuildBattlePVPSystemFightPanelType();
    // The guild record at a 1-based position of the match's guild list, or nullptr.
    const msg::NewGuildBattleGuildJoiner* guildAt(int position) const;
    void YXSBattleStar(const std::string& uid, long long npcidx, long long showstar);
    void StarChange();
    void onAttack(const msg::DseNewGuildBattleAttack& pkg);
    void SetTJPos(const msg::DseNewGuildBattleRecommend& pkg);
    void onRecommend(const msg::DseNewGuildBattleRecommend& pkg);
    void ReSetGuildMatchInfo(const msg::DseNewGuildBattleGuildInfo& pkg);
    void setBattleInfo(const msg::DseNewGuildBattleBattleList& pkg);
    void onBuyAttack(const msg::DseNewGuildBattleBuyAttack& pkg);

    // ---- replays, support, worship, honours, ranks
    void onBattleInfo(const msg::DseNewGuildBattleBattleInfo& pkg);
    void setPkg(const msg::DseNewGuildBattleBattleInfo& pkg) { pkg_.keep(pkg); }
    long long StartFight();
    void StartFight_step2();
    bool IsCanSupport(const std::string& guildId) const;
    void ShowSupport(const std::string& guildId);
    void Support();
    void onSupport(const msg::DseNewGuildBattleSupport& pkg);
    void onSupportInfo(const msg::DseNewGuildBattleSupportInfo& pkg);
    void onWorship(const msg::DseNewGuildBattleWorship& pkg);
    void onWorshipInfo(const msg::DseNewGuildBattleWorshipInfo& pkg);
    void GetChampionList();
    void SetChampionList(const msg::DseNewGuildBattleChampionList& pkg);
    void DceNewGuildBattleChampionMember(int season);
    void onChampionMember(const msg::DseNewGuildBattleChampionMember& pkg);
    // The champion guild: the winner of the final's first pairing, from the
    // match's guild list; nullptr before the final is decided.
    const msg::NewGuildBattleGuildJoiner* championGuild() const;
    // The champion guild's players.
    std::vector<msg::NewGuildBattleGuildMember> GetMoBaiNemberData() const;
    // Worship of the champions: the worship screen asks for the player's
    // worship state when it opens and sends the worship of the kind chosen.
    void askWorshipInfo();
    void worship(int kind);
    void setPlayerRankInfo(const msg::DseNewGuildBattlePlayerRankInfo& pkg);
    void setGuildRankInfo(const msg::DseNewGuildBattleGuildRankInfo& pkg);

    // ---- state (copies of the replies: the next arrival of a type cannot change them underneath)
    bool IsOpen = false;
    reply::Kept<msg::DseNewGuildBattlePlayerInfo> PlayerInfo;
    reply::Kept<msg::DseNewGuildBattleMatchInfo> MatchInfo;
    reply::Kept<msg::DseNewGuildBattleBattleResult> YXSBattleResult;
    reply::Kept<msg::DseNewGuildBattleBattleList> BattleInfo;
    std::string FereshCode;
    int FightPanelType = 0;
    int FightPanelType_INDEX = 2;
    std::vector<std::pair<msg::NewGuildBattleGuildMember, int>> PlayerRankInfo;
    std::vector<std::pair<msg::NewGuildBattleGuildJoiner, int>> GuildRankInfo, QuanFuGuildRankInfo;
    int PanelRecallType = 0;  // 0: none
    std::string StarChangeUid;
    long long StarChangeNpcUid = 0;
    bool IsOpenRank = false;
    std::string supportIdForSocket;
    std::string supportId;
    bool isMoBai = false;
    int ZhiChiPanelType = 0;  // 0: none
    std::vector<std::pair<msg::NewGuildBattleGuildJoiner, int>> ChampionList;
    int ChampionListType = 1;
    std::vector<msg::NewGuildBattleGuildMember> HisChampionNumberList;
    std::optional<int> TJPos;
    std::string ReCallUid;
    long long ReCallNPCId = 0;
    bool ifChangeSide = false;
    long long TX_Star = 0;
    std::optional<std::string> TX_Id;
    int attacktimes = 0;
    bool supported = false;
    bool worshiped = true;

private:
    bool hasGuild() const;
    std::optional<int> bracketOpponent() const;

    bool showHub_ = true;
    std::tuple<std::string, long long, long long> value_{"1", 1, 1};
    int signType_ = 1;
    std::vector<Member> members_;
    reply::Kept<msg::DseNewGuildBattleBattleInfo> pkg_;
};

}  // namespace kh
