#pragma once
// The world of the event shop tests: the area worlds' shared boot (its log
// lines kept) with the switch models and the event modules added by their
// production adders (the catalogue, then the shops); replies are delivered through the reply
// table. The reward windows and the screens of other features are recorded
// port calls.

#include <memory>
#include <string>

#include "EventActivities.h"
#include "SwitchAreaWorld.h"
#include "app/events/EventModules.h"
#include "engine/Label.h"
#include "app/models/WarehouseOptData.h"

namespace kh::test {

class EventShopWorld : public SwitchAreaWorld {
public:
    explicit EventShopWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : SwitchAreaWorld(std::move(backend), options()) {
        clearSent();
    }

    // A switch row with its parameter text, open over the whole clock.
    void switchOn(int id, const std::string& para = "", int start = 0, int end = 2000000000) {
        msg::DseFuncSwitchNew m;
        auto* row = m.add_funcswitchnew();
        row->set_id(id);
        row->set_group(id);
        row->set_enable(true);
        row->set_start_time(start);
        row->set_end_time(end);
        row->set_para(para);
        ModelManager::instance().NewupdateOnline(&m);
    }
    // The bag holds `count` of an item.
    void hold(int id, int count) {
        google::protobuf::RepeatedPtrField<msg::PropData> list;
        for (const auto& e : WarehouseOptData::instance().getBagitemList())
            if (e.serverData.id() != id) *list.Add() = e.serverData;
        auto* p = list.Add();
        p->set_id(id);
        p->set_count(count);
        WarehouseOptData::instance().processData(list);
    }

private:
    static FeatureWorldOptions options() {
        auto o = areaOptions(CanUse::No, families::events(), [](ModuleSet& set) {
            EventActivities::bindTo(set);
            addEventModules(set);  // every area, as the client adds them
        });
        o.captureLogs = true;
        o.shippedTexts = true;
        return o;
    }
};

}  // namespace kh::test
