#pragma once
// The world of the gift-area screens the activity hub opens: the area worlds'
// shared boot with the activity framework (its models, its hub, which keeps
// the open flags and the event state, and its welfare) and the gift area's
// events, added by their production
// adders, with the requests' hooks as the client binds them.

#include <string>

#include "SwitchAreaWorld.h"
#include "app/client/ReplyFamilies.h"
#include "app/activities/ActivityModules.h"
#include "app/base/SenderHooks.h"
#include "app/events/EventModules.h"
#include "app/events/screens/GuildEventScreens.h"

namespace kh::test {

class HubGiftWorld : public SwitchAreaWorld {
public:
    HubGiftWorld()
        : SwitchAreaWorld(std::make_unique<engine::HeadlessBackend>(), areaOptions(CanUse::Yes, replyFamilies(), [](ModuleSet& set) {
                              addActivityModelModules(set);
                              addActivityModules(set);
                              addActivityRewardModules(set);
                              addEventModules(set);  // every area, as the client adds them
                              addSenderHooks(set);
                          })) {}
    // The open screen of that class shows the line.
    template <class Screen>
    bool shows(const std::string& line) const {
        auto p = Screen::panel();
        if (!p) return false;
        for (const auto& l : p->shown().lines)
            if (l == line) return true;
        return false;
    }
};

}  // namespace kh::test
