#pragma once
// Hero paean (entry 71: flowers given, one or ten at once) and seize the beach
// (entry 68: a target attacked, once or ten times): two scored events of one
// shape. Each screen shows the player's score, place and free actions, what
// the last action brought and the ranking it asked for; its buttons act once,
// ten times, or ask for the ranking. The hub opens the screen with the state
// the bar entry asked for; a later state refreshes it.

#include <memory>
#include <string>
#include <vector>

#include "app/events/screens/GuildEventScreens.h"
#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

// What one scored event's screen shows between replies.
struct ScoredEventShown {
    int score = 0, rank = 0, freeTimes = 0;
    std::string lastResult;
    std::vector<msg::CommonRank> ranking;
    bool rankingShown = false;
};

class ScoredEventState : public Module<ScoredEventState> {
public:
    ScoredEventShown heroPaean, seizeBeach;
};

// Self gives kName, kTitle, kAction and shown() (its part of the state), and
// act(ten) and askRanking() (its requests).
template <class Self, class Data, class Action, class Rank>
class ScoredEventPanel : public GuildEventScreen<Self> {
public:
    static std::shared_ptr<Self> open(const Data& pkg) {  // `new`
        keep(pkg);
        return GuildEventScreen<Self>::new_();
    }
    static void refresh(const Data& pkg) {
        keep(pkg);
        GuildEventScreen<Self>::refresh();
    }
    // The result of an action: its figures, and what it brought or why it failed.
    static void showResult(const Action& pkg);
    static void openRankPanel(const Rank& pkg);
    GuildEventView view() const;

private:
    static void keep(const Data& pkg) {
        if (auto* s = Self::shownState()) {
            s->score = pkg.score();
            s->rank = pkg.rank();
            s->freeTimes = pkg.freetimes();
        }
    }
};

class ActivityYXZGPanel
    : public ScoredEventPanel<ActivityYXZGPanel, msg::DseHeroPaeanData, msg::DseHeroPaeanAction, msg::DseHeroPaeanRank> {
public:
    static constexpr const char* kName = "ActivityYXZGPanel";
    static constexpr const char* kTitle = "panel_activity_yxzg_txt_8";
    static constexpr const char* kPrefix = "panel_activity_yxzg_";
    static constexpr int kFlower = 1;
    static ScoredEventShown* shownState();
    static void act(bool ten);
    static void askRanking();
};

class ActivityQTDLPanel
    : public ScoredEventPanel<ActivityQTDLPanel, msg::DseSeizeBeachData, msg::DseSeizeBeachAction, msg::DseSeizeBeachRank> {
public:
    static constexpr const char* kName = "ActivityQTDLPanel";
    static constexpr const char* kTitle = "panel_activity_qtdl_txt_1";
    static constexpr const char* kPrefix = "panel_activity_qtdl_";
    static constexpr int kTarget = 1;
    static ScoredEventShown* shownState();
    static void act(bool ten);
    static void askRanking();
};

// Binds the two screens' ports.
void addScoredEventScreens(ModuleSet& set);

}  // namespace kh
