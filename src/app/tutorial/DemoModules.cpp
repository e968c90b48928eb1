#include "app/tutorial/DemoModules.h"

#include "app/base/replies/ReplyPorts.h"
#include "app/tables/TableEngine.h"
#include "app/ports/Battle.h"
#include "app/ports/Home.h"
#include "app/ports/Tutorial.h"
#include "app/tutorial/CampChoice.h"
#include "app/tutorial/DemoSystem.h"

namespace kh {

namespace {

template <class Fn>
auto onDemo(Fn fn) {
    return [fn](auto... args) {
        if (auto* d = DemoSystem::find()) fn(*d, args...);
    };
}

}  // namespace

void addDemoModules(ModuleSet& set) {
    set.add<DemoSystem>();
    set.add<ChooseSystem>();

    auto& d = ports::home().DemoSystem;
    d.RUNNING.bind([] { return DemoSystem::exists() && DemoSystem::instance().RUNNING; });
    d.showGirlWords1.bind(onDemo([](DemoSystem& s) { s.showGirlWords1(); }));
    d.showGirlWords2.bind(onDemo([](DemoSystem& s) { s.showGirlWords2(); }));
    d.showGirlWords3.bind(onDemo([](DemoSystem& s) { s.showGirlWords3(); }));
    d.showVirtualChat.bind(
        onDemo([](DemoSystem& s, int index, std::function<void()> done) { s.showVirtualChat(index, std::move(done)); }));
    d.resetVideoFlags.bind(onDemo([](DemoSystem& s) {
        s.ISREPEAT = false;
        s.isPlayCG = false;
    }));
    replyPorts().ChooseSystem.ChoosePanelOpen.bind([] {
        if (auto* c = ChooseSystem::find()) c->ChoosePanelOpen();
    });
    // Without the tutorial's checkpoints (a set built without them) the
    // first stage starts as a plain campaign battle.
    ports::tutorial().TutorialManager.SetGuideStep15.standIn([](const std::string& stage, int, int) {
        ports::battle().BattleSystem.sendMainBattleStart(static_cast<int>(library::toint(stage)));
    });
}

}  // namespace kh
