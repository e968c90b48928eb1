#pragma once
// The result screens of a finished battle. Each opens with `new` (the
// controller's "<Panel>.new" name) and reads BattleSystem::battleResult when
// it opens: a win shows the grade, the stars, experience, gold and the drops;
// a loss shows the loss notice. Both offer the damage statistics of the
// player's side, a replay (where the battle type has one), a fight-again
// (where offered) and the way back. `closePanelOnClick` closes an open
// screen and does nothing otherwise.
//
// Layouts: "battle_over_win" and "battle_over_lost"; every win screen of a
// mode uses the first and every loss screen the second, with its own title.

#include <initializer_list>
#include <string>
#include <vector>

#include "app/base/ReplyScreen.h"

namespace kh::ports {
enum class BattleOverScreen;  // BattleModes.h
}  // namespace kh::ports

namespace kh {

namespace battleover {

struct ResultKind {
    ports::BattleOverScreen screen;
    const char* name;   // panel class name, as the controller names it
    bool win;           // layout and content
    const char* title;  // localisation key of the title
};
// Every result screen the controller opens.
const std::vector<ResultKind>& resultKinds();
// Opens a result screen with the mode it shows; None opens nothing.
void open(ports::BattleOverScreen screen, long long mode = 0);
// Closes the open result screen if it is one of these.
void close(std::initializer_list<ports::BattleOverScreen> screens);
// The screen open now (its class name), or empty.
std::string openName();

}  // namespace battleover

class BattleOverPanel : public ReplyScreen<BattleOverPanel> {
public:
    static std::shared_ptr<BattleOverPanel> open(const battleover::ResultKind& kind, long long mode = 0);
    static void closePanelOnClick(const std::string& name);
    std::string panelName() const override { return name_; }

    // Shows or hides the damage statistics.
    void toggleStatistics();
    int grade() const { return grade_; }
    int stars() const { return stars_; }
    long long mode() const { return mode_; }

private:
    friend class ReplyScreen<BattleOverPanel>;
    void fill(const battleover::ResultKind& kind);
    void fillStatistics();
    std::string name_;
    int grade_ = 0;
    int stars_ = 0;
    long long mode_ = 0;
    bool statisticsShown_ = false;
};

}  // namespace kh
