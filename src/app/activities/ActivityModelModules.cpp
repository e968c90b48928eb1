#include "app/activities/ActivityFlags.h"
#include "app/activities/ActivityModules.h"
#include "app/activities/ActivityRedDots.h"
#include "app/activities/ActivitySystem.h"
#include "app/base/CanUseSystem.h"
#include "app/base/YYActivitySystem.h"
#include "app/base/replies/ReplyPorts.h"
#include "app/shell/managers/ModelManager.h"
#include "app/ports/Activities.h"
#include "app/ports/Events.h"
#include "app/ports/Home.h"
#include "arena.pb.h"
#include "login.pb.h"

namespace kh {

namespace {

void bindActivityModelPorts() {
    auto& r = replyPorts();
    r.YYActivitySystem.setTipList.bind([](const msg::FuncActiveTips& tips) {
        if (auto* d = ActivityRedDots::find()) d->setTipList(tips);
    });
    r.YYActivitySystem.XSPQlag.bind([](bool v) {
        if (auto* d = ActivityRedDots::find()) d->XSPQlag(v);
    });
    // The tips handler passes its second argument as a known false.
    r.YYActivitySystem.JXTZlag.bind([](bool flag, bool isXG) {
        if (auto* d = ActivityRedDots::find()) d->JXTZlag(flag, isXG);
    });
    r.YYActivitySystem.setAnuualDoubleFlag.bind([] {
        if (auto* d = ActivityRedDots::find()) d->setAnuualDoubleFlag();
    });
    // The server-open time arrives raw; the day gates of other features read
    // its shifted form from the reply ports.
    r.ActivitySystem.setStartTime.bind([](long long raw) {
        auto* clock = ActivitySystem::find();
        if (clock == nullptr) return;
        clock->setStartTime(raw);
        replyPorts().ActivitySystem.serverStartTime = clock->getServerStartTime();
    });

    auto& h = ports::home().YYActivitySystem;
    h.getSopzkIsOpenFlag.bind([] { return ActivityFlags::find() != nullptr && ActivityFlags::find()->isOpen(35); });

    auto& a = ports::activities();
    a.ActivitySystem.getStartTime.bind([] { return ActivitySystem::find() != nullptr && ActivitySystem::find()->getStartFlag(); });
    a.ActivitySystemFlags.getLimitWarFlag.bind(
        [] { return ActivitySystem::find() != nullptr && ActivitySystem::find()->getLimitWarFlag(); });
    // The burst's switch lists replace the previous login's wholly: a list
    // names only what it opens, so a kept one re-applied before the new one
    // arrives would leave its activities open for good.
    a.YYActivitySystem.resetForLogin.bind([] {
        if (auto* m = ModelManager::find()) m->forgetLists();
        if (auto* f = ActivityFlags::find()) f->resetForLogin();
        if (auto* d = ActivityRedDots::find()) d->resetForLogin();
    });
    a.YYActivitySystem.getTTXFIsOpenFlag.bind([] { return ActivityFlags::find() != nullptr && ActivityFlags::find()->isOpen(61); });
    a.YYActivitySystem.getGuildBattleIsOpenFlag.bind(
        [] { return ActivityFlags::find() != nullptr && ActivityFlags::find()->isOpen(36); });
    a.YYActivitySystem.getActivityDateString.bind([](int id) -> std::optional<std::string> {
        const auto rec = ModelManager::exists() ? ModelManager::instance().getModelDataByID(id) : std::nullopt;
        if (!rec) return std::nullopt;
        return getActivityDateString(*rec, activityclock::now().zone);
    });
    a.YYActivitySystem.TTXFFlag.bind([](bool v) {
        if (auto* d = ActivityRedDots::find()) d->TTXFFlag(v);
    });
    a.YYActivityGoodsDots.JZZBFlag.bind([](bool v) {
        if (auto* d = ActivityRedDots::find()) d->JZZBFlag(v);
    });
    a.YYActivityGoodsDots.RiraruJZZBFlag.bind([](bool v) {
        if (auto* d = ActivityRedDots::find()) d->RiraruJZZBFlag(v);
    });

    // The spending rank's list (rank-list type 4) is kept, and opens its screen when asked for.
    ports::events().RankList.YYActivitySystem.bind([](const msg::DseRankList& pkg) {
        auto* f = ActivityFlags::find();
        if (f == nullptr) return;
        f->setTHRankData(pkg.data());
        f->openYYActivityMoneyRankPanel();
    });

    if (auto* flags = CanUseSystem::find()) {
        flags->lookups.xiaofeifanliOpen = [] { return ActivityFlags::find() != nullptr && ActivityFlags::find()->isOpen(12); };
        flags->lookups.OldApkFlag = [](bool v) {
            if (auto* d = ActivityRedDots::find()) d->OldApkFlag(v);
        };
    }
}

}  // namespace

// Activity models, switches, open flags, countdowns, the server-open clock, red dots.
void addActivityModelModules(ModuleSet& set) {
    set.add<ActivitySystem>();
    auto& flags = set.add<ActivityFlags>();
    flags.holdsSuperSupplyPack = [] { return ports::Events::exists() && ports::events().CJBJSystem.holdsPack(); };
    set.add<ActivityRedDots>();
    // The start-up's init registers the models and lights the two military-goods dots.
    set.add<YYActivitySystem>().onInit.bind([] {
        if (auto* f = ActivityFlags::find()) f->registerModels();
        if (auto* d = ActivityRedDots::find()) d->resetForLogin();
    });
    bindActivityModelPorts();
    addActivityTickRows(ActivityArea::Models);
}

}  // namespace kh
