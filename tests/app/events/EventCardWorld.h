#pragma once
// The world of the card-flip, storm and anniversary-review tests: the area
// worlds' shared boot with the event catalogue and the area's modules by
// their production adder. Screens not built here (the reward windows, the
// battlefield-aid ranking) are recorded port calls.

#include <memory>
#include <string>

#include "EventActivities.h"
#include "SwitchAreaWorld.h"
#include "TouchPress.h"
#include "ActivityEntryTaps.h"
#include "app/events/EventModules.h"

namespace kh::test {

// A tap on a button through the engine's touch input (see TouchPress.h).
inline bool cardTap(engine::Node* n) { return pressButton(n); }

class EventCardWorld : public SwitchAreaWorld {
public:
    explicit EventCardWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : SwitchAreaWorld(std::move(backend), options()) {}

    // One switch, on, with its para, running until `end` (added to the ones switched on before).
    void switchOn(int id, const std::string& para, long long end = 2000000000) {
        followSwitch(id);
        addSwitchRow(switches_, id, 0, end, para);
        ModelManager::instance().updateOnline(&switches_);
    }
    void open(int id) { test::openActivityEntry(id); }

private:
    static FeatureWorldOptions options() {
        auto o = areaOptions(CanUse::No, families::events(), [](ModuleSet& set) {
            EventActivities::bindTo(set);
            addEventModules(set);  // every area, as the client adds them
        });
        o.shippedTexts = true;
        return o;
    }
    msg::DseFuncSwich switches_;
};

}  // namespace kh::test
