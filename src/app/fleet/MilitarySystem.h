#pragma once
// The player's military rank: the last rank record of the server (whether
// today's reward was taken, whether a promotion is possible now), the open
// flag of the rank screen, and the two rank requests. The rank itself and
// the honour are the player's state; the rank table gives what the next rank
// needs and what each rank's daily reward is.

#include <optional>

#include "login.pb.h"
#include "platform/ModuleSet.h"

namespace kh {


class MilitarySystem : public Module<MilitarySystem> {
public:
    // Raised by the home port's rank area; OpenPanel lowers it.
    bool Open = false;
    void setOpen(bool flag) { Open = flag; }
    // Opens the rank screen when it was asked for, and lowers the flag.
    void OpenPanel();

    // Keeps the last rank record and redraws the open rank screen.
    void setpkgdata(const msg::DseMilitaryRankInfo& pkg);
    const std::optional<msg::DseMilitaryRankInfo>& getpkgdata() const { return pkgdata_; }

    // Today's reward of the current rank, under the framed loading frame.
    void GetDailyReward();
    // One rank up, under the loading frame without image.
    void DceMilitaryRankUpgrad();
    // Asks for the rank record again (after an open, a reward or a promotion).
    void requestInfo();

private:
    std::optional<msg::DseMilitaryRankInfo> pkgdata_;
};

// Adds the controller and binds the reply and model ports it answers.
void addMilitaryModules(ModuleSet& set);
// The rank's controls of the home port (from addMilitaryModules).
void addMilitaryHomeEntries();

}  // namespace kh
