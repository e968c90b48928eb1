#pragma once
// The peak challenge's record detail (one team battle of the records: the two
// teams, the duels and the result values, with its replay), the matching
// notice (shown while the player's team is matching, counting the time up
// each second, with the cancel button), the team's members and what can be
// done to one of them, and the dialogs that create a team, join one with
// its password and look a team up by its number.

#include <memory>
#include <functional>
#include <string>
#include <vector>

#include "app/contests/screens/ContestScreen.h"
#include "app/kit/List.h"
#include "crossserver.pb.h"

namespace kh {

class DianFengTiaozhanBattleInfoDescPanel : public ContestScreen<DianFengTiaozhanBattleInfoDescPanel> {
public:
    static constexpr const char* kLayout = "dianfengtiaozhan_battle_info_desc_panel";
    static constexpr const char* kName = "DianFengTiaozhanBattleInfoDescPanel";
    // Opens on record `index` (1-based) of the controller's records.
    static std::shared_ptr<DianFengTiaozhanBattleInfoDescPanel> open(int index);
    // The record shown, or nullptr when the panel is closed or its record is gone.
    static const msg::TeamBattleRecord* getShowData();
    int shown() const { return index_; }
    // The lines of a record's duels, in their order ("1. won", "2. lost" ...).
    static std::string duelLines(const msg::TeamBattleRecord& r);

    void wire() override;
    void draw() override;

private:
    int index_ = 0;
};

class DianFengTiaozhanZuDuiPiPeiPanel : public ContestScreen<DianFengTiaozhanZuDuiPiPeiPanel> {
public:
    static constexpr const char* kLayout = "alert_dianfengtiaozhan_pipei";
    static constexpr const char* kName = "DianFengTiaozhanZuDuiPiPeiPanel";
    // The notice follows the state record: open while the team matches, closed once it stops.
    static void follow();
    // Once a second: the matching time goes up by one; a match no longer on closes it.
    static void tick();
    int seconds() const { return seconds_; }
    // The matching time as minutes and seconds ("01:05").
    static std::string clock(int seconds);

    void wire() override;
    void draw() override;

private:
    int seconds_ = 0;
};

// The player's team, one row a member (ready marks, the leader starred);
// a row opens what can be done to that member. Asks for the team afresh
// when it opens.
class DianFengTiaozhanZuDuiPanel : public ContestScreen<DianFengTiaozhanZuDuiPanel> {
public:
    static constexpr const char* kLayout = "dianfengtiaozhan_join_list_panel";
    static constexpr const char* kName = "DianFengTiaozhanZuDuiPanel";
    static void Update() { RefreshPanel(); }
    // A member asks for attention: the bubble over that member's row.
    static void texiao(const std::string& uid);
    const std::string& bubble() const { return bubble_; }
    const std::shared_ptr<List>& rowList() const { return list_; }

    void wire() override;
    void draw() override;

private:
    std::shared_ptr<List> list_;
    std::string bubble_;
};

// What can be done to one member: the leader removes a member or moves them
// to another slot; anyone looks at the member's fleet.
class DianFengTiaozhanZuDuiCaoZuoPanel : public ContestScreen<DianFengTiaozhanZuDuiCaoZuoPanel> {
public:
    static constexpr const char* kLayout = "dianfengtiaozhan_join_list_panel";
    static constexpr const char* kName = "DianFengTiaozhanZuDuiCaoZuoPanel";
    static std::shared_ptr<DianFengTiaozhanZuDuiCaoZuoPanel> open(const std::string& member);
    struct Action {
        std::string caption;
        std::function<void()> run;
    };
    const std::vector<Action>& actions() const { return actions_; }
    const std::shared_ptr<List>& rowList() const { return list_; }

    void wire() override;
    void draw() override;

private:
    std::string member_;
    std::vector<Action> actions_;
    std::shared_ptr<List> list_;
};

// The friends the player may invite into the team (the last friend list the
// picker asked for), one row a friend with its invite button.
class DianFengTiaozhanZuDuiFriendPanel : public ContestScreen<DianFengTiaozhanZuDuiFriendPanel> {
public:
    static constexpr const char* kLayout = "dianfengtiaozhan_join_list_panel";
    static constexpr const char* kName = "DianFengTiaozhanZuDuiFriendPanel";
    static void Update() { RefreshPanel(); }
    const std::shared_ptr<List>& rowList() const { return list_; }

    void wire() override;
    void draw() override;

private:
    std::shared_ptr<List> list_;
};

// The dialogs of the team: each stays up while its request waits, and its reply closes it.
struct DianfengtiaozhanCreatTeamAlert {
    static void new_();
    static void close();
    static bool isOpen();
};
struct DianfengtiaozhanPassWordJoinAlert {
    static void new_(const std::string& leader);
    static void close();
    static bool isOpen();
};
struct DianfengtiaozhanSearchTeamAlert {
    static void new_();
};

}  // namespace kh
