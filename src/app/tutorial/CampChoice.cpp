#include "app/tutorial/CampChoice.h"

#include "app/base/AppEnvironment.h"
#include "app/base/SceneKit.h"
#include "app/base/TutorialManager.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/shell/core/Channels.h"
#include "app/requests/SocketSender.h"
#include "app/shell/events/EventDefines.h"
#include "app/shell/managers/EventManager.h"
#include "app/models/PlayerOptData.h"
#include "app/tutorial/DemoSystem.h"

namespace kh {

void ChooseSystem::ChoosePanelOpen() {
    if (!PlayerOptData::exists()) return;
    auto& player = PlayerOptData::instance();
    if (player.getCamp() == 0) {
        // The reply (DseGetWeakCamp) goes on with the portrait screen.
        scenekit::loadingFrame(1);
        getWeakCamp();
        return;
    }
    if (!player.hasHead()) {
        replyPorts().ChoosePersonPanel.new_(player.getCamp());
        return;
    }
    if (TutorialManager::exists()) {
        auto& tutorial = TutorialManager::instance();
        if (player.getLevel() == 1) tutorial.first = true;
        if (tutorial.first && EventManager::exists())
            dispatchGameEvent(EventDefines::DEMO_STEP{DemoSystem::DEMO_FIRST});
    }
    roleReports();
}

void ChooseSystem::getWeakCamp() {
    scenekit::send("getWeakCamp", [](SocketSender& s) { s.getWeakCamp(); });
}

void ChooseSystem::ChoosePersonPanel(int camp) { replyPorts().ChoosePersonPanel.new_(camp); }

void ChooseSystem::setRole(const std::string& name, int head, int camp, bool randomflag) {
    scenekit::send("setRole", [&](SocketSender& s) { s.setRole(name, head, camp, randomflag); });
}

// The channel SDKs' reports of a new role, sent each time the role is found complete.
void ChooseSystem::roleReports() {
    using namespace Channels;
    auto& p = replyPorts();
    const TargetPlatform platform = p.Build.platform ? p.Build.platform() : AppEnvironment::targetPlatform();
    const int ch = p.Build.LOGIN_CHANNEL ? p.Build.LOGIN_CHANNEL() : 0;
    if (isIosPlatform(platform)) {
        if (ch != NEW_USA_IOS_SERVER && ch != NEW_USA_IOS_SERVER_FB) p.PlatformUSAIOS.RoleRegister();
    } else if (platform == TargetPlatform::Android) {
        if (ch != QN_USA_ANDROID_SERVER && ch != QN_USA_AMAZON_ANDROID_SERVER && ch != NEW_USA_ANDROID_SERVER &&
            ch != NEW_USA_ANDROID_SERVER_FB && ch != DRUV_LOCAL_SERVER) {
            p.PlatformBrightloom.RoleRegister();
            p.PlatformFaceBook.LogRegisterRole();
        }
    }
}

}  // namespace kh
