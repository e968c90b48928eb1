#pragma once
// The operations of the contests (arena, weekly tournament, rush-hour ladder,
// plunder, cross-server and global arenas, the cross-server guild battle,
// the guild tournament, the peak challenge) that other features and the
// reply table call: one contract (platform/Contract.h), implemented by
// ContestsContract and bound where the contests' adders run. Each body is
// the least behaviour of a call while no owner is bound.

#include <string>
#include <utility>
#include <vector>

#include "app/ports/Places.h"
#include "platform/Contract.h"

namespace kh::msg {
class DseBattleStartBySweep;
class DseFriendList;
class DseCaptureOneKeyCompose;
class DseRankList;
class DseRobberyList;
class DseRobberyOneKey;
}

namespace kh::ports {

// One fighter of the peak challenge's line-up, as the battle screen shows it.
struct PeakFighter {
    std::string uid;
    int camp = 0, head = 0;
};

// ---- the places the contests own (ports/Places.h: `ports::open(P{...})`) ----

// The rush-hour ladder's screen (a stored report's way back).
struct RushHourLadder {
    static constexpr const char* kPlace = "RushHourLadder";
};
// The cross-server arena's screen with the sub-screen it was left on.
struct WorldBattleWhereLeft {
    static constexpr const char* kPlace = "WorldBattleWhereLeft";
};

struct Contests : Contract<Contests> {
    static constexpr const char* kContractName = "Contests";
    using Gate = std::pair<bool, std::string>;

    // ---- the all-game ranking board of the home port ----
    virtual bool getPanelIsOpen() {
        unbound("getPanelIsOpen");
        return false;
    }
    // The fleet raid's ranking comes with its own reply: the board draws again.
    virtual void redrawRankBoard() { unbound("redrawRankBoard"); }

    // ---- the arena and the weekly tournament ----
    // The sweep result's ticket count after an arena ticket pack was used.
    virtual void updateCount() { unbound("updateCount"); }
    virtual void OpenArenaPanel() { unbound("OpenArenaPanel"); }
    virtual void SetOpenArenaPanel(long long on) { (void)on; unbound("SetOpenArenaPanel"); }
    virtual long long remaincount() {
        unbound("remaincount");
        return 0;
    }
    virtual void StarBiwuSystem() { unbound("StarBiwuSystem"); }

    // ---- the peak challenge ----
    // The login burst's state request on an opening day (the connection passes it on).
    virtual void LoginDataSocket() { unbound("LoginDataSocket"); }
    virtual void SocketOpen() { unbound("SocketOpen"); }
    virtual void setPeakShowActiviPanel(long long on) { (void)on; unbound("setPeakShowActiviPanel"); }
    // The battle screen's line-up: the ten fighters (places 1-5 the left
    // team, 6-10 the right), and whether the player is in the left team.
    virtual std::vector<PeakFighter> tacticlist() {
        unbound("tacticlist");
        return {};
    }
    virtual bool SelfIsInLeft() {
        unbound("SelfIsInLeft");
        return true;
    }
    virtual void closePeakBattleInfo() { unbound("closePeakBattleInfo"); }
    virtual void closePeakMatching() { unbound("closePeakMatching"); }
    // Accepts a team invitation mail (the mail's id): the player joins the
    // inviter's team.
    virtual void DceTeamMailRespond(const std::string& mailid) {
        (void)mailid;
        unbound("DceTeamMailRespond");
    }
    // Whether the peak challenge asked for the friend list to invite a friend
    // (its own listener then takes the next list, not the friends screen).
    // Without the contests every list is the friends screen's, so the least
    // behaviour answers false and reports nothing.
    virtual bool peakFriendPickerWaits() { return false; }

