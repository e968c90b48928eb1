#include "app/tutorial/TutorialSystem.h"

#include <set>
#include <utility>

#include "app/tutorial/TutorialMarks.h"

#include "app/base/SceneKit.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/Config.h"
#include "app/models/PlayerOptData.h"
#include "app/ports/login/TutorialFinishReport.h"
#include "platform/Places.h"
#include "app/kit/BasePanel.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/GuiManager.h"
#include "app/tutorial/TutorialCheckpoints.h"
#include "app/tutorial/TutorialOverlay.h"
#include "app/tutorial/TutorialSteps.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/TouchDispatcher.h"
#include "platform/Log.h"

namespace kh {

namespace tutorial_system {

constexpr int kFinishedIdle = 82;  // the main sequence rests here between its blocks

// The two atlases of the overlay's images.
void addTutorialResources() {
    const Config* c = Config::find();
    const std::string res = c ? c->RES_PATH : "normal/";
    GuiManager::addResource({res + "tutorial/tutorial", scenekit::uiPath() + "panel_tutorial/panel_tutorial"});
}

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace tutorial_system

TutorialSystem::TutorialSystem() = default;

TutorialSystem::~TutorialSystem() = default;

// ---- resume and dispatch ----

void TutorialSystem::init() {
    auto& m = state();
    const PlayerOptData* player = PlayerOptData::find();
    const int level = player ? player->getLevel() : 0;
    const int stored = player ? player->getGuidestep() : 0;
    if (level >= 1 && level <= 3) {
        m.pause = false;
        m.first = false;
    }
    if (stored == TutorialManager::TutorialSteps) {
        m.model = false;
    } else if (!m.pause) {
        if (stored == 0) {
            m.step = 15;
        } else if (stored == 65 || stored == 66) {
            m.step = 71;
            TutorialCheckpoints::instance().sendGuideStep(71);
        } else {
            m.step = stored;
        }
    }
    if (m.model || m.branch_type != 0) RunStep();
}

void TutorialSystem::arenaShown() {
    auto& m = state();
    if (!isRun() || m.branch_type != 0 || m.pause) return;
    // The hub's arena card was pointed at: on to the fight button.
    if (m.step == 89) {
        RunStep();
        return;
    }
    // Back from the arena's fight the entry to the home port went on to the
    // fleet button, but the arena opens over the port again: its close button
    // comes first, and the arena's closing leads on to the fleet button.
    const PlayerOptData* player = PlayerOptData::find();
    if (m.step == 94 && player && player->getGuidestep() == 93) {
        m.step = 92;
        RunStep();
    }
}

void TutorialSystem::campaignAreaShown() {
    if (!isRun() || shown.empty()) return;
    // The map's own controls follow the campaign buttons and, in the last
    // round, its stage battle. A battle's way back in the main sequence leads
    // home, where the next phase starts; the map drawn again for a second
    // stage list moves nothing.
    static const std::set<std::string> kToTheMap = {"onStep09", "onStep28", "onStep42", "onStep58", "onStep69", "onStep80_2"};
    const std::string& last = shown.back();
    const bool afterLastRoundBattle = last == "onStep80" && shown.size() >= 2 && shown[shown.size() - 2] == "onStep80_3";
    if (kToTheMap.count(last) || afterLastRoundBattle) RunStep();
}

void TutorialSystem::stagesShown() {
    if (!isRun() || shown.empty()) return;
    static const std::set<std::string> kIcons = {"onStep10", "onStep29", "onStep43", "onStep59", "onStep70", "onStep80_14"};
    // On the limited-war road the claimed goal leaves nothing pointed at; the
    // next stage list the player opens shows the stage's fight button.
    const std::string& last = shown.back();
    const bool afterLimitWarGoal = last == "onStep80" && shown.size() >= 2 && shown[shown.size() - 2] == "onStep80_6";
    if (kIcons.count(last) || afterLimitWarGoal) RunStep();
}

void TutorialSystem::limitWarClaimed() {
    // The goal's claim was answered: its highlight goes, and the player is free
    // to take the road to the stage battle.
    if (isRun() && !shown.empty() && shown.back() == "onStep80_6") RunStep();
}

std::string TutorialSystem::mainStepName(int n) {
    using tutorial_system::twoDigits;
    if (n >= 1 && n <= 57) return "onStep" + twoDigits(n);
    if (n == 58) return "onStep57";
    if (n >= 59 && n <= 66) return "onStep" + twoDigits(n - 1);
    if (n == 67) return "onStep66";
    if (n == 68) return "onStep66_1";
    if (n == 69) return "onStep66_2";
    if (n >= 70 && n <= 95) return "onStep" + twoDigits(n - 3);
    if (n >= 96 && n <= 99) return "onStep" + twoDigits(n);
    return {};
}

std::string TutorialSystem::branchStepName(int branch, int position, bool speFlag, bool lvl25Spe) {
    struct Row {
        int level;
        std::vector<int> steps;  // 0 stands for the level-12 finish
    };
    auto range = [](int from, int to) {
        std::vector<int> v;
        for (int i = from; i <= to; ++i) v.push_back(i);
        return v;
    };
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    Row row;
    switch (branch) {
        case 1001: row = {8, range(1, 5)}; break;
        case 1002: row = {9, range(1, 8)}; break;
        case 1003: row = {10, range(1, 19)}; break;
        case 1012: row = {11, range(1, 10)}; break;
        case 1004: row = {12, join(range(1, 6), {0})}; break;
        case 1010: row = {13, range(1, 6)}; break;
        case 1005: row = {14, range(1, 7)}; break;
        case 1007: row = {17, range(1, 7)}; break;
        case 1006: row = {18, speFlag ? std::vector<int>{1, 2, 7, 3, 4, 5, 6} : range(1, 6)}; break;
        case 1011:
            row = {19, speFlag ? join(join({1, 2, 14}, range(3, 7)), {9, 10, 11, 12, 13, 13})
                               : join(range(1, 7), {9, 10, 11, 12, 13, 13})};
            break;
        case 1013: row = {20, speFlag ? std::vector<int>{1, 2, 6, 3, 4, 5, 6} : range(1, 5)}; break;
        case 1009: row = {25, lvl25Spe ? join({1, 2, 8}, range(3, 7)) : range(1, 7)}; break;
        default: return {};
    }
    if (position < 1 || position > static_cast<int>(row.steps.size())) return {};
    const int s = row.steps[position - 1];
    if (s == 0) return "StepFinishLvl" + std::to_string(row.level);
    return "lvl" + std::to_string(row.level) + "_onStep" + tutorial_system::twoDigits(s);
}

void TutorialSystem::reportFinished() { places::open(ports::TutorialFinishReport{}); }

void TutorialSystem::runNamed(const std::string& name) {
    if (name.empty()) return;
    auto it = steps.find(name);
    shown.push_back(name);
    if (it == steps.end()) {
        platform::logInfo("tutorial step without a function: " + name);
        return;
    }
    it->second();
}

void TutorialSystem::RunStep() {
    auto& m = state();
    if (m.model && !m.pause && m.branch_type == 0 && !m.first) {
        tutorial_system::addTutorialResources();
        RemovePanel();
        m.step += 1;
        // A step waiting for its control is tried again, not passed over.
        const std::string name = mainStepName(m.step);
        const std::string waited = std::exchange(waiting_, {});
        retried_ = waited;
        runNamed(name);
        retried_.clear();
    }
    if (m.branch_type != 0 && !m.pause && !m.first) {
        tutorial_system::addTutorialResources();
        RemovePanel();
        runBranch();
    }
}

void TutorialSystem::runBranch() {
    auto& m = state();
    // Bounded by the longest row: each turn moves on one position.
    for (int guard = 0; guard < 32 && m.branch_type != 0; ++guard) {
        m.branch_index += 1;
        const std::string name = branchStepName(m.branch_type, m.branch_index, m.Spe_flag, m.lvl25_spe);
        if (name.empty()) {
            // Past the end of its row: nothing is left to show.
            endBranch();
            return;
        }
        retried_ = std::exchange(waiting_, {});
        runNamed(name);
        retried_.clear();
        if (!emptySteps.count(name)) return;
    }
}

void TutorialSystem::endBranch() {
    RemovePanel();
    auto& m = state();
    m.branch_type = 0;
    m.branch_index = 0;
    m.Spe_flag = false;
    m.lvl25_spe = false;
    waiting_.clear();
    bareTicks_ = 0;
}

void TutorialSystem::waitFor(const std::string& step) {
    auto& m = state();
    if (!retrying(step)) platform::logInfo("tutorial: " + step + " waits for its control");
    // The counter that called the step goes back, so that the next call runs
    // the same step again.
    if (m.branch_type != 0) m.branch_index -= 1;
    else if (step.rfind("onStep80_", 0) == 0) m.Tutorial_middle_pause_step -= 1;
    else m.step -= 1;
    waiting_ = step;
}

bool TutorialSystem::bareHomePort() {
    const auto* scenes = SceneSystem::find();
    if (!scenes || !scenes->currentScene || scenes->currentScene->className() != "BaseScene") return false;
    if (!scenes->lockOwners().empty()) return false;
    return BasePanel::getPanelCount() == 0;
}

void TutorialSystem::controlUsed() { checkUse(shown.size(), 0); }

// Each tenth of a second after the use: the branch moves on once touches are
// free again (a request's wait over, the screen it opened standing), unless
// the control's screen moved it on first; a use that led nowhere is dropped
// after ten seconds.
void TutorialSystem::checkUse(std::size_t shownAt, int frames) {
    auto* e = engine::Engine::currentOrNull();
    if (!e) return;
    e->scheduler().scheduleOnce([shownAt, frames](float) {
        // A one-shot of the scheduler, which may run after a restart's teardown.
        auto* self = TutorialSystem::find();
        if (!self || self->shown.size() != shownAt || self->state().branch_type == 0) return;
        auto* engine = engine::Engine::currentOrNull();
        const bool free = engine && engine->touch().isEnabled() && SceneSystem::find() &&
                          SceneSystem::instance().lockOwners().empty();
        if (free && frames >= 3) {
            self->RunStep();
            return;
        }
        if (frames < 100) self->checkUse(shownAt, frames + 1);
    }, 0.1f);
}

void TutorialSystem::battleStarted() {
    // The fight buttons of the stage panels, the arena and the sub-sequence's stage.
    static const std::set<std::string> kFights = {"onStep11", "onStep30", "onStep44", "onStep60",
                                                  "onStep71", "onStep87", "onStep80_3"};
    if (!isRun() || shown.empty() || !kFights.count(shown.back())) return;
    RunStep();
}

void TutorialSystem::battleOver() {
    // The steps that wait while a campaign battle runs; the result screen's
    // way back follows them.
    static const std::set<std::string> kWaiting = {"onStep12", "onStep13", "onStep31", "onStep32",
                                                   "onStep45", "onStep46", "onStep61", "onStep73"};
    for (int guard = 0; guard < 3 && isRun() && !shown.empty() && kWaiting.count(shown.back()); ++guard) {
        const std::size_t before = shown.size();
        RunStep();
        if (shown.size() == before) return;  // paused: nothing moved
    }
}

bool TutorialSystem::isRun() const {
    const auto& m = state();
    if (m.model && m.step != tutorial_system::kFinishedIdle) return true;
    return m.branch_type != 0 || m.Tutorial_middle_pause_step != 0;
}

void TutorialSystem::setFirst(bool on) { state().first = on; }
void TutorialSystem::setBranch(int code) { state().branch_type = code; }
void TutorialSystem::setSpe_flag(bool on) { state().Spe_flag = on; }
void TutorialSystem::setPauseStep(int value) { state().Tutorial_middle_pause_step = value; }

// ---- the current overlay ----

void TutorialSystem::RemovePanel() {
    if (auto o = overlay_.lock()) {
        if (auto* e = engine::Engine::currentOrNull()) e->touch().removeAllFor(o.get());
        o->removeFromParent();
    }
    overlay_.reset();
}

void TutorialSystem::CleanPanel() { overlay_.reset(); }

TutorialOverlay* TutorialSystem::current() const { return overlay_.lock().get(); }

bool TutorialSystem::attach(const std::shared_ptr<TutorialOverlay>& overlay, Where where) {
    engine::Node* parent = nullptr;
    if (where == Where::TopPanel) {
        parent = BasePanel::topPanelLayout();
    } else if (SceneSystem::instance().currentUI) {
        parent = SceneSystem::instance().currentUI->container.get();
    }
    if (!parent || !overlay) {
        platform::logWarning("tutorial: no place for the overlay of step " + std::to_string(state().step));
        return false;
    }
    overlay_ = overlay;
    // The overlay's own coordinates are the screen's: its origin goes on the
    // screen's lower-left corner (minus half the screen in a centred parent).
    overlay->setPosition(parent->convertToNodeSpace({0, 0}));
    parent->addChild(overlay, 10000);
    return true;
}

// ---- the checkpoint watchdog ----

void TutorialSystem::checkpointSent(int step) {
    auto& m = state();
    m.isSocket = true;
    m.ticks = 0;
    alerted_ = false;
    (void)step;
}

void TutorialSystem::tick() {
    auto& m = state();
    if (m.isSocket) {
        m.ticks += 1;
        if (m.ticks == kAlertAt && !alerted_) {
            // The checkpoint went unanswered: the step's overlay goes, the
            // alert takes the touch, and its OK starts the game again.
            alerted_ = true;
            RemovePanel();
            GlobalSystem::alertOK(scenekit::text("system_alert_loginFail"), [] { GlobalSystem::restart(); });
        }
    }
    if (waiting_.empty() || m.pause || m.first) {
        bareTicks_ = 0;
        return;
    }
    if (m.branch_type == 0) {
        // The main sequence's step is tried again until its control shows.
        bareTicks_ = 0;
        if (m.model) RunStep();
        return;
    }
    // A screen's step that still waits when the player is back on the bare
    // home port: the feature was left, and so is the branch.
    const bool homeStep = TutorialSteps::onHomePort(waiting_);
    bareTicks_ = !homeStep && bareHomePort() ? bareTicks_ + 1 : 0;
    if (bareTicks_ >= kLeftFeature) {
        platform::logInfo("tutorial: the screen of " + waiting_ + " was left; the branch ends");
        endBranch();
        return;
    }
    RunStep();
}

}  // namespace kh
