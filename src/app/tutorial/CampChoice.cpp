/*
 * Runs the role setup as a chain of early returns: camp 0 sends a request, a missing head opens a
 * screen, and only a player with both reaches the demo step and the reports. Requests go out
 * through scenekit::send, screens and reports through places::open.
 */
#include "app/tutorial/CampChoice.h"

#include "app/base/SceneKit.h"
#include "app/base/TutorialManager.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/models/PlayerOptData.h"
#include "platform/Places.h"
#include "app/ports/home/ChoosePerson.h"
#include "app/ports/login/RoleCompleteReport.h"
#include "app/shell/core/Channels.h"
#include "app/ports/tutorial/DEMO_STEP.h"
#include "app/requests/SocketSender.h"
#include "app/shell/core/Channels.h"
#include "app/shell/managers/EventManager.h"
#include "app/tutorial/DemoSystem.h"

namespace kh {

void ChooseSystem::ChoosePanelOpen() {
    auto& player = PlayerOptData::instance();
    if (player.getCamp() == 0) {
        // The reply (DseGetWeakCamp) goes on with the portrait screen.
        scenekit::loadingFrame(1);
        getWeakCamp();
        return;
    }
    if (!player.hasHead()) {
        places::open(ports::ChoosePerson{player.getCamp()});
        return;
    }
    auto& tutorial = TutorialManager::instance();
    // Level 1 can only switch the flag on. A commander of level 5 whose flag is already true still
    // gets DEMO_FIRST below.
    if (player.getLevel() == 1) tutorial.first = true;
    if (tutorial.first) dispatchGameEvent(EventDefines::DEMO_STEP{DemoSystem::DEMO_FIRST});
    // Runs whether or not the demo goes on, since a complete role is the only condition.
    roleReports();
}

void ChooseSystem::getWeakCamp() {
    scenekit::send([](SocketSender& s) { s.getWeakCamp(); });
}

void ChooseSystem::ChoosePersonPanel(int camp) { places::open(ports::ChoosePerson{camp}); }

void ChooseSystem::setRole(const std::string& name, int head, int camp, bool randomflag) {
    scenekit::send([&](SocketSender& s) { s.setRole(name, head, camp, randomflag); });
}

// The channel SDKs report a new role each time the role is found complete.
void ChooseSystem::roleReports() { places::open(ports::RoleCompleteReport{}); }

}  // namespace kh
