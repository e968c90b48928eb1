#pragma once
// The world of the draw-event tests: the area worlds' shared boot with the
// draw events added by their production adders (the event catalogue first,
// as the module order has it). The switches and the bag are set as their
// messages set them; the reward windows of other features are recorded port
// calls. Buttons are pressed as the end-to-end cases press them.

#include <memory>
#include <string>
#include <vector>

#include "../../../e2e/E2eKit.h"
#include "../EventActivities.h"
#include "SwitchAreaWorld.h"
#include "app/client/ReplyFamilies.h"
#include "app/events/EventCatalogue.h"
#include "ActivityEntryTaps.h"
#include "app/events/EventModules.h"
#include "app/models/WarehouseOptData.h"

namespace kh::test {

class EventDrawTestWorld : public SwitchAreaWorld {
public:
    explicit EventDrawTestWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : SwitchAreaWorld(std::move(backend), options()) {}

    // One switch row with its parameter text, open over the whole clock.
    void switchPara(int id, const std::string& para) {
        msg::DseFuncSwich m;
        addSwitchRow(m, id, 0, 2147483647, para);
        ModelManager::instance().updateOnline(&m);
    }
    // The bag: {item id, count} stacks.
    void bag(const std::vector<std::pair<int, int>>& stacks) {
        google::protobuf::RepeatedPtrField<msg::PropData> list;
        for (auto [id, count] : stacks) {
            auto* p = list.Add();
            p->set_id(id);
            p->set_count(count);
        }
        WarehouseOptData::instance().processData(list);
    }
    // A tap on an activity-bar entry, as the bar hands it to the events.
    void tapEntry(int id) { test::openActivityEntry(id); }

private:
    static FeatureWorldOptions options() {
        auto o = areaOptions(CanUse::No, replyFamilies(), [](ModuleSet& set) {
            EventActivities::bindTo(set);
            addEventModules(set);  // every area, as the client adds them
        });
        o.bindTables = false;
        o.shippedTables = true;  // the draws' tables as shipped (the goddess's point rewards)
        return o;
    }
};

}  // namespace kh::test
