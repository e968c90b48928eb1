#pragma once
// The fakes of the contracts a test world leaves out, and the split of a case
// table's expected calls: a table lists the calls of the fakes, named by the
// contract ("Tutorial.isRun", "Home.init", "Login.RoleRegister",
// "Fleet.unlock", "Services.UpdateLable").

#include <string>
#include <vector>

#include "ActivitiesFake.h"
#include "CampaignFake.h"
#include "EventsFake.h"
#include "FleetFake.h"
#include "HomeFake.h"
#include "LoginFake.h"
#include "ModelNeedsFakes.h"
#include "ServicesFake.h"
#include "TutorialFake.h"

namespace kh::test {

// Binds the fakes of the contracts in a set that has none of them yet.
void bindContractFakes(ModuleSet& set);

struct ExpectedCalls {
    std::vector<std::string> tutorial, home, fleet, login, campaign, services, events, activities;
    std::vector<std::string> models;  // what the models asked of the features ("ModelNeeds.Home.UpdateVip")
};

// The expected calls by the fake that takes them (a call no fake takes fails the test).
ExpectedCalls splitExpected(const std::vector<std::string>& expected);

}  // namespace kh::test
