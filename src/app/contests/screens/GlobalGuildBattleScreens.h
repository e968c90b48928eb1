#pragma once
// The cross-server guild battle's screens: the main screen (the contest's
// step, the sign-up, the guild's preliminary rounds and the past champions),
// the versus list of two guilds (one row per group) and the versus list of a
// group (one row per pair of members, each with its replay). The contest is
// switched off, so only its own replies open them.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/contests/GlobalGuildBattleSystem.h"
#include "app/contests/screens/ContestScreen.h"
#include "app/kit/List.h"
#include "crossserver.pb.h"

namespace kh {

class SocketSender;

class GlobalGuildBattlePanel : public ContestScreen<GlobalGuildBattlePanel> {
public:
    static constexpr const char* kLayout = "globalGuildBattle_panel";
    static constexpr const char* kName = "GlobalGuildBattlePanel";
    static void closeCurWindow() { close(); }
    static void refreshPanel() { RefreshPanel(); }
    // Once a second, open or not: the sign-up countdown of an open screen.
    static void refreshTimeForSign() { refreshCountDown(); }
    // The honour page: the past champions.
    static void initRongYaoPanel(const std::vector<msg::AllGlobalGuildChamption>& list);
    const std::shared_ptr<List>& rowList() const { return list_; }
    const std::vector<msg::AllGlobalGuildChamption>& champions() const { return champions_; }
    // The guild's preliminary rounds the screen lists.
    static std::vector<msg::GuildRoundData> rounds();

    // The guild worshipped: the contest's champion, else the latest past champion.
    std::string worshipTarget() const;
    void wire() override;
    void draw() override;
    void countdown() override;

private:
    static void scout(const std::string& id, bool GlobalGuildBattleSystem::*flag);
    std::shared_ptr<List> list_;
    std::vector<msg::AllGlobalGuildChamption> champions_;
};

// The two versus lists share their screen: one row per versus entry of the
// controller, each with its button. Self gives the rows, the title, the
// button's caption and what the button does.
template <class Self>
class GlobalGuildBattleVsList : public ContestScreen<Self> {
public:
    static constexpr const char* kLayout = "globalGuildBattle_zk_panel";
    static void new_() { Self::open(); }
    static void closeCurWindow() { Self::close(); }
    const std::shared_ptr<List>& rowList() const { return list_; }
    void wire() override;
    void draw() override;

protected:
    std::shared_ptr<List> list_;
};

// The groups of two guilds; a group's button asks for its pairs.
class GlobalGuildBattleZKPanel : public GlobalGuildBattleVsList<GlobalGuildBattleZKPanel> {
public:
    static constexpr const char* kName = "GlobalGuildBattleZKPanel";
    static const std::vector<GlobalGuildBattleSystem::VsRow>* rows();
    static std::string title();
    static std::string action();
    static void choose(const GlobalGuildBattleSystem::VsRow& row);
};

// The pairs of members of one group; a pair's button asks for its bout's replay.
class GlobalGuildBattleZKXQPanel : public GlobalGuildBattleVsList<GlobalGuildBattleZKXQPanel> {
public:
    static constexpr const char* kName = "GlobalGuildBattleZKXQPanel";
    static const std::vector<GlobalGuildBattleSystem::VsRow>* rows();
    static std::string title();
    static std::string action();
    static void choose(const GlobalGuildBattleSystem::VsRow& row);
};

namespace ggb {
// The text of a versus result for the left side: 1 won, 2 lost, else not fought.
std::string resultText(int res, bool left);
// A request of the contest: the loading frame, then the message.
void ask(const std::function<void(SocketSender&)>& fn);
}  // namespace ggb

}  // namespace kh
