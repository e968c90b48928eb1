#pragma once
// The world of the gift-area event tests: the shared feature world with the
// switch models and the event catalogue and gift modules added by their
// production adders. A reply is built in the test and handed to the
// handler as the server sends it.

#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>

#include <google/protobuf/text_format.h>

#include "FeatureWorld.h"
#include "app/base/CanUseSystem.h"
#include "app/events/EventModules.h"
#include "app/game/managers/ModelManager.h"
#include "login.pb.h"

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
    // A switch in the switch list (the only one), open from 0 to `end` on the client's clock.
    static void switchOn(int id, const std::string& para, long long end = 2000000000) {
        struct Model : SwitchModel {
            bool on = false;
            bool isOnline() const override { return on; }
            void online(bool v) override { on = v; }
            void offline(bool v) override { on = v; }
        };
        auto& mm = ModelManager::instance();
        if (!mm.getModelByID(id)) mm.registerModel(id, std::make_shared<Model>());
        msg::DseFuncSwich m;
        m.add_index(id);
        m.add_enable(true);
        m.add_start_time(0);
        m.add_end_time(static_cast<int>(end));
        m.add_day("-1");
        m.add_channel("-1");
        m.add_nid("-1");
        m.add_plat("-1");
        m.add_para(para);
        mm.updateOnline(&m);
    }
    // The shipped English texts of the keys that begin with one of the prefixes.
    void shippedTexts(std::initializer_list<std::string> prefixes) {
        std::ifstream in(std::string(kh::test::sourceDir()) + "/res/normal/localization/en/localText.txt");
        for (std::string line; std::getline(in, line);) {
            const auto tab = line.find('\t');
            if (tab == std::string::npos) continue;
            for (const auto& p : prefixes)
                if (line.compare(0, p.size(), p) == 0) text(line.substr(0, tab), line.substr(tab + 1));
        }
    }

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
