#pragma once
// The medal upgrade screen's controller: it opens the screen with a medal
// record and the cached medal list, sends the feeding of chosen medals, and
// hands the screen the feeding's reply, then the cached list again.

#include <functional>
#include <string>
#include <vector>

#include "app/fleet/DecorationDataSystem.h"
#include "equipment.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class DecorationUpgradeSystem : public Module<DecorationUpgradeSystem> {
public:
    using Record = DecorationDataSystem::Record;

    struct Screen {
        std::function<void(const Record&, const msg::SoulList&, int openArg, int screenType)> open;
        std::function<void(const msg::DseSoulEat&)> onUpgrade;
        std::function<void(const msg::SoulList&)> refresh;
    } screen;

    bool open = false;

    void openPanel(const Record& record, int openArg = 0, int screenType = 0);
    // Feeds `fed` to the medal `id`; the reply comes back as a feeding.
    void upgrade(const std::string& id, const std::vector<std::string>& fed);
    // Whether a feeding was sent and its reply may still come: after the
    // loading frame's wait has given up on it, a conversion reply (of the
    // same message) is not taken for it.
    bool feeding() const;
    void onUpgrade(const msg::DseSoulEat& pkg);
    // A new medal list while the screen is open redraws it.
    void onListResponse();
    void onClosePanel();

private:
    bool feeding_ = false;
    long long feedingSince_ = 0;
};

}  // namespace kh
