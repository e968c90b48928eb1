#pragma once
// The world of the gift-area event tests: the area worlds' shared boot with
// the key-value store, the switch models and the event catalogue and gift
// modules added by their production adders. A reply is built in the test
// and handed to the handler as the server sends it.

#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include "EventActivities.h"
#include "ContestsFake.h"
#include "MapWarsFake.h"
#include "EnglishText.h"
#include "ShippedCaptions.h"
#include "SwitchAreaWorld.h"
#include "app/events/EventModules.h"

namespace kh::test {

class EventGiftWorld : public SwitchAreaWorld {
public:
    explicit EventGiftWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : SwitchAreaWorld(std::move(backend), options()) {
        // The screens and toasts read what an English player reads.
        loadShippedScreenTexts();
    }

    // A toast with the text of `key` was shown.
    bool toasted(const std::string& key) const {
        return toastedKey(key);
    }
    // A switch in the switch list (the only one), open from 0 to `end` on the client's clock.
    static void switchOn(int id, const std::string& para, long long end = 2000000000) {
        followSwitch(id);
        msg::DseFuncSwich m;
        addSwitchRow(m, id, 0, end, para);
        ModelManager::instance().updateOnline(&m);
    }
    // The shipped English texts of the keys that begin with one of the prefixes.
    void shippedTexts(std::initializer_list<std::string> prefixes) { loadShippedTexts(prefixes); }

private:
    static FeatureWorldOptions options() {
        auto o = areaOptions(CanUse::Yes, families::events(), [](ModuleSet& set) {
            EventActivities::bindTo(set);
            // The shop replies reach the contests' exchanges and the camp war's shop.
            ContestsFake::bindIn(set);
            MapWarsFake::bindIn(set);
            addEventModules(set);  // every area, as the client adds them
        });
        o.storeAndBridge = true;
        o.uid = "10001";
        return o;
    }
};

}  // namespace kh::test
