#include "ContractFakes.h"

#include <gtest/gtest.h>

#include "app/ports/Services.h"

namespace kh::test {

void bindContractFakes(ModuleSet& set) {
    if (TutorialFake::find() == nullptr) TutorialFake::bindIn(set);
    if (HomeFake::find() == nullptr) HomeFake::bindIn(set);
    // The second test covers a world that bound the real contract: find() only looks for the fake,
    // which must not be bound over it.
    if (EventsFake::find() == nullptr && !EventsFake::ownerBound()) EventsFake::bindIn(set);
    if (LoginFake::find() == nullptr) LoginFake::bindIn(set);
    if (ServicesFake::find() == nullptr && !ports::Services::bound()) ServicesFake::bindIn(set);
    if (ActivitiesFake::find() == nullptr && !ActivitiesFake::ownerBound()) ActivitiesFake::bindIn(set);
    bindModelNeedsFakes(set);
}

ExpectedCalls splitExpected(const std::vector<std::string>& expected) {
    ExpectedCalls out;
    for (const auto& c : expected) {
        // Matches at position 0 only, so "ModelNeeds.Home.UpdateVip" goes to models despite the
        // "Home." inside. Calls keep their prefix and relative order.
        if (c.rfind(TutorialFake::kPrefix, 0) == 0) out.tutorial.push_back(c);
        else if (c.rfind(HomeFake::kPrefix, 0) == 0) out.home.push_back(c);
        else if (c.rfind(CampaignFake::kPrefix, 0) == 0) out.campaign.push_back(c);
        else if (c.rfind(FleetFake::kPrefix, 0) == 0) out.fleet.push_back(c);
        else if (c.rfind(LoginFake::kPrefix, 0) == 0) out.login.push_back(c);
        else if (c.rfind(ServicesFake::kPrefix, 0) == 0) out.services.push_back(c);
        else if (c.rfind(EventsFake::kPrefix, 0) == 0) out.events.push_back(c);
        else if (c.rfind(ActivitiesFake::kPrefix, 0) == 0) out.activities.push_back(c);
        else if (c.rfind("ModelNeeds.", 0) == 0) out.models.push_back(c);
        else ADD_FAILURE() << c << ": no fake of the world takes this call";
    }
    return out;
}

}  // namespace kh::test
