/*
 * Answers other features' questions about the contests by passing each one to the system, panel or
 * activity list that holds the answer. Nothing is stored here, so an answer is as fresh as its
 * source at the moment of the call. Most answers are plain flags or numbers handed on unchanged;
 * the activity list's entry is the one that is looked up and repacked.
 */
#include "app/contests/ContestsContract.h"

#include "app/contests/DianFengTiaoZhanSystem.h"
#include "app/contests/GlobalAreanSystem.h"
#include "app/contests/GuildBattlePVPSystem.h"
#include "app/contests/KFActivitySystem.h"
#include "app/contests/PlunderSystem.h"
#include "app/contests/RushHourSystem.h"
#include "app/contests/screens/AllGameRankPanel.h"
#include "app/contests/screens/GuildTournamentScreens.h"
#include "app/contests/screens/PlunderScreens.h"
#include "platform/Contract.h"

namespace kh {

// ---- the all-game ranking board ----

bool ContestsContract::getPanelIsOpen() { return AllGameRankPanel::getPanelIsOpen(); }

// ---- the peak challenge ----

bool ContestsContract::peakFriendPickerWaits() {
    const auto& s = DianFengTiaoZhanSystem::instance();
    return s.friendpanelopen;
}

// ---- the global arena ----

bool ContestsContract::chatbattle() {
    auto& a = GlobalAreanSystem::instance();
    return a.chatbattle;
}

// Read apart from chatbattle: the two flags are separate fields of the same system.
bool ContestsContract::ifBattleReview() {
    auto& a = GlobalAreanSystem::instance();
    return a.ifBattleReview;
}

// ---- the guild tournament ----

bool ContestsContract::isTournamentFightDescOpen() { return GuildBattlePVPFightDescPanel::isOpen(); }

// ---- plunder ----

long long ContestsContract::getPartType() { return PlunderPanel::getPartType(); }

// ---- the rush-hour ladder ----

long long ContestsContract::IsCanFight() {
    // The port wants a number here, so the yes or no becomes 1 or 0.
    auto& r = RushHourSystem::instance();
    return r.IsCanFight() ? 1 : 0;
}

bool ContestsContract::battleFlag() {
    auto& r = RushHourSystem::instance();
    return r.battleFlag;
}

bool ContestsContract::selfZB_Win() {
    auto& r = RushHourSystem::instance();
    return r.selfZB_Win;
}

// ---- the cross-server activity list ----

std::vector<int> ContestsContract::getOpenList() { return kfactivity::getOpenList(); }

// An unknown id gives an empty vector, so a caller must test the size before it takes an element.
// A known id gives three strings in a fixed order: name at 0, normal at 1, press at 2.
std::vector<std::string> ContestsContract::getActivityList(int id) {
    const auto& list = kfactivity::getActivityList();
    auto it = list.find(id);
    if (it == list.end()) return {};
    return {it->second.name, it->second.normal, it->second.press};
}
bool ContestsContract::getTip(int id) { return kfactivity::getTip(id); }
bool ContestsContract::getActiveFlag() { return kfactivity::getActiveFlag(); }

}  // namespace kh
