#pragma once
// The fakes a feature world binds for the features it leaves out, bound here
// so that the world names them only by pointer: a test that never reads a
// fake does not include its header, nor the contract the fake stands in for.
// A test that reads one includes its header (HomeFake.h, TutorialFake.h, ...).

namespace kh {
class ModuleSet;
}  // namespace kh

namespace kh::test {

class CampaignFake;
class EventsFake;
class FleetFake;
class HomeFake;
class LoginFake;
class TutorialFake;

struct WorldFakes {
    TutorialFake* tutorial = nullptr;
    HomeFake* home = nullptr;
    LoginFake* login = nullptr;
    CampaignFake* campaign = nullptr;
    EventsFake* events = nullptr;
};

// Binds the tutorial, home port, login, battle, campaign, services, activities
// and events fakes, in that order (a feature the world adds itself binds over
// its fake).
WorldFakes bindWorldFakes(ModuleSet& set);
// Binds the fleet's fake.
FleetFake& bindFleetFake(ModuleSet& set);
// Forgets what the events fake heard.
void clearHeard(EventsFake& events);

}  // namespace kh::test
