#pragma once
// The world of the draw-event tests: the shared feature world with the
// switch registry and the draw events added by their production adders
// (the event catalogue first, as the module order has it). The switches and
// the bag are set as their messages set them; the reward windows of other
// features are recorded port calls. Buttons are pressed as the end-to-end
// cases press them.

#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/text_format.h>

#include "../../e2e/E2eKit.h"
#include "FeatureWorld.h"
#include "app/events/EventCatalogue.h"
#include "app/events/EventModules.h"
#include "app/game/managers/ModelManager.h"
#include "app/game/models/WarehouseOptData.h"
#include "login.pb.h"

namespace kh::test {

class EventDrawTestWorld : public FeatureWorld {
public:
    explicit EventDrawTestWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : FeatureWorld(std::move(backend), options()) {}

    template <class M>
    void deliverText(const std::string& text) {
        M m;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m)) << text;
        deliver(m);
    }
    // One switch row with its parameter text, open over the whole clock.
    void switchPara(int id, const std::string& para) {
        msg::DseFuncSwich m;
        m.add_index(id);
        m.add_enable(true);
        m.add_start_time(0);
        m.add_end_time(2147483647);
        m.add_day("-1");
        m.add_channel("-1");
        m.add_nid("-1");
        m.add_plat("-1");
        m.add_para(para);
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
    void gems(int n) { PlayerOptData::instance().setCash(n); }
    // A tap on an activity-bar entry, as the bar hands it to the events.
    void tapEntry(int id) { EventCatalogue::instance().open(id); }
    void raiseWait() { LoadingFrame::instance().LoadingFrame_NoImg_Show(); }
    bool waiting() const { return LoadingFrame::instance().waiting(); }
    bool toasted(const std::string& text) const {
        for (const auto& t : toasts())
            if (t == text) return true;
        return false;
    }

private:
    static FeatureWorldOptions options() {
        FeatureWorldOptions o;
        o.captureLogs = false;
        o.afterModels = [](ModuleSet& set) { set.add<ModelManager>(); };
        o.features = [](ModuleSet& set) {
            addEventCatalogueModules(set);
            addEventDrawModules(set);
        };
        return o;
    }
};

}  // namespace kh::test
