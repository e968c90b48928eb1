#pragma once
// Two event screens opened by their state replies:
// - the tower event (activity 46): the times left and the number finished,
//   and its operation, which spends one time;
// - the alloy activity (activity 79): the recharge figure, the normal reward
//   and the extra rewards by position (0 not reached, 1 ready, 2 taken),
//   each ready one taken by its operation (1 the normal reward, 2 with the
//   position an extra one).
// Each keeps a copy of the last reply it was given.

#include <string>

#include "app/events/screens/GuildEventScreens.h"
#include "festival.pb.h"
#include "world.pb.h"

namespace kh {

class ActivityZonghengPanel : public GuildEventScreen<ActivityZonghengPanel> {
public:
    static constexpr const char* kName = "ActivityZonghengPanel";
    static constexpr int kEntry = 46;
    // The bar entry: below the switch's first parameter a level toast, else the state request.
    static void openFromBar();
    static void open(const msg::DseStageTowerAcityData& pkg);
    static void setPanelData(const msg::DseStageTowerAcityHandle& pkg);
    GuildEventView view() const;
    int remaintimes = 0, finishednum = 0;
};

class ActivityXHFLPanel : public GuildEventScreen<ActivityXHFLPanel> {
public:
    static constexpr const char* kName = "ActivityXHFLPanel";
    static constexpr int kClaimNormal = 1, kClaimExtra = 2;
    static constexpr int kReady = 1, kTaken = 2;
    // The reply to the player's opening; a refused one opens nothing and is told.
    static void open(const msg::DseAlloyActivityOpt& pkg);
    // A later reply: a state or a claim; a refused one is told and changes nothing.
    static void refresh(const msg::DseAlloyActivityOpt& pkg);
    GuildEventView view() const;
    msg::DseAlloyActivityOpt kept;
    std::string received;  // what the last claim gave
};

}  // namespace kh