    // ---- the global arena ----
    virtual bool chatbattle() {
        unbound("chatbattle");
        return false;
    }
    virtual void clearChatbattle() { unbound("clearChatbattle"); }
    virtual bool ifBattleReview() {
        unbound("ifBattleReview");
        return false;
    }
    // The contest's gate: (open, the refusal's text).
    virtual Gate getGlobalAreanCanUse() {
        unbound("getGlobalAreanCanUse");
        return {false, ""};
    }
    virtual void openGlobalAreanPanel(bool fromReport) { (void)fromReport; unbound("openGlobalAreanPanel"); }
    // The way back to the contest over the hub: its gate, the hub beneath, then the contest.
    virtual void fun_GlobalArean(bool fromContest) { (void)fromContest; unbound("fun_GlobalArean"); }
    // The tips' rob-gold mark (the activity red dots pass it on).
    virtual void setGlobalAreanFlag(bool on) { (void)on; unbound("setGlobalAreanFlag"); }
    // The red dot of the contest (the activity tips' flag).
    virtual bool isShowFlag() {
        unbound("isShowFlag");
        return false;
    }

    // ---- the cross-server guild battle ----
    virtual Gate getGlobalGuildBattleCanUse() {
        unbound("getGlobalGuildBattleCanUse");
        return {false, ""};
    }
    virtual void openMainPanel() { unbound("openMainPanel"); }
    virtual void setGlobalGuildShowActiviPanel(long long on) { (void)on; unbound("setGlobalGuildShowActiviPanel"); }
    // On every guild member list: the members who may fight are counted again.
    virtual void setCanFightMember() { unbound("setCanFightMember"); }
    // The connection's silent refresh at login.
    virtual void setJustForData(bool on) { (void)on; unbound("setJustForData"); }

    // ---- the guild tournament ----
    virtual bool isTournamentFightDescOpen() {
        unbound("isTournamentFightDescOpen");
        return false;
    }
    virtual void setTournamentShowActiviPanel(long long on) { (void)on; unbound("setTournamentShowActiviPanel"); }
    virtual bool getGlobalGuildBattleMoBaiCanUse() {
        unbound("getGlobalGuildBattleMoBaiCanUse");
        return false;
    }

    // ---- plunder ----
    virtual long long getPartType() {
        unbound("getPartType");
        return 0;
    }
    virtual void GetPlunderList() { unbound("GetPlunderList"); }
    // The electricity refill: the token dialog when the bag holds tokens, else their purchase.
    virtual void ShowBuyCount() { unbound("ShowBuyCount"); }

    // ---- the rush-hour ladder ----
    virtual long long IsCanFight() {
        unbound("IsCanFight");
        return 1;
    }
    virtual bool battleFlag() {
        unbound("battleFlag");
        return false;
    }
    virtual void fightStarts() { unbound("fightStarts"); }
    virtual void type(long long t) { (void)t; unbound("type"); }
    virtual bool selfZB_Win() {
        unbound("selfZB_Win");
        return false;
    }

    // ---- the cross-server arena ----
    // The combat-mode hub's card: the day and level gate, then the contest.
    virtual bool getCanUse() {
        unbound("getCanUse");
        return false;
    }
    // The sub-screen to reopen after a replay: 1 own fights, 2 and 3 the
    // bracket (argument 0 or 1), 4 the multi-server view; 0 none.
    virtual long long OpenPath() {
        unbound("OpenPath");
        return 0;
    }
    virtual void onDuoFuJinRuClicked() { unbound("onDuoFuJinRuClicked"); }
    // The login found the player below the contest's level: the next data
    // reply opens the contest rather than being kept silently.
    virtual void setIsFirstOpen(bool on) { (void)on; unbound("setIsFirstOpen"); }

    // ---- the cross-server activity list of the home port ----
    // The listed order ids, ascending.
    virtual std::vector<int> getOpenList() {
        unbound("getOpenList");
        return {};
    }
    // An entry's name, normal and pressed frame; empty for an id without one.
    virtual std::vector<std::string> getActivityList(int id) {
        (void)id;
        unbound("getActivityList");
        return {};
    }
    // The entry's action.
    virtual void openActivity(int id) { (void)id; unbound("openActivity"); }
    virtual bool getTip(int id) {
        (void)id;
        unbound("getTip");
        return false;
    }
    virtual bool getActiveFlag() {
        unbound("getActiveFlag");
        return false;
    }
};

}  // namespace kh::ports
