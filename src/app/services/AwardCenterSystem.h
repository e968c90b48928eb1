#pragma once
// The award centre: the list of pending awards (asked for by the home
// screen's award button or pushed), the award-centre screen opened or
// refreshed with it while the player wants it, the home button shown while
// awards wait, and the claims of one or all awards with what they gave.

#include <vector>

#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class AwardCenterSystem : public Module<AwardCenterSystem> {
public:
    void openPanel();
    void awardCenterRequest();
    void awardCenterResponse(const msg::DseAwardCenter& pkg);
    void refreshPanle(const std::vector<msg::AwardData>& list);
    void onClosePanel();
    void onAwardAcceptPanelClose();
    void acceptAward(const std::string& id);
    void acceptAllAward();
    void acceptResponse(const msg::DseGetAward& pkg);

    bool openFlag = false;  // the player asked for the award centre
    // Whether the home screen shows its award button (the last list held awards).
    bool buttonShown = false;
};

}  // namespace kh
