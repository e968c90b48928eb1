/*
 * Forwards the kit's calls to whoever can answer them and holds no state of its own. It uses three
 * routes: a lookup of the transport, the scene layer or the environment, each tested before use; a
 * direct call on a port's contract where an answer is needed; and places::open with a request
 * value where something is only to be opened. The kit thus needs no knowledge of the features
 * behind it.
 */
#include "app/base/BaseKitNeeds.h"

#include "app/base/AppEnvironment.h"
#include "app/base/SceneSystem.h"
#include "app/connection/Transport.h"
#include "app/ports/campaign/ScoutedFleet.h"
#include "app/ports/login/CommentReward.h"
#include "app/ports/login/SupportReport.h"
#include "app/ports/services/GameShare.h"
#include "app/ports/services/ShipDetail.h"
#include "app/ports/activities/ActivityWelfare.h"
#include "platform/Places.h"
#include "app/ports/Home.h"
#include "app/ports/Login.h"
#include "engine/Engine.h"
#include "engine/TouchDispatcher.h"

namespace kh {

void BaseKitNeeds::resetAskTryConnect() {
    if (auto* transport = Transport::find()) transport->resetAskTryConnect();
}

// The scene layer's lock under the kit's own owner name; before the scene
// layer is there (the start-up's alerts), the engine's touch dispatch itself.
void BaseKitNeeds::setAllTouchEnable(bool enable) {
    if (auto* scenes = SceneSystem::find()) scenes->setAllTouchEnable(enable, "GlobalSystem");
    else if (engine::Engine* e = engine::Engine::currentOrNull()) e->touch().setEnabled(enable);
}

std::string BaseKitNeeds::deviceName() { return ports::Login::get().GetModel(); }
std::string BaseKitNeeds::uniqueCode() { return ports::Login::get().getUniqueCode(); }

// Fire and forget: the callback ignores both the status and the reply, so a failed post goes
// unnoticed. Without an environment, or with no post function set in it, the beacon is dropped.
void BaseKitNeeds::postBeacon(const std::string& url) {
    auto* env = AppEnvironment::find();
    if (env && env->post) env->post(url, [](int, const std::string&) {});
}

void BaseKitNeeds::customerSupportReport() { places::open(ports::SupportReport{}); }
void BaseKitNeeds::scoutPlayer(const std::string& uid, int level) { places::open(ports::ScoutedFleet{.uid = uid, .level = level}); }
std::optional<DropRecord> BaseKitNeeds::unnamedDrop(int id, int type) { return ports::ActivityWelfare::get().unnamedDrop(id, type); }
void BaseKitNeeds::openShipDetail(int shipId) { places::open(ports::ShipDetail{shipId}); }
void BaseKitNeeds::requestCommentReward() { places::open(ports::CommentReward{}); }

void BaseKitNeeds::shareGame() { places::open(ports::GameShare{}); }
bool BaseKitNeeds::scenePictureAllowed() { return ports::Home::get().scenePictureAllowed(); }

}  // namespace kh
