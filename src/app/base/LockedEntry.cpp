#include "app/base/LockedEntry.h"

#include <cstdint>
#include <memory>
#include <utility>

#include "app/base/SceneSystem.h"
#include "app/connection/Transport.h"
#include "app/kit/BasePanel.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "engine/CompositeActions.h"
#include "engine/Engine.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Scheduler.h"
#include "platform/Log.h"

namespace kh {

namespace {

// What the client showed and exchanged so far, as counts.
struct Marks {
    std::size_t toasts = 0;
    std::size_t dialogs = 0;
    std::uint64_t panels = 0;
    std::uint64_t sent = 0;
    std::uint64_t handled = 0;
    std::uint64_t drops = 0;
    bool switching = false;
};

Marks marksNow() {
    Marks m;
    if (auto* a = Alerts::find()) {
        m.toasts = a->toastsShown();
        m.dialogs = a->dialogsAsked();
    }
    if (auto* st = PanelStack::find()) m.panels = st->changes;
    if (auto* t = Transport::find()) {
        m.sent = t->messagesSent();
        m.handled = t->messagesHandled();
        m.drops = t->socketsDropped();
    }
    if (auto* s = SceneSystem::find()) m.switching = s->checkSceneIsLock();
    return m;
}

// Something the player sees came between the two marks: a toast, a dialog,
// a screen opened or closed, a scene switch begun.
bool showedSomething(const Marks& from, const Marks& now) {
    return now.toasts != from.toasts || now.dialogs != from.dialogs || now.panels != from.panels ||
           (now.switching && !from.switching);
}

struct UnderWay {
    std::string owner;
    std::weak_ptr<engine::Node> host;
    Marks at;  // after the entry returned, then after each answer that asked for more
    bool ran = false;
    bool done = false;
    double waited = 0;
    engine::Scheduler::Handle watch = 0;
};

void release(UnderWay& u) {
    if (u.done) return;
    u.done = true;
    if (auto* e = engine::Engine::currentOrNull(); e && u.watch != 0) e->scheduler().unschedule(u.watch);
    if (auto* s = SceneSystem::find()) s->setAllTouchEnable(true, u.owner);
}

void runNow(const std::shared_ptr<UnderWay>& u, const std::function<void()>& entry) {
    if (u->done) return;
    u->ran = true;
    const Marks before = marksNow();
    try {
        entry();
    } catch (...) {
        release(*u);
        throw;
    }
    const Marks after = marksNow();
    if (showedSomething(before, after) || after.sent == before.sent || after.drops != before.drops) {
        release(*u);
        return;
    }
    u->at = after;
}

void watch(UnderWay& u, float dt) {
    if (u.done) return;
    u.waited += dt;
    if (!u.ran) {
        auto host = u.host.lock();
        if (!host || !host->isRunning()) {
            platform::logInfo("LockedEntry: the screen of \"" + u.owner + "\" went away before its entry ran");
            return release(u);
        }
    } else {
        const Marks now = marksNow();
        if (showedSomething(u.at, now) || now.drops != u.at.drops) return release(u);
        if (now.handled != u.at.handled) {
            // An answer that asked for more, or one after which the loading
            // frame the entry raised is still up, waits for the next answer.
            const bool framed = LoadingFrame::find() != nullptr && LoadingFrame::instance().waiting();
            if (now.sent == u.at.sent && !framed) return release(u);
            u.at = now;
        }
    }
    if (u.waited >= kEntryGiveUp) {
        platform::logWarning("LockedEntry: the entry of \"" + u.owner + "\" took no effect in time; touches are free again");
        // Its requests went out and nothing at all came back: the player is
        // told, unless a loading frame is up, which tells when it gives up.
        const bool framed = LoadingFrame::find() != nullptr && LoadingFrame::instance().waiting();
        if (u.ran && marksNow().handled == u.at.handled && !framed)
            if (auto* alerts = Alerts::find(); alerts != nullptr && Config_LocaleText::find() != nullptr)
                alerts->Wind_Words(Config_LocaleText::instance().lang("loading_frame_timeout"));
        release(u);
    }
}

}  // namespace

bool runLockedEntry(engine::Node& host, const std::string& owner, std::function<void()> entry) {
    auto* scenes = SceneSystem::find();
    if (scenes && scenes->lockOwners().contains(owner)) return false;
    auto u = std::make_shared<UnderWay>();
    u->owner = owner;
    u->host = host.shared_from_this();
    if (scenes) scenes->setAllTouchEnable(false, owner);
    if (auto* e = engine::Engine::currentOrNull())
        u->watch = e->scheduler().schedule([u](float dt) { watch(*u, dt); }, 0);
    using namespace engine;
    host.runAction(Sequence::create({DelayTime::create(0), CallFunc::create([u, entry = std::move(entry)] {
                                         runNow(u, entry);
                                     })}));
    return true;
}

}  // namespace kh
