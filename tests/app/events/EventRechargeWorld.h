#pragma once
// The world of the recharge-area event tests: the shared feature world with
// the switch lists, the can-use flags, the activity framework's welfare
// modules (whose reply families hand these events their replies) and this
// area's events added by their production adders.

#include <memory>
#include <string>
#include <vector>

#include <google/protobuf/text_format.h>

#include "FeatureWorld.h"
#include "app/activities/ActivityModules.h"
#include "app/base/CanUseSystem.h"
#include "app/events/EventModules.h"
#include "app/game/library/TableEngine.h"
#include "app/game/managers/ModelManager.h"
#include "login.pb.h"

namespace kh::test {

class EventRechargeWorld : public FeatureWorld {
public:
    explicit EventRechargeWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : FeatureWorld(std::move(backend), options()) {}

    template <class M>
    void deliverText(const std::string& text) {
        M m;
        ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &m)) << text;
        deliver(m);
    }
    bool toasted(const std::string& text) const {
        for (const auto& t : toasts())
            if (t == text) return true;
        return false;
    }
    // Drop types 3, 4 and 14 named Gold, Gems and Oil (the screenshots' rewards).
    static void nameItems() {
        library::DataTables::instance().itemByData = [](int type, int item, int count) {
            const char* names[] = {"", "", "", "Gold", "Gems", "", "", "", "", "", "", "", "", "", "Oil"};
            const char* icons[] = {"", "", "", "gold", "gem", "", "", "", "", "", "", "", "", "", "oil"};
            return library::DataTables::DisplayItem{type, item, count, type < 15 ? names[type] : "",
                                                    type < 15 ? icons[type] : "", 0};
        };
    }
    // One switch row: id, start, end (converted time), para.
    struct SwitchRow {
        int id;
        long long start, end;
        std::string para;
        bool enable = true;
    };
    void switches(const std::vector<SwitchRow>& rows) {
        msg::DseFuncSwich m;
        for (const auto& r : rows) {
            m.add_index(r.id);
            m.add_enable(r.enable);
            m.add_start_time(static_cast<int>(r.start));
            m.add_end_time(static_cast<int>(r.end));
            m.add_day("-1");
            m.add_channel("-1");
            m.add_nid("-1");
            m.add_plat("-1");
            m.add_para(r.para);
        }
        ModelManager::instance().updateOnline(&m);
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
            addActivityRewardModules(set);
            addEventCatalogueModules(set);
            addEventRechargeModules(set);
            // The requests' hooks (the recharge gift's asked-for mark) as the client binds them.
            bindSenderHooks(SocketSender::instance());
        };
        return o;
    }
};

}  // namespace kh::test
