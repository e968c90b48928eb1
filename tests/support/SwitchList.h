#pragma once
// The old-style switch list as the login burst carries it, for tests that set
// which events run: one row a switch, on every day, channel, server and
// platform; and a switch model that follows the lists, for a test that has
// no feature registering one.

#include <memory>
#include <string>

#include "app/shell/managers/ModelManager.h"
#include "login.pb.h"

namespace kh::test {

// Appends the row of switch `id`, open from `start` to `end` (as sent), with its parameter text.
inline void addSwitchRow(msg::DseFuncSwich& list, int id, long long start = 0, long long end = 2147483647,
                         const std::string& para = "", bool enable = true) {
    list.add_index(id);
    list.add_enable(enable);
    list.add_start_time(static_cast<int>(start));
    list.add_end_time(static_cast<int>(end));
    list.add_day("-1");
    list.add_channel("-1");
    list.add_nid("-1");
    list.add_plat("-1");
    list.add_para(para);
}

// A switch model that is on while the lists say so.
struct FollowingSwitch : SwitchModel {
    bool on = false;
    bool isOnline() const override { return on; }
    void online(bool v) override { on = v; }
    void offline(bool v) override { on = v; }
};

// Registers a following switch for `id` unless a model is registered for it.
inline void followSwitch(int id) {
    auto& mm = ModelManager::instance();
    if (!mm.getModelByID(id)) mm.registerModel(id, std::make_shared<FollowingSwitch>());
}

}  // namespace kh::test
