#pragma once
// The world of the gift-area event tests: the shared feature world with the
// switch models and the event catalogue and gift modules added by their
// production adders. A reply is built in the test and handed to the
// handler as the server sends it.

#include <memory>
#include <string>

#include <google/protobuf/text_format.h>

#include "FeatureWorld.h"
#include "app/base/CanUseSystem.h"
#include "app/events/EventModules.h"
#include "app/game/managers/ModelManager.h"

namespace kh::test {

class EventGiftWorld : public FeatureWorld {
public:
    explicit EventGiftWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : FeatureWorld(std::move(backend), options()) {}

    template <class M>
    void deliverText(const std::string& text) {
        M m;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m)) << text;
        deliver(m);
    }
    bool waiting() const { return LoadingFrame::instance().waiting(); }
    bool toasted(const std::string& key) const {
        const std::string t = Config_LocaleText::instance().lang(key);
        for (const auto& s : toasts())
            if (s == t) return true;
        return false;
    }
    void gems(int cash) { PlayerOptData::instance().setCash(cash); }

private:
    static FeatureWorldOptions options() {
        FeatureWorldOptions o;
        o.captureLogs = false;
        o.bindTables = true;
        o.storeAndBridge = true;
        o.uid = "10001";
        o.afterModels = [](ModuleSet& set) {
            set.add<ModelManager>();
            set.add<CanUseSystem>();
        };
        o.features = [](ModuleSet& set) {
            addEventCatalogueModules(set);
            addEventGiftModules(set);
        };
        return o;
    }
};

}  // namespace kh::test
