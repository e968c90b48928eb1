/*
 * Turns each DEMO_STEP event into the action of that step, with init and clearSystem opening and
 * closing the subscription. Steps mostly follow one another by new events rather than direct
 * calls. A video hands control back through movieCallBack, which chooses what follows from
 * ISREPEAT and isPlayCG.
 */
#include "app/tutorial/DemoSystem.h"

#include <utility>

#include "app/base/AppEnvironment.h"
#include "app/base/AppNeeds.h"
#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/ports/battle/DemoFight.h"
#include "app/ports/campaign/CampaignOnMap.h"
#include "app/ports/campaign/FightAgainStage.h"
#include "app/ports/home/MainTicksStart.h"
#include "app/ports/tutorial/DEMO_STEP.h"
#include "platform/Places.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/tutorial/CampChoice.h"
#include "app/tutorial/TutorialContract.h"
#include "app/tutorial/TutorialMarks.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/NativeBridge.h"

namespace kh {

namespace {

void demoDispatch(int step) {
    dispatchGameEvent(EventDefines::DEMO_STEP{step});
}

}  // namespace

void DemoSystem::init() {
    // A repeated init keeps the existing subscription, so a step is not handled twice, but looks
    // the opening video up again.
    if (!listener_)
        listen<EventDefines::DEMO_STEP>(listener_, [this](const EventDefines::DEMO_STEP& e) { onStep(e.step); });
    CG_EXIST = platform::Files::instance().fullPathFor(kVideo).has_value();
}

void DemoSystem::clearSystem() {
    // RUNNING is cleared before the port opens, so a second call does not reset the fight-again
    // stage again.
    if (std::exchange(RUNNING, false)) places::open(ports::FightAgainStage{0});
    // Only the demo's own listener: whoever else listens to the steps keeps listening.
    listener_.reset();
}

// Only the key reaches WebMark; the second text of the callers is ignored.
void DemoSystem::mark(const char* key, const char*) {
    TutorialMarks::instance().WebMark(key);
}

void DemoSystem::onStep(int step) {
    switch (step) {
        case DEMO_CG:
            // A video that starts leaves the startup to its end callback, by way of CHECK_VERSION
            // when isPlayCG is set. Without a player this step loads it directly, as it does not
            // call movieCallBack itself.
            if (!playVideo(kVideo) && !ISREPEAT) AppNeeds::get().loadStartup();
            break;
        case CHECK_VERSION:
            // With the delay, movieCallBack has already cleared isPlayCG when the startup loads.
            AppEnvironment::instance().after(0.1, [] {
                AppNeeds::get().loadStartup();
            });
            break;
        case DEMO_VIDEO:
            mark("DemoSystem01", "0kaichangdonghua");
            LoadingFrame::instance().LoadingFrame_Hide();
            // Without a native player the video counts as skipped.
            if (!playVideo(kTitleVideo)) movieCallBack("1");
            break;
        case DEMO_VIRTUAL:
            mark("DemoSystem02", "0guanshangdazhan");
            startVirtual();
            break;
        case DEMO_WORDS:
            mark("DemoSystem03", "0guochangjvqing");
            showWords();
            break;
        case DEMO_SELECT:
            mark("DemoSystem04", "0xuanzezhenying");
            ChooseSystem::instance().ChoosePanelOpen();
            break;
        case DEMO_FIRST:
            mark("DemoSystem06", "0diyichangzhandou");
            startFirstStage();
            break;
        default: break;
    }
}

// True means that the native side accepted the call, not that the video has ended.
bool DemoSystem::playVideo(const std::string& file) {
    auto& bridge = platform::NativeBridge::instance();
    const std::string skip = scenekit::text("btn_skip");
    // The native side calls back once per video, on the main thread (after
    // a restart, with no demo left to tell).
    auto ended = [](const std::string& type) {
        if (auto* demo = DemoSystem::find()) demo->movieCallBack(type);
    };
    const TargetPlatform platform = AppEnvironment::targetPlatform();
    platform::BridgeResult r;
    if (platform == TargetPlatform::IPhone || platform == TargetPlatform::IPad) {
        r = bridge.callIos("IOSPlayVideo", "playVideo4iOS", platform::Json{{"url", file}, {"skip", skip}}, ended);
    } else if (platform == TargetPlatform::Android) {
        // Android takes the arguments by position: file, then skip label, matching the two String
        // parameters of the signature. iOS gets the same values by name, so only here does the
        // order matter.
        r = bridge.callAndroid(kAndroidPlayer, "playVideo4Android", platform::Json::array({file, skip}),
                               "(Ljava/lang/String;Ljava/lang/String;)V", ended);
    } else {
        return false;
    }
    if (!r.ok) platform::logInfo("DemoSystem: no native video player (" + r.error + ")");
    return r.ok;
}

// The type changes only the log line. ISREPEAT is tested first: a replay uses up the flag and
// dispatches nothing, even with isPlayCG set. Otherwise isPlayCG leads to CHECK_VERSION, and
// neither flag to DEMO_VIRTUAL.
void DemoSystem::movieCallBack(const std::string& type) {
    platform::logInfo(std::string("DemoSystem: the video ") + (type == "0" ? "ended" : "was skipped"));
    if (ISREPEAT) {
        ISREPEAT = false;
    } else if (isPlayCG) {
        demoDispatch(CHECK_VERSION);
        isPlayCG = false;
    } else {
        demoDispatch(DEMO_VIRTUAL);
    }
}

void DemoSystem::startVirtual() {
    // The reply fuzzer runs the demo without the scene system.
    if (auto* scenes = SceneSystem::find()) scenes->clearScene();
    auto go = [] {
        places::open(ports::MainTicksStart{});
        places::open(ports::DemoFight{});
    };
    AppEnvironment::instance().after(0.1, go);
}

void DemoSystem::startFirstStage() {
    // Pairs with clearSystem, which puts the fight-again stage back to 0 only while this is true.
    RUNNING = true;
    places::open(ports::CampaignOnMap{kFirstCampaign});
    // The stage battle's fight-again goes on from the demo's own stage.
    places::open(ports::FightAgainStage{kAgainStage});
    startTutorialStage(kFirstStage, kFirstStageType, 0);
}

}  // namespace kh
