#pragma once
// The world of the gift-area screens the activity hub opens: the shared
// feature world with the activity framework (its hub keeps the open flags and
// the event state) and the gift area's events, added by their production
// adders, with the requests' hooks as the client binds them.

#include <memory>
#include <string>

#include <google/protobuf/text_format.h>

#include "FeatureWorld.h"
#include "app/activities/ActivityModules.h"
#include "app/base/CanUseSystem.h"
#include "app/client/SenderHooks.h"
#include "app/events/EventModules.h"
#include "app/events/screens/GuildEventScreens.h"
#include "app/game/managers/ModelManager.h"

namespace kh::test {

class HubGiftWorld : public FeatureWorld {
public:
    HubGiftWorld() : FeatureWorld(std::make_unique<engine::HeadlessBackend>(), options()) {}
    template <class M>
    void deliverText(const std::string& t) {
        M m;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(t, &m)) << t;
        deliver(m);
    }
    // The open screen of that class shows the line.
    template <class Screen>
    bool shows(const std::string& line) const {
        auto p = Screen::panel();
        if (!p) return false;
        for (const auto& l : p->shown().lines)
            if (l == line) return true;
        return false;
    }

private:
    static FeatureWorldOptions options() {
        FeatureWorldOptions o;
        o.captureLogs = false;
        o.bindTables = true;
        o.afterModels = [](ModuleSet& set) {
            set.add<ModelManager>();
            set.add<CanUseSystem>();
        };
        o.features = [](ModuleSet& set) {
            addActivityModules(set);
            addEventCatalogueModules(set);
            addEventGiftModules(set);
            bindSenderHooks(SocketSender::instance());
        };
        return o;
    }
};

}  // namespace kh::test
