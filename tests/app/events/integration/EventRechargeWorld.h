#pragma once
// The world of the recharge-area event tests: the area worlds' shared boot
// with the switch lists, the can-use flags, the activity framework's models
// and welfare modules (whose reply families hand these events their replies) and this
// area's events added by their production adders.

#include <memory>
#include <string>
#include <vector>

#include "EnglishText.h"
#include "SwitchAreaWorld.h"
#include "app/client/ModuleOrder.h"
#include "app/client/ReplyFamilies.h"
#include "app/activities/ActivityModules.h"
#include "app/base/SenderHooks.h"
#include "app/events/EventModules.h"
#include "app/tables/TableEngine.h"

namespace kh::test {

class EventRechargeWorld : public SwitchAreaWorld {
public:
    explicit EventRechargeWorld(std::unique_ptr<engine::Backend> backend = std::make_unique<engine::HeadlessBackend>())
        : SwitchAreaWorld(std::move(backend), areaOptions(CanUse::Yes, replyFamilies(), [](ModuleSet& set) {
                              addActivityModelModules(set);
                              addActivityRewardModules(set);
                              addEventModules(set);  // every area, as the client adds them
                              // The requests' hooks (the recharge gift's asked-for mark) as the client binds them.
                              addSenderHooks(set);
                          })) {}

    // Rewards named and drawn as the client wires its reward lists, the
    // amounts these events grant (gold, gems, oil) in the shipped English.
    void nameItems() {
        library::DataTables::instance().itemByData = rewardItem;
        for (int type : {3, 4, 14}) {
            const std::string key = "panel_bag_ten_resource_" + std::to_string(type);
            text(key, english(key));
        }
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
        for (const auto& r : rows) addSwitchRow(m, r.id, r.start, r.end, r.para, r.enable);
        ModelManager::instance().updateOnline(&m);
    }
};

}  // namespace kh::test
