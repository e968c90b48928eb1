#pragma once
// The services' side of ports::Services: each operation calls the services'
// own controller or screen. A call while that controller is not in the set
// (a teardown, a world without its area) does nothing and answers zero.

#include "app/ports/Services.h"
#include "platform/ModuleSet.h"

namespace kh {

class ServicesContract final : public Module<ServicesContract>, public ports::Services {
public:
    ports::AlarmSettings getAlarmSettings() override;
    std::string proposeRoleName(int portrait) override;
    long long getItemCount(long long id) override;
    int getGetFriendsNum() override;
    int drawnum() override;
    std::string getMenuText() override;
    void fill(msg::DseGuildTransformation& out) override;
};

}  // namespace kh
