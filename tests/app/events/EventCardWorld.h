#pragma once
// The world of the card-flip, storm and anniversary-review tests: the shared
// feature world with the switch registry and the event catalogue, and the
// area's modules by their production adder. Screens not built here (the
// reward windows, the battlefield-aid ranking) are recorded port calls.

#include <memory>
#include <string>

#include <google/protobuf/text_format.h>

#include "FeatureWorld.h"
#include "TouchPress.h"
#include "app/events/EventCatalogue.h"
#include "app/events/EventModules.h"
#include "app/game/managers/ModelManager.h"
#include "login.pb.h"

namespace kh::test {

// A tap on a button through the engine's touch input (see TouchPress.h).
inline bool cardTap(engine::Node* n) { return pressButton(n); }

class EventCardWorld : public FeatureWorld {
public:
    explicit EventCardWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : FeatureWorld(std::move(backend), options()) {
        text("alert_buy_success", "Bought for #0# gold.");
    }

    // A switch model as the activity framework registers one, switched by the lists.
    struct CardSwitch : SwitchModel {
        bool on = false;
        bool isOnline() const override { return on; }
        void online(bool v) override { on = v; }
        void offline(bool v) override { on = v; }
    };
    // One switch, on, with its para, running until `end`.
    void switchOn(int id, const std::string& para, long long end = 2000000000) {
        if (!ModelManager::instance().getModelByID(id))
            ModelManager::instance().registerModel(id, std::make_shared<CardSwitch>());
        switches_.add_index(id);
        switches_.add_enable(true);
        switches_.add_start_time(0);
        switches_.add_end_time(static_cast<int>(end));
        switches_.add_day("-1");
        switches_.add_channel("-1");
        switches_.add_nid("-1");
        switches_.add_plat("-1");
        switches_.add_para(para);
        ModelManager::instance().updateOnline(&switches_);
    }
    template <class M>
    M parse(const std::string& text) {
        M m;
        EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m)) << text;
        return m;
    }
    template <class M>
    void deliverText(const std::string& text) {
        deliver(parse<M>(text));
    }
    void open(int id) { EventCatalogue::instance().open(id); }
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
        o.bindTables = true;
        o.afterModels = [](ModuleSet& set) { set.add<ModelManager>(); };
        o.features = [](ModuleSet& set) {
            addEventCatalogueModules(set);
            addEventCardModules(set);
        };
        return o;
    }
    msg::DseFuncSwich switches_;
};

}  // namespace kh::test
