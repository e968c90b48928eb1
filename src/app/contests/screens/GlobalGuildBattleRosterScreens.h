#pragma once
// The cross-server guild battle's other screens: the roster (the members who
// may fight, marked for a sign-up or an adjustment), the cheer (the knockout's
// guilds), the worship of the champion, a guild's card (the current view and
// the former champion's view) and a past champion's members. The main screen's
// buttons and the contest's replies open them.

#include <memory>
#include <string>
#include <vector>

#include "app/contests/screens/ContestScreen.h"
#include "app/kit/List.h"
#include "crossserver.pb.h"

namespace kh {

class GlobalGuildBattleMemberPanel : public ContestScreen<GlobalGuildBattleMemberPanel> {
public:
    static constexpr const char* kLayout = "globalGuildBattle_member_panel";
    static constexpr const char* kName = "GlobalGuildBattleMemberPanel";
    static void setChooseCount(int count) { chooseCount_ = count; }
    static int chooseCount() { return chooseCount_; }
    static void new_() { open(); }
    static void closeCurWindow() { close(); }
    const std::shared_ptr<List>& rowList() const { return list_; }
    void wire() override;
    void draw() override;

private:
    static inline int chooseCount_ = 0;
    std::shared_ptr<List> list_;
};

class GlobalGuildBattleZhuweiPanel : public ContestScreen<GlobalGuildBattleZhuweiPanel> {
public:
    static constexpr const char* kLayout = "globalGuildBattle_zhuwei_panel";
    static constexpr const char* kName = "GlobalGuildBattleZhuweiPanel";
    static void new_() { open(); }
    static void closeCurWindow() { close(); }
    // The cheer's outcome: a toast; on success the cheered guild is marked.
    static void Wind_word(const msg::DseGlobalGuildBattleEncourage& pkg);
    // The guilds one may cheer for: those of the knockout.
    static std::vector<msg::PromoteGuild> guilds();
    static const std::string& cheered() { return cheered_; }
    const std::shared_ptr<List>& rowList() const { return list_; }
    void wire() override;
    void draw() override;

private:
    static inline std::string asked_, cheered_;
    std::shared_ptr<List> list_;
};

class GlobalGuildBattleMBPanel : public ContestScreen<GlobalGuildBattleMBPanel> {
public:
    static constexpr const char* kLayout = "globalGuildBattle_mb_panel";
    static constexpr const char* kName = "GlobalGuildBattleMBPanel";
    static void new_() {
        done_ = false;
        open();
    }
    static void closeCurWindow() { close(); }
    // The worship's outcome: a toast; on success the buttons go.
    static void wind_word(const msg::DseGlobalGuildBattleProstrate& pkg);
    void wire() override;
    void draw() override;

private:
    static inline bool done_ = false;
};

class GlobalGuildBattleInfoPanel : public ContestScreen<GlobalGuildBattleInfoPanel> {
public:
    static constexpr const char* kLayout = "globalGuildBattle_guildInfo";
    static constexpr const char* kName = "GlobalGuildBattleInfoPanel";
    // 1 the guild's card now, 2 the card of a former champion.
    static void new_(int mode) {
        mode_ = mode;
        open();
    }
    static int mode() { return mode_; }
    static void closeCurWindow() { close(); }
    void wire() override;
    void draw() override;

private:
    static inline int mode_ = 1;
};

class GlobalGuildBattleLookPanel : public ContestScreen<GlobalGuildBattleLookPanel> {
public:
    static constexpr const char* kLayout = "globalGuildBattle_look_panel";
    static constexpr const char* kName = "GlobalGuildBattleLookPanel";
    static void new_(const std::vector<msg::ChallengePlayer>& players) {
        players_ = players;
        open();
    }
    static void closeCurWindow() { close(); }
    static const std::vector<msg::ChallengePlayer>& players() { return players_; }
    const std::shared_ptr<List>& rowList() const { return list_; }
    void wire() override;
    void draw() override;

private:
    static inline std::vector<msg::ChallengePlayer> players_;
    std::shared_ptr<List> list_;
};

}  // namespace kh
