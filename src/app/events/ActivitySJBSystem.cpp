/*
 * Sends each guessing operation as one message and keeps the last reply whole, with its matches
 * also copied into slots counted from 1.
 */
#include "app/events/ActivitySJBSystem.h"
#include "app/base/SceneKit.h"

#include "app/events/GuildEventKit.h"
#include "app/events/screens/GuildEventScreens.h"
#include "app/requests/SocketSender.h"

namespace kh {

void ActivitySJBSystem::requestInfo() { send(0); }

void ActivitySJBSystem::send(int opcode, std::optional<int> param, std::optional<int> num) {
    scenekit::send([&](SocketSender& s) { s.DceWorldCup(opcode, param, num); });
}

bool ActivitySJBSystem::OpenPanel() const { return WorldCupPanel::isOpen(); }

void ActivitySJBSystem::OpenPanelFunc() {
    if (!OpenPanel()) WorldCupPanel::new_();
}

void ActivitySJBSystem::SetPkgData(const msg::DseWorldCup& pkg) {
    all_data.keep(pkg);
    const auto& games = pkg.world_cup_data().guessing_data();
    // With two matches in the reply, slots 3 and 4 are emptied, so nothing of an earlier reply
    // lingers; slot 0 is never filled.
    for (int i = 1; i <= kMatches; ++i)
        matchData[static_cast<std::size_t>(i)] =
            i <= games.size() ? std::optional<msg::GuessingData>(games.Get(i - 1)) : std::nullopt;
}

}  // namespace kh
