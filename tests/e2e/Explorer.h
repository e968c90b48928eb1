#pragma once
// A headless player that walks the client: the real client (production
// module order, headless engine, manual clock) against the devserver. From
// the home port it taps, through the engine's touch input, every visible
// control that a touch at its centre reaches, watches what follows (a screen
// opened or closed, a scene switched, a request sent, a toast or a dialog,
// or nothing), goes back (the screen's own close or back control, by its
// name or the close icon it shows) and goes on, in an order drawn from a
// seed it reports, until its step or manual-time budget is spent. A push
// control is touched as a thumb would, at a point drawn from the seed inside
// its box, most often on a picture or caption drawn there (a card's
// picture); a listener of another kind decides where it takes a touch and is
// touched at its centre. A control beyond the edge of what shows it (a card
// past the screen's edge, a row below a list's clipped area) is brought into
// reach by a finger's drag of what holds it, begun where no push control
// takes the touch, before its rows are tapped. A map layer that takes every
// touch itself (a war map) lists the spots a tap acts on
// (scenekit::mapSpots, its ports by their nodes' names): each is tapped like
// a control where a touch there reaches the layer first. The controls a
// world names first are tapped first, in their order on each screen. A war
// left, or whose entry was refused, is followed by a minute at the home port.
//
// What it judges (ExplorerJudge.h names each invariant), each finding with
// its step, screen and control or text:
// - a visible label, toast or dialog whose text a player cannot read;
// - two texts of one screen drawn over each other (no picture between
//   them), a text the window's edge cuts, a text past its screen's frame;
// - a tap on a list's row that the list runs for another row;
// - a screen or scene that comes back by itself within 30 s of the manual
//   clock after it was left (the ticks run, nothing is tapped);
// - a toast or screen that comes a second time by itself while the walk
//   watches (a screen left, a minute at the home port);
// - a request of a war that no touch sent after the war was left or its
//   entry refused;
// - a screen with no control of its own that leaves it, a scene that only
//   code can leave;
// - a loading frame or touch lock that a tap raised and that still holds at
//   the end of its settle time although the tap sent no request;
// - a dead end: over several rounds, under the tutorial's overlay, every
//   control a finger can reach does nothing or comes back to the same place;
// - a wait that outlives its limit, a failure caught by one of the engine's
//   guards (touch, key, action, scheduler);
// - a control the world names first that the walk never had within reach.
// A finding the caller knows (the known list) lets the walk go on, after a
// restart of the client where the player would need one (no way out, a dead
// end, a wait that never ends); any other finding ends the walk.
// It reports every control tapped with what it did, and the screen classes
// it saw open.

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <cstdint>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "../app/client/AppWorld.h"
#include "DrawnBoxes.h"
#include "E2eKit.h"
#include "ExplorerAccount.h"
#include "ExplorerJudge.h"
#include "../devserver/Ledger.h"
#include "TestPaths.h"
#include "common.pb.h"
#include "app/kit/DropNames.h"
#include "app/kit/LayoutLoader.h"
#include "app/base/MapSpots.h"
#include "app/base/SceneSystem.h"
#include "app/connection/IODefines.h"
#include "app/models/ServerClock.h"
#include "../app/client/RunningBattle.h"
#include "app/campaign/ZonghengSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/kit/BasePanel.h"
#include "app/kit/List.h"
#include "app/tutorial/TutorialOverlay.h"
#include "engine/Button.h"
#include "engine/CheckBox.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/HitArea.h"
#include "engine/KeyEvents.h"
#include "engine/Label.h"
#include "engine/Pressable.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/TouchDispatcher.h"
#include "platform/Log.h"

namespace kh::test {

class Explorer {
public:
    struct Options {
        unsigned seed = 1;
        int maxSteps = 400;
        double manualSeconds = 120;  // the walk's budget of manual time (watches after a leave not counted)
        double settle = 1.5;         // manual seconds watched after a tap
        double waitLimit = 20;       // a wait still up after this long is a failure
        double comeBackSeconds = 30;  // how long a screen or scene left is watched for its return
        int deadEndRounds = 3;       // rounds without a way on under the overlay that make a dead end
        double realWaitLimit = 20;   // real seconds a known wait is waited out before a restart
        // Controls ("screen | path") tapped before the others whenever they are
        // within reach and not tried yet, in this order: what a world is for.
        // A control named again is tapped again once every control before it
        // was (the home port's button back to a list, for its next row).
        std::vector<std::string> first;
        // A first control that names a list's row by what the row reads: its
        // path with "*" for the row ("list/*/btn_go"), and the words a label
        // of that row shows; by its name in `first`.
        struct Row {
            std::string control;  // "screen | path" with "*" for the row
            std::string text;
        };
        std::map<std::string, Row> rows;
        // Dialogs (by the text they read) the walk answers with their OK,
        // not their cancel: a one-time notice whose OK leads into a feature.
        std::set<std::string> confirm;
        // A first control's opener ("screen | path"): tapped, twice at most,
        // while that control is the next first and out of reach (a bar's
        // button that unfolds the bar again before its next item).
        std::map<std::string, std::string> openers;
        // Where a first control's first touch comes down: a node named by its
        // path from the control's parent (a hub card's picture), touched
        // inside its box where the touch goes to the control.
        std::map<std::string, std::string> aims;
        // A time on the server's clock (seconds since 1970) that the minute at
        // the home port after a war lasts until, once every first control is
        // tapped: a war's end that must pass while the player is away from it.
        // The client's clock runs in real time, so this is waited for.
        long long stayUntil = 0;
        // A time on the server's clock that the walk, inside a war's scene
        // once every first control is tapped, stays there until (the ticks
        // running, nothing tapped): a war fought to its end. Waited for as
        // stayUntil is.
        long long warUntil = 0;
    };
    // One control tapped and what it did.
    struct Record {
        std::string where;    // the screen or scene it was on
        std::string control;  // its path of names
        std::string outcome;  // "opened X", "closed X", "scene X", "request DceY", "toast", "dialog", "nothing"
        std::string screenCase;  // which of the cases of a screen class that serves several (caseOf)
        // The screen with its case: "BattleOverPanel (battle type 14)", else the screen.
        std::string screenWithCase() const { return screenCase.empty() ? where : where + " (" + screenCase + ")"; }
    };
    // What tells apart the cases of one screen class that serves several,
    // where a control may rightly do nothing in one case and not in another:
    // the result screen of a fight, by the fight's battle type. Empty for
    // every other screen.
    static std::string caseOf(const std::string& screen) {
        if (screen == "BattleOverPanel")
            if (auto type = battleTypeIfUp()) return "battle type " + std::to_string(*type);
        return "";
    }
    // What a walk found against an invariant.
    struct Finding {
        std::string invariant;  // judge::invariant
        std::string screen;     // the screen or scene it shows on
        std::string what;       // the control (its path of names), the text shown, or "-"
        std::string detail;     // what happened, with the step
        bool known = false;     // the walk went on past it
    };

    Explorer(AppWorld& world, httplib::Client& control, Options options)
        : world_(world), control_(control), options_(options) {}

    // Whether the walk goes on past a finding (one the caller knows; default: none).
    std::function<bool(const Finding&)> known;
    // Called with each request a tap sent; true when the server will answer it
    // otherwise now (a refusal with the next code), so the control is tapped again.
    std::function<bool(const std::string& request)> tryAgainAfter;
    // Called with each screen or scene a tap opened and the real seconds from
    // the tap to the end of the first frame drawn with it on top (the frame
    // presented, with a drawing backend): how soon a player sees it, without
    // what played for its own time in between (playsItsOwnTime), whose
    // seconds come last.
    std::function<void(const std::string& screen, double seconds, double leftOut)> drawn;

    // Walks until the budget is spent or a finding the caller does not know
    // ends it; the failures (the unknown findings; empty: a clean walk).
    std::vector<std::string> walk() {
        platform::ScopedLogSink sink([this](platform::LogLevel level, std::string_view text) { onLog(level, text); });
        const double start = manualTime_;
        startScene_ = SceneSystem::instance().currentScene ? SceneSystem::instance().currentScene->className() : "";
        awaitFirst();
        placeOfRound_ = place();
        for (step_ = 1;
             step_ <= options_.maxSteps && manualTime_ - watchedTime_ - serverTime_ - start < options_.manualSeconds;
             ++step_) {
            if (stopped()) break;
            // At the home port the ways back may serve again.
            if (PanelStack::instance().Panel_Stack.empty() && sceneName().rfind("BaseScene", 0) == 0) {
                backTried_.clear();
                triedAgain_.clear();
                unfolded_.clear();
            }
            if (!guardLines_.empty()) {
                for (const auto& line : guardLines_) find(judge::invariant::kGuard, where(), "-", "guard: " + line);
                guardLines_.clear();
                if (stopped()) break;
                restart("a guard's failure");
                continue;
            }
            if (Alerts::instance().dialogOpen()) {
                answerDialog();
                continue;
            }
            // A war left or refused: a minute at the home port once the walk is back there.
            if (stayAtHome_ && PanelStack::instance().Panel_Stack.empty() && sceneName().rfind("BaseScene", 0) == 0) {
                stayAtHome_ = false;
                stayAtHome();
                continue;
            }
            if (options_.warUntil > 0 && !warStayed_ && inWar() && allFirstsDone()) {
                warStayed_ = true;
                stayInWar();
            }
            awaitFirst();
            seekRow();
            bringFirstSpotIntoView();
            scrollLists();
            auto next = pickBeyondEdge(true);
            if (!next) next = pickControl();
            if (!next) next = pickBeyondEdge();
            if (!next) {
                if (goBack()) continue;
                if (stopped()) break;
                // Everything reachable was tapped: another round in another order,
                // while the budget lasts (a long walk meets later states).
                const bool tappedNothing = records_.size() == roundStart_;
                if (judgeRound(tappedNothing)) continue;
                if (stopped() || tried_.empty() || tappedNothing) break;
                tried_.clear();
                stuck_.clear();
                roundStart_ = records_.size();
                ++rounds_;
                continue;
            }
            backTried_.clear();
            triedAgain_.clear();
            unfolded_.clear();
            tap(*next);
        }
        // The world's first controls are what it is for: each must have come within reach.
        if (!stopped())
            for (std::size_t i = 0; i < options_.first.size(); ++i)
                if (const auto& key = options_.first[i]; !firstDone(i)) {
                    const auto bar = key.find(" | ");
                    find(judge::invariant::kFirstNotMet, key.substr(0, bar), bar == std::string::npos ? "-" : key.substr(bar + 3),
                         "the world names it to be tapped first; the walk never had it within reach" +
                             (firstUnreached_.contains(key) ? " (" + firstUnreached_[key] + ")" : std::string()));
                }
        if (!stopped()) missedAims();
        std::vector<std::string> out;
        for (const auto& f : findings_)
            if (!f.known) out.push_back(f.invariant + " | " + f.screen + " | " + f.what + ": " + f.detail);
        return out;
    }

    const std::vector<Record>& records() const { return records_; }
    // Each press judged against the account: what it showed and what the account got.
    const std::vector<std::string>& exchanges() const { return exchangeLog_; }
    // The figures the labels below a node show, by holding, as the walk
    // reads a row's prizes ("Repair Kit" with its cell's "2": item 1010, 2;
    // "20 gems, 1000 gold"): what an end-to-end case holds the account's
    // change to.
    static judge::Amounts figuresOn(const engine::Node& scope) { return judge::sumOf(plain(figuresBelow(scope, true))); }
    const std::vector<Finding>& findings() const { return findings_; }
    // The classes of the screens (panels, scene and screen objects) seen open.
    const std::set<std::string>& screenClasses() const { return classes_; }
    // Whether the walk met the case an invariant judges, there: so a known
    // finding that did not show was put to the test. A text's screen was on
    // view; a control was tapped (its return watched, for a return by
    // itself); a screen's way out was looked for; a round was played under
    // the tutorial's overlay on the screen.
    bool reached(const std::string& inv, const std::string& screen, const std::string& what) const {
        namespace i = judge::invariant;
        if (inv == i::kComesBack) return watchedBy_.contains(screen + " | " + what);
        if (inv == i::kSilentWait || inv == i::kNothing) return tappedKeys_.contains(screen + " | " + what);
        if (inv == i::kNoWayOut) return wayOutSought_.contains(screen);
        if (inv == i::kDeadEnd) return guidedRounds_.contains(screen);
        if (inv == i::kAfterLeaving) return warsLeft_.contains(screen);
        if (inv == i::kFirstNotMet) return true;
        if (inv == i::kWrongRow) return tappedKeys_.contains(screen + " | " + what);
        // A press judged against the account: its answer was read.
        if (inv == i::kGainDiffers || inv == i::kPriceDiffers || inv == i::kDoneUnchanged || inv == i::kResultDiffers ||
            inv == i::kNotRedrawn)
            return exchanged_.contains(screen + " | " + what);
        return visited_.contains(screen);
    }
    double manualTime() const { return manualTime_; }
    int restarts() const { return restarts_; }

    // The requests of the walk that the server had no answer for, by name.
    std::set<std::string> unanswered() {
        std::set<std::string> out;
        auto r = control_.Get("/control/events");
        const auto all = r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
        if (!all.is_array()) return out;
        for (const auto& e : all) {
            const std::string text = e.is_string() ? e.get<std::string>() : "";
            if (text.rfind("unanswered ", 0) == 0) out.insert(text.substr(11));
        }
        return out;
    }
    unsigned seed() const { return options_.seed; }
    // Whether the walk takes the control for its screen's way out first: a
    // close or back by its name, or a button showing the close icon.
    static bool leavesItsScreen(const engine::Node& control, const std::string& path) { return isLeaving(control, path); }
    // Whether a finger can take the control now; else drags what holds it
    // until it can (true) or no drag brings it in (false).
    static bool withinReach(const engine::Node& control) { return reachable(control); }
    bool bringIntoReach(const std::shared_ptr<engine::Node>& control) {
        return reachable(*control) || bringIntoView({control, where() + " | " + pathOf(*control)});
    }
    // The drags made to bring controls beyond an edge into reach, and the
    // controls they did not bring in.
    int drags() const { return drags_; }
    const std::set<std::string>& outOfReach() const { return outOfReach_; }
    // The world's first control (its entry in Options::first) that `control`
    // is now, when one is due; none else.
    std::optional<std::string> firstFor(const std::shared_ptr<engine::Node>& control) const {
        return dueFirst(*control, where() + " | " + pathOf(*control));
    }
    // Judges the texts shown now (labels, toasts, the dialog) and where they
    // are drawn; the walk does this after every tap.
    void judgeTexts() { judgeShownTexts(); }
    // Taps one control of the screen shown as the walk does (its point drawn
    // inside its box, the row it acts on judged), and where it touched it.
    engine::Vec2 tapControl(const std::shared_ptr<engine::Node>& control) {
        // The requests the tap sends are read from the log, as the walk reads them.
        platform::ScopedLogSink sink([this](platform::LogLevel level, std::string_view text) { onLog(level, text); });
        tap({control, where() + " | " + pathOf(*control)});
        return lastTouch_;
    }
    // Taps the spot of a map layer shown by its name, as the walk does, where
    // the layer acts on it; false when no layer shows it within reach.
    bool tapSpot(const std::string& name) {
        for (auto& [layer, spots] : scenekit::mapSpots())
            for (const auto& spot : spots) {
                if (spot.name != name || !reachableSpot(*layer, spot.at)) continue;
                const std::string key = where() + " | " + belowLayer(pathOf(*layer) + "/" + spot.name);
                spotAt_[key] = spot.at;
                tap({layer, key});
                return true;
            }
        return false;
    }

    // The records as a table: control, where, outcome; then the findings and the counts by outcome kind.
    std::string table() const {
        std::ostringstream out;
        std::map<std::string, int> kinds;
        for (const auto& r : records_) {
            out << r.where << " | " << r.control << " | " << r.outcome << "\n";
            ++kinds[r.outcome.substr(0, r.outcome.find(' '))];
        }
        for (const auto& control : outOfReach_) out << "no drag brought into reach " << control << "\n";
        for (const auto& f : findings_)
            out << (f.known ? "known: " : "found: ") << f.invariant << " | " << f.screen << " | " << f.what << " | "
                << f.detail << "\n";
        out << "seed " << options_.seed << ", " << rounds_ << " round(s), " << records_.size() << " taps, " << drags_
            << " drags, " << restarts_ << " restart(s), " << homeStays_ << " minute(s) at the home port after a war, "
            << static_cast<int>(manualTime_) << " s of the manual clock:";
        for (const auto& [k, n] : kinds) out << " " << k << " " << n;
        out << "\n";
        return out.str();
    }

    // A class's name as the sources write it, without the namespace.
    static std::string className(const std::type_info& type) {
        int status = 0;
        char* d = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
        std::string name = status == 0 && d ? d : type.name();
        std::free(d);
        for (std::size_t at; (at = name.find("kh::")) != std::string::npos;) name.erase(at, 4);
        return name;
    }

private:
    // What the screen shows, as far as a tap's effect goes.
    struct View {
        std::string scene;
        std::vector<std::string> panels;
        std::vector<std::string> toasts;
        // How many toasts were shown so far: the history above keeps only the
        // latest, so the same toast again on a full history leaves it as it was.
        std::size_t toastsShown = 0;
        bool dialog = false;
        std::string look;
        std::string mapControls;  // the controls the map layers show over themselves (mapControlsShown)
    };

    void onLog(platform::LogLevel level, std::string_view text) {
        const std::string line(text);
        if (level == platform::LogLevel::Error && isGuardFailure(line)) guardLines_.push_back(line);
        static constexpr std::string_view kSent = "message sent...";
        if (line.rfind(kSent, 0) == 0) {
            ++sentAll_;
            const std::string name = line.substr(kSent.size());
            if (name != "DceHeartbeat") sent_.push_back({name, manualTime_});
        }
    }
    static bool isGuardFailure(const std::string& line) {
        for (const char* mark : {"touch listener failed", "key listener failed", "action failed", "scheduler: callback failed"})
            if (line.find(mark) != std::string::npos) return true;
        return false;
    }

    // ---- findings ----

    bool stopped() const {
        return std::any_of(findings_.begin(), findings_.end(), [](const Finding& f) { return !f.known; });
    }
    // Notes a finding once (by invariant, screen and what); true when the caller knows it.
    bool find(const std::string& inv, const std::string& screen, const std::string& what, const std::string& detail) {
        for (const auto& f : findings_)
            if (f.invariant == inv && f.screen == screen && f.what == what) return f.known;
        Finding f{inv, screen, what, "at step " + std::to_string(step_) + " (seed " + std::to_string(options_.seed) + "): " + detail,
                  false};
        f.known = known && known(f);
        platform::logInfo("explorer: " + std::string(f.known ? "known " : "") + "finding " + inv + " | " + screen + " | " + what);
        findings_.push_back(f);
        return f.known;
    }

    // ---- what is shown ----

    // What plays for its own time, which a player watches and does not wait
    // out: a scene switch's curtain while it closes (its second before the
    // switch runs; once the switch ran, what the curtain still waits for, a
    // reply that builds the next scene, is the client's and the server's),
    // a battle's rounds, up to the battle's end, and the stage tower's
    // search curtain, which holds two seconds before the search it stands
    // for is sent.
    bool playsItsOwnTime() const {
        auto* s = SceneSystem::find();
        if (s != nullptr && s->switchPending()) return true;
        auto* tower = ZonghengSystem::find();
        if (tower != nullptr && tower->curtainUp() && sent_.size() == sentAtTap_) return true;
        return battlePlaying() && s != nullptr && s->currentScene &&
               s->currentScene->className() == "BattleScene";
    }
    static std::string sceneName() {
        auto& s = SceneSystem::instance();
        std::string out = s.currentScene ? s.currentScene->className() : "(no scene)";
        if (s.currentUI) out += "/" + s.currentUI->className();
        return out;
    }
    static std::string panelName(const PanelEntry& e) {
        if (e.instance) return className(typeid(*e.instance));
        return e.panel ? e.panel->getName() : "?";
    }
    static std::vector<std::string> panelNames() {
        std::vector<std::string> out;
        for (const auto& e : PanelStack::instance().Panel_Stack) out.push_back(panelName(e));
        return out;
    }
    // The classes of what is open now (stand-ins of scenes not built are no class of the game).
    void noteClasses() {
        for (const auto& e : PanelStack::instance().Panel_Stack)
            if (e.instance && seenTypes_.insert(std::type_index(typeid(*e.instance))).second)
                classes_.insert(className(typeid(*e.instance)));
        auto& s = SceneSystem::instance();
        for (const auto* o : {s.currentScene.get(), s.currentUI.get()})
            if (o != nullptr && dynamic_cast<const StandInSceneObject*>(o) == nullptr &&
                seenTypes_.insert(std::type_index(typeid(*o))).second)
                classes_.insert(className(typeid(*o)));
    }
    // The requests the server received.
    std::size_t requestCount() {
        auto r = control_.Get("/control/received?count=1");
        const auto got = r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
        return got.is_object() ? got.value("count", std::size_t{0}) : 0;
    }
    // What the client has sent and the server received as a touch begins.
    void markTouch() {
        sentAllAt_ = sentAll_;
        receivedAt_ = requestCount();
        waitingAtTouch_ = waiting();
    }
    // Runs the ticks until the server has received every request the client
    // sent since `sentFrom` and `receivedFrom` and has sent the pushes it
    // holds for later (a deadline of real seconds), then a few more, so its
    // answers are in: what follows a tap does not hang on how busy the
    // machine is; then the screens hold still a while.
    void catchUp(std::size_t sentFrom, std::size_t receivedFrom) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kCatchUpRealSeconds);
        // An answer may bring another request (an entry, then the state): until none comes.
        for (std::size_t sent = sentAll_ + 1; sent != sentAll_ && std::chrono::steady_clock::now() < until;) {
            sent = sentAll_;
            while ((requestCount() - receivedFrom < sentAll_ - sentFrom || pendingPushes() > 0) &&
                   std::chrono::steady_clock::now() < until) {
                // How long this takes hangs on the machine, not on the walk: no budget.
                const double from = manualTime_;
                run(0.1);
                serverTime_ += manualTime_ - from;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            // The server has taken them; its answers come a moment later in
            // real time (on a busy machine, later than a few frames).
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            run(0.2);
        }
        // What an answer starts may show a moment later (a list's screen once its
        // rows are laid out): the screens must hold still for a while.
        auto shown = [] { return std::make_tuple(panelNames(), sceneName(), Alerts::instance().dialogOpen()); };
        for (double quiet = 0, t = 0; quiet < kQuietSeconds && t < kQuietLimitSeconds; t += 0.25) {
            const auto before = shown();
            const std::size_t sent = sentAll_;
            run(0.25);
            quiet = shown() == before && sentAll_ == sent ? quiet + 0.25 : 0;
        }
    }
    // The server's pushes asked for later and due soon (a push on a long
    // clock of its own, a fleet's arrival, is no answer to wait for).
    std::size_t pendingPushes() {
        auto r = control_.Get("/control/pending?within=" + std::to_string(kPushHorizonSeconds));
        const auto got = r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
        return got.is_object() ? got.value("pending", std::size_t{0}) : 0;
    }
    // What the screen shows in words: the visible labels' texts and which
    // nodes are visible, so a tab or a page turned on one screen counts.
    static void lookOf(const engine::Node& n, std::string& out) {
        if (!n.isVisible()) return;
        out += n.getName();
        if (auto* l = dynamic_cast<const engine::Label*>(&n)) out += "=" + l->getString();
        if (auto* c = dynamic_cast<const engine::CheckBox*>(&n)) out += c->isSelected() ? "[x]" : "[ ]";
        if (auto* b = dynamic_cast<const engine::Pressable*>(&n)) out += b->isEnabled() ? "" : "[off]";
        // A node scaled to stand out (a chosen card), unless it is moving.
        if (n.getNumberOfRunningActions() == 0 && std::abs(n.getScale() - 1.0f) > 0.01f)
            out += "*" + std::to_string(static_cast<int>(std::lround(n.getScale() * 100)));
        out += '(';
        for (const auto& c : n.getChildren()) lookOf(*c, out);
        out += ')';
    }
    static std::string look() {
        std::string out;
        if (auto* scene = engine::Engine::current().director().getRunningScene()) lookOf(*scene, out);
        return out;
    }
    View view() {
        noteClasses();
        visited_.insert(where());
        return {sceneName(), panelNames(), Alerts::instance().toasts(), Alerts::instance().toastsShown(),
                Alerts::instance().dialogOpen(), look(), mapControlsShown()};
    }
    // The controls a map layer shows among its spots (a war map's action
    // buttons beside the port a tap chose), each by its path and where it
    // stands on the layer: a tap on a spot that shows them, or brings them
    // beside another spot, changed what the player sees though the words and
    // the nodes shown may be the same. Where the layer itself stands is no
    // part of it (a drag pans it).
    static bool liesOn(const engine::Node& n, const engine::Node& layer) {
        for (const engine::Node* a = n.getParent(); a != nullptr; a = a->getParent())
            if (a == &layer) return true;
        return false;
    }
    static std::string mapControlsShown() {
        std::string out;
        const auto targets = engine::Engine::current().touch().targets();
        for (const auto& [layer, spots] : scenekit::mapSpots())
            for (const auto& t : targets) {
                if (!liesOn(*t, *layer)) continue;
                const auto at = layer->convertToNodeSpace(centreOf(*t));
                out += pathOf(*t) + "@" + std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y)) + ";";
            }
        return out;
    }
    static std::string where() {
        const auto& stack = PanelStack::instance().Panel_Stack;
        return stack.empty() ? sceneName() : panelName(stack.back());
    }
    // Where the walk stands, with the tutorial's pointing: what a round must change to be a way on.
    static std::string place() {
        std::string out = where();
        if (const auto* g = guide()) {
            const auto w = g->touchWindow();
            std::string words;
            lookOf(*g, words);
            out += " under the guide at " + std::to_string(static_cast<int>(w.getMinX())) + "," +
                   std::to_string(static_cast<int>(w.getMinY())) + " " + std::to_string(static_cast<int>(w.size.width)) + "x" +
                   std::to_string(static_cast<int>(w.size.height)) + " " + words;
        }
        return out;
    }

    // The screen a node shows on: the panel whose layout holds it, else the scene.
    static std::string screenOf(const engine::Node& n) {
        for (const auto& e : PanelStack::instance().Panel_Stack)
            for (const engine::Node* a = &n; a != nullptr; a = a->getParent())
                if (a == e.panel.get()) return panelName(e);
        return sceneName();
    }
    void judgeText(const std::string& text, const std::string& screen, const std::string& from) {
        const auto inv = judge::unreadable(text, judge::TextTables::shipped(), allowedHan_);
        if (inv) find(*inv, screen, judge::shownAs(*inv, text), from + " reads \"" + judge::oneLine(text) + "\"");
    }
    void judgeLabels(const engine::Node& n) {
        if (!n.isVisible()) return;
        if (auto* l = dynamic_cast<const engine::Label*>(&n)) {
            const std::string path = pathOf(n);
            // The toasts on the alert layer are judged as toasts, on the screen they follow.
            if (path.rfind("_rootScene/root/alert/", 0) != 0) judgeText(l->getString(), screenOf(n), "the label " + path);
        }
        for (const auto& c : n.getChildren()) judgeLabels(*c);
    }
    // The labels and the dialog shown now (the toasts are judged as they come,
    // after a tap), and where the labels are drawn.
    void judgeShownTexts() {
        if (auto* scene = engine::Engine::current().director().getRunningScene()) {
            judgeLabels(*scene);
            judgeLeftTexts(*scene);
        }
        if (const auto& d = Alerts::instance().openRequest()) judgeText(d->text, where(), "the dialog");
        judgeLayout();
    }

    // ---- where the texts are drawn ----

    // A node's box in world space: its content box (or the hit area it
    // takes touches in) through its transform.
    static engine::Rect worldBox(const engine::Node& n, std::optional<engine::Rect> local = std::nullopt) {
        const auto s = n.getContentSize();
        return drawn::worldBox(n, local ? *local : engine::Rect{0, 0, s.width, s.height});
    }
    // The world boxes of the lines a label draws, as it places them in its box.
    static std::vector<engine::Rect> drawnLines(const engine::Label& label) {
        std::vector<engine::Rect> out;
        const auto& l = label.layout();
        for (std::size_t i = 0; i < l.lines.size(); ++i) {
            const auto& line = l.lines[i];
            if (line.width < 1 || judge::trimmed(line.text).empty()) continue;
            const auto [x, lineTop] = drawn::linePlace(label, i);
            // Word by word: a text may leave a run of blanks for another to
            // stand in (a count inside "Ends in   days").
            const float scale = line.width / std::max(1.0f, measured(line.text, l.font));
            std::size_t at = 0;
            while (at < line.text.size()) {
                const auto start = line.text.find_first_not_of(' ', at);
                if (start == std::string::npos) break;
                auto end = line.text.find(' ', start);
                if (end == std::string::npos) end = line.text.size();
                const float from = measured(line.text.substr(0, start), l.font) * scale;
                const float to = measured(line.text.substr(0, end), l.font) * scale;
                out.push_back(worldBox(label, engine::Rect{x + from, lineTop - l.lineHeight, to - from, l.lineHeight}));
                at = end;
            }
        }
        return out;
    }
    static float measured(const std::string& s, const engine::FontSpec& font) {
        return s.empty() ? 0.0f : engine::Label::measure(s, font.file, font.size).width;
    }
    // The area a node is drawn in: the clipped areas it lies in (not the window).
    static std::optional<engine::Rect> clipOf(const engine::Node& n) {
        std::optional<engine::Rect> out;
        for (const engine::Node* a = n.getParent(); a != nullptr; a = a->getParent()) {
            const auto* clip = dynamic_cast<const engine::ClippingNode*>(a);
            if (clip == nullptr) continue;
            const auto world = worldBox(*clip, clip->getStencilRect());
            out = out ? out->intersection(world) : world;
        }
        return out;
    }
    // One label on view: its screen, path and text, and the parts of its
    // lines that show; its place in the order things are drawn.
    struct DrawnText {
        std::string screen, path, text;
        std::vector<engine::Rect> lines;
        const engine::Node* node;
        bool onMap;  // on a layer larger than the window, which pans under a finger
        int order;
    };
    // A picture drawn over what lies beneath it, in the order things are drawn.
    struct Cover {
        engine::Rect box;
        int order;
        const engine::Node* node;
    };
    struct Drawn {
        std::vector<DrawnText> texts;
        std::vector<Cover> covers;
        int order = 0;
    };
    // What is drawn, in the engine's order (a node's children below zero,
    // the node, the others). `onMap`: the node lies on a layer that pans;
    // `screen`: the screen it belongs to when not the one its panel says
    // (the tutorial's overlay is one of its own).
    void drawnTexts(const engine::Node& n, Drawn& out, bool onMap = false, const std::string& screen = "") const {
        if (!n.isVisible() || std::abs(n.getScaleX()) < 0.01f || std::abs(n.getScaleY()) < 0.01f) return;
        // What moves (a ticker, a screen sliding in) is judged where it comes to rest.
        if (n.getNumberOfRunningActions() > 0) return;
        // A map or a row of things within a screen that runs well past the
        // window (a war map, the hub's cards) pans under a finger: what it
        // holds may lie past the window's edge.
        onMap = onMap || mapLayers_.contains(&n);
        if (!onMap && n.getChildren().size() >= 3 && pathOf(n).rfind("_rootScene", 0) != 0) {
            const auto box = n.getCascadeBoundingBox();
            const auto window = wholeScreen();
            onMap = box.size.width > window.size.width * 1.1f || box.size.height > window.size.height * 1.1f;
        }
        const std::string group = dynamic_cast<const TutorialOverlay*>(&n) != nullptr ? std::string("the tutorial's overlay") : screen;
        const auto& kids = n.getChildren();
        std::size_t k = 0;
        for (; k < kids.size() && kids[k]->getLocalZOrder() < 0; ++k) drawnTexts(*kids[k], out, onMap, group);
        drawSelf(n, out, onMap, group);
        for (; k < kids.size(); ++k) drawnTexts(*kids[k], out, onMap, group);
    }
    void drawSelf(const engine::Node& n, Drawn& out, bool onMap, const std::string& group) const {
        const int order = out.order++;
        if (n.getDisplayedOpacity() < 200) return;
        if (dynamic_cast<const engine::Sprite*>(&n) != nullptr || dynamic_cast<const engine::Scale9Sprite*>(&n) != nullptr) {
            out.covers.push_back({worldBox(n), order, &n});
            return;
        }
        // A label's shadow is drawn with it, under it: a child of the label,
        // or a coloured run's black copy beside it.
        if (dynamic_cast<const engine::Label*>(n.getParent()) != nullptr || n.getName() == "shadow") return;
        const auto* l = dynamic_cast<const engine::Label*>(&n);
        if (l == nullptr) return;
        const std::string path = pathOf(n);
        // Toasts and the loading frame lie over every screen by design.
        if (path.rfind("_rootScene/root/alert/", 0) == 0) return;
        DrawnText t{group.empty() ? screenOf(n) : group, path, l->getString(), {}, &n, onMap, order};
        const auto clip = clipOf(n);
        for (auto line : drawnLines(*l)) {
            if (clip) {
                if (!clip->intersectsRect(line)) continue;
                line = line.intersection(*clip);
            }
            if (line.size.width >= 1 && line.size.height >= 1) t.lines.push_back(line);
        }
        if (!t.lines.empty()) out.texts.push_back(std::move(t));
    }
    // Whether a picture drawn after `a` and before `b` hides all of `over`:
    // the lower text does not show through it.
    static bool hidden(const Drawn& d, int a, int b, const engine::Rect& over) {
        const int lo = std::min(a, b), hi = std::max(a, b);
        return std::any_of(d.covers.begin(), d.covers.end(), [&](const Cover& c) {
            return c.order > lo && c.order < hi && c.box.getMinX() <= over.getMinX() && c.box.getMaxX() >= over.getMaxX() &&
                   c.box.getMinY() <= over.getMinY() && c.box.getMaxY() >= over.getMaxY();
        });
    }
    // A panel's frame: the largest picture among its layout's own children,
    // when it covers a good part of the window (a dialog's plate, a window's
    // background); none for a screen without one.
    static std::optional<engine::Rect> frameOf(const engine::Node& panel) {
        std::optional<engine::Rect> best;
        for (const auto& c : panel.getChildren()) {
            if (!c->isVisible()) continue;
            if (dynamic_cast<const engine::Sprite*>(c.get()) == nullptr && dynamic_cast<const engine::Scale9Sprite*>(c.get()) == nullptr)
                continue;
            const auto box = worldBox(*c);
            if (!best || box.size.width * box.size.height > best->size.width * best->size.height) best = box;
        }
        const auto window = wholeScreen();
        if (best && best->size.width * best->size.height < 0.2f * window.size.width * window.size.height) return std::nullopt;
        return best;
    }
    static std::string boxText(const engine::Rect& r) {
        auto n = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
        return n(r.getMinX()) + "," + n(r.getMinY()) + " " + n(r.size.width) + "x" + n(r.size.height);
    }
    // Two texts of one screen drawn over each other, a text drawn past the
    // window or past its screen's frame: each a finding, unless the pair is
    // meant (explorer_overlaps.txt).
    void judgeLayout() {
        auto* scene = engine::Engine::current().director().getRunningScene();
        if (scene == nullptr) return;
        Drawn drawn;
        mapLayers_.clear();
        for (const auto& [layer, spots] : scenekit::mapSpots()) mapLayers_.insert(layer.get());
        drawnTexts(*scene, drawn);
        judgeCells(drawn);
        const auto& texts = drawn.texts;
        const auto window = wholeScreen();
        std::map<std::string, engine::Rect> frames;
        for (const auto& e : PanelStack::instance().Panel_Stack)
            if (e.panel)
                if (auto f = frameOf(*e.panel); f && f->size.width < window.size.width * 0.98f) frames[panelName(e)] = *f;
        auto lineText = [](const DrawnText& t) { return "\"" + judge::oneLine(t.text) + "\""; };
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const auto& a = texts[i];
            const std::string single = judge::labelName(a.path);
            for (const auto& line : a.lines) {
                // A line wholly past the window is not drawn where a player looks
                // (a bar waiting above the screen to slide in); one the edge cuts is.
                if (!a.onMap && window.intersectsRect(line) && judge::lineOutside(line, window)) {
                    find(judge::invariant::kTextOffWindow, a.screen, single,
                         lineText(a) + " runs past the window's edge (" + boxText(line) + ")");
                    break;
                }
                const auto frame = frames.find(a.screen);
                if (frame != frames.end() && judge::lineOutside(line, frame->second)) {
                    find(judge::invariant::kTextOffPanel, a.screen, single,
                         lineText(a) + " runs past its screen's frame (" + boxText(line) + " past " + boxText(frame->second) + ")");
                    break;
                }
            }
            for (std::size_t k = i + 1; k < texts.size(); ++k) {
                const auto& b = texts[k];
                if (b.screen != a.screen) continue;
                std::string where;
                for (const auto& la : a.lines)
                    for (const auto& lb : b.lines)
                        if (where.empty() && judge::linesOverlap(la, lb) && !hidden(drawn, a.order, b.order, la.intersection(lb)))
                            where = " (" + boxText(la) + " and " + boxText(lb) + ")";
                if (where.empty()) continue;
                const std::string pair = judge::pairName(a.path, b.path);
                if (std::any_of(meantOverlaps_.begin(), meantOverlaps_.end(),
                                [&](const judge::MeantOverlap& m) { return m.screen == a.screen && m.pair == pair; }))
                    continue;
                find(judge::invariant::kTextOverText, a.screen, pair,
                     lineText(a) + " and " + lineText(b) + " are drawn over each other" + where);
            }
        }
    }

    // ---- the row under the finger ----

    // How many times a list acted on each row shown (the count its rows carry).
    static std::map<const engine::Node*, double> rowCounts() {
        std::map<const engine::Node*, double> out;
        std::function<void(const engine::Node&)> visit = [&](const engine::Node& n) {
            if (const double c = n.getNumberProperty(kRowActedOn, 0); c > 0) out[&n] = c;
            for (const auto& k : n.getChildren()) visit(*k);
        };
        if (auto* scene = engine::Engine::current().director().getRunningScene()) visit(*scene);
        return out;
    }
    // A row a list acted on during the touch that is not the row of the
    // control the finger was on, but another row of the same list, is a finding.
    void judgeRowActedOn(const std::string& screen, const std::string& control, const engine::Node& tapped,
                         const std::map<const engine::Node*, double>& before) {
        for (const auto& [row, count] : rowCounts()) {
            const auto was = before.find(row);
            if (was != before.end() && was->second >= count) continue;
            const engine::Node* list = row->getParent();
            const engine::Node* own = nullptr;  // the row of the list that holds the control
            bool inRow = false;
            for (const engine::Node* a = &tapped; a != nullptr; a = a->getParent()) {
                if (a == row) inRow = true;
                if (a->getParent() == list) own = a;
            }
            if (inRow || own == nullptr || list == nullptr) continue;
            find(judge::invariant::kWrongRow, screen, control,
                 "the tap on the row " + pathOf(*own) + " acted on the row " + pathOf(*row));
        }
    }

    // A control's path of names from its scene (unnamed nodes by their index).
    static std::string pathOf(const engine::Node& node) {
        std::vector<std::string> parts;
        for (const engine::Node* n = &node; n != nullptr && n->getParent() != nullptr; n = n->getParent()) {
            std::string name = n->getName();
            if (name.empty()) {
                const auto& kids = n->getParent()->getChildren();
                const auto it = std::find_if(kids.begin(), kids.end(), [n](const auto& k) { return k.get() == n; });
                name = "#" + std::to_string(it - kids.begin());
            }
            parts.push_back(name);
        }
        std::string out;
        for (auto it = parts.rbegin(); it != parts.rend(); ++it) out += (out.empty() ? "" : "/") + *it;
        return belowLayer(out);
    }
    // A path below its layer: a panel's place on the stack is not part of its controls' names.
    static std::string belowLayer(const std::string& out) {
        for (const char* layer : {"/win/#", "/scene/", "/ui/"}) {
            const auto at = out.find(layer);
            if (at == std::string::npos) continue;
            const auto next = out.find('/', at + std::char_traits<char>::length(layer));
            return next == std::string::npos ? out : out.substr(next + 1);
        }
        return out;
    }
    // The middle of where a node takes touches: its hit area where it has
    // one (a building's stands around its node's origin), else its box.
    static engine::Vec2 centreOf(const engine::Node& n) {
        // A node that takes the touches over what it shows: its box as it stands now.
        if (engine::Rect live; n.getNumberProperty(engine::kHitOverDrawn) != 0 && engine::overDrawnTouchBox(n, live))
            return {live.getMidX(), live.getMidY()};
        if (const auto& hit = n.getHitArea()) return n.convertToWorldSpace({hit->getMidX(), hit->getMidY()});
        return n.convertToWorldSpace({n.getContentSize().width / 2, n.getContentSize().height / 2});
    }
    // A control is reachable when a touch at its centre, on the screen, is
    // offered to it before any other control. Listeners that are offered
    // every touch (a list's) decide for themselves and are passed over: the
    // tap goes through them as a finger's would; but the top screen's touch
    // blocker takes every touch that reaches it, and the tutorial's overlay
    // every one outside its window, so nothing below them is reachable.
    // The guided tutorial's overlay on screen, if any: it lets a touch
    // through only inside its touch window.
    static const TutorialOverlay* guide(const engine::Node* n = nullptr) {
        if (n == nullptr) n = engine::Engine::current().director().getRunningScene();
        if (n == nullptr || !n->isVisible()) return nullptr;
        if (auto* o = dynamic_cast<const TutorialOverlay*>(n)) return o;
        for (const auto& c : n->getChildren())
            if (auto* o = guide(c.get())) return o;
        return nullptr;
    }
    // What shows a node: the screen, cut down by the clipped areas it lies in
    // (a list's rows are drawn only inside the list's area). Touches are not
    // clipped, but a finger does not touch what it cannot see.
    static engine::Rect viewOf(const engine::Node& n) {
        const auto size = engine::Engine::current().director().getVisibleSize();
        engine::Rect view{0, 0, size.width, size.height};
        for (const engine::Node* a = n.getParent(); a != nullptr; a = a->getParent()) {
            const auto* clip = dynamic_cast<const engine::ClippingNode*>(a);
            if (clip == nullptr) continue;
            const auto& r = clip->getStencilRect();
            const auto p0 = clip->convertToWorldSpace(r.origin);
            const auto p1 = clip->convertToWorldSpace({r.getMaxX(), r.getMaxY()});
            const engine::Rect world{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x),
                                     std::abs(p1.y - p0.y)};
            if (!view.intersectsRect(world)) return {};
            view = view.intersection(world);
        }
        return view;
    }
    // A control a finger could take at all: of a size, and enabled (a
    // disabled control is not offered to a finger).
    static bool tappable(const engine::Node& n) {
        // A control of no size of its own takes the touches over what it shows now.
        engine::Rect live;
        if (n.getNumberProperty(engine::kHitOverDrawn) == engine::kOverDrawnControl)
            return engine::overDrawnTouchBox(n, live) && live.size.width >= 2 && live.size.height >= 2;
        if (n.getContentSize().width < 2 || n.getContentSize().height < 2) return false;
        auto* b = dynamic_cast<const engine::Pressable*>(&n);
        return b == nullptr || b->isEnabled();
    }
    static bool reachable(const engine::Node& n) {
        const auto p = centreOf(n);
        if (!viewOf(n).containsPoint(p)) return false;
        if (!tappable(n)) return false;
        return offeredFirst(n, p);
    }
    // Whether a touch at p is offered to n before any control, and is not
    // stopped before it by the top screen's blocker or the guide's overlay.
    static bool offeredFirst(const engine::Node& n, engine::Vec2 p) {
        auto& touch = engine::Engine::current().touch();
        std::set<const engine::Node*> controls;
        for (const auto& t : touch.targets()) controls.insert(t.get());
        const auto& stack = PanelStack::instance().Panel_Stack;
        const engine::Node* blocker = stack.empty() ? nullptr : stack.back().swallow.get();
        // The tutorial's overlay takes, before what lies below it, every touch outside its window.
        const auto* g = guide();
        for (const auto& c : touch.candidatesAt(p)) {
            if (c.get() == &n) return true;
            if (controls.contains(c.get())) return false;
            if (blocker != nullptr && c.get() == blocker) return false;
            if (g != nullptr && c.get() == g && !g->touchWindow().containsPoint(p)) return false;
        }
        return false;
    }

    struct Control {
        std::shared_ptr<engine::Node> node;  // null: the back key
        std::string key;
    };
    static constexpr const char* kBackKey = "(back key)";
    // ---- the thumb ----

    // What a finger aims at inside a control's box: the pictures and
    // captions drawn there that are no control themselves, smaller than the
    // box (not its background), the largest picture first.
    static std::vector<engine::Rect> aimsInside(const engine::Node& control, const engine::Rect& box) {
        std::set<const engine::Node*> controls;
        for (const auto& t : engine::Engine::current().touch().targets()) controls.insert(t.get());
        struct Aim {
            engine::Rect box;
            bool picture;
        };
        std::vector<Aim> aims;
        std::function<void(const engine::Node&)> visit = [&](const engine::Node& n) {
            if (!n.isVisible()) return;
            const bool picture = dynamic_cast<const engine::Sprite*>(&n) != nullptr;
            const auto* label = dynamic_cast<const engine::Label*>(&n);
            if ((picture || (label != nullptr && !judge::trimmed(label->getString()).empty())) && !controls.contains(&n) &&
                &n != &control) {
                const auto b = worldBox(n);
                const float area = b.size.width * b.size.height;
                if (area >= 16 && area < 0.6f * box.size.width * box.size.height && box.containsPoint({b.getMidX(), b.getMidY()}))
                    aims.push_back({b.intersection(box), picture});
            }
            for (const auto& c : n.getChildren()) visit(*c);
        };
        if (auto* scene = engine::Engine::current().director().getRunningScene()) visit(*scene);
        std::stable_sort(aims.begin(), aims.end(), [](const Aim& a, const Aim& b) {
            if (a.picture != b.picture) return a.picture;
            return a.box.size.width * a.box.size.height > b.box.size.width * b.box.size.height;
        });
        std::vector<engine::Rect> out;
        for (const auto& a : aims) out.push_back(a.box);
        return out;
    }
    // Where the finger comes down on a control: a point drawn from the seed
    // and the control inside its box as a finger sees it (in view, the touch
    // offered to it first), most often on the largest picture or another
    // caption inside the box; its centre when no drawn point is one. A
    // push control reacts across its whole box; a listener of another kind
    // (a building of the home port, whose picture shares its box with its
    // neighbour's) decides itself where it takes a touch, and is touched at
    // its centre.
    engine::Vec2 thumbPoint(const Control& c) {
        const auto& n = *c.node;
        if (const auto aimed = aimedPoint(c)) return *aimed;
        if (dynamic_cast<const engine::Pressable*>(&n) == nullptr) return centreOf(n);
        const auto box = worldBox(n, n.getHitArea());
        const auto view = viewOf(n).intersection(box);
        if (view.size.width < 2 || view.size.height < 2) return centreOf(n);
        const auto aims = aimsInside(n, box);
        const int visit = ++thumbVisits_[c.key];
        for (int attempt = 0; attempt < 12; ++attempt) {
            const auto h = rankOf(c.key + "#" + std::to_string(visit) + "." + std::to_string(attempt));
            engine::Rect area = view;
            const int pick = static_cast<int>(h & 3);
            if (!aims.empty() && pick != 0) area = aims[pick == 3 ? (h >> 2) % aims.size() : 0].intersection(view);
            if (area.size.width < 1 || area.size.height < 1) continue;
            // Two points in from the edges, where a neighbour's box may begin.
            const float ix = std::min(2.0f, area.size.width / 4), iy = std::min(2.0f, area.size.height / 4);
            const float fx = static_cast<float>((h >> 16) & 0xffff) / 65535.0f, fy = static_cast<float>((h >> 32) & 0xffff) / 65535.0f;
            const engine::Vec2 p{area.getMinX() + ix + fx * (area.size.width - 2 * ix),
                                 area.getMinY() + iy + fy * (area.size.height - 2 * iy)};
            if (offeredFirst(n, p)) return p;
        }
        return centreOf(n);
    }

    // The first touch of a control the world aims (Options::aims): a point of
    // the named node's box, in view, whose touch goes to the control; none
    // when the control has no aim, was touched before, or no such point is
    // found (missedAims tells the walk's end).
    std::optional<engine::Vec2> aimedPoint(const Control& c) {
        const auto aim = options_.aims.find(c.key);
        if (aim == options_.aims.end() || !aimsTaken_.insert(c.key).second) return std::nullopt;
        const engine::Node* target = c.node->getParent();
        for (std::size_t at = 0, next; target != nullptr && at <= aim->second.size(); at = next + 1) {
            next = aim->second.find('/', at);
            if (next == std::string::npos) next = aim->second.size();
            target = target->getChildByName(aim->second.substr(at, next - at));
        }
        if (target == nullptr || !target->isVisible()) return std::nullopt;
        const auto area = viewOf(*c.node).intersection(worldBox(*target));
        for (int attempt = 0; attempt < 12 && area.size.width >= 1 && area.size.height >= 1; ++attempt) {
            const auto h = rankOf(c.key + "@aim." + std::to_string(attempt));
            const float fx = static_cast<float>((h >> 16) & 0xffff) / 65535.0f, fy = static_cast<float>((h >> 32) & 0xffff) / 65535.0f;
            const engine::Vec2 p{area.getMinX() + fx * area.size.width, area.getMinY() + fy * area.size.height};
            if (offeredFirst(*c.node, p)) {
                aimsMet_.insert(c.key);
                return p;
            }
        }
        return std::nullopt;
    }
    // Each aimed control's first touch must have come down on its named node.
    void missedAims() {
        for (const auto& [key, at] : options_.aims)
            if (firstTapped_.contains(key) && !aimsMet_.contains(key)) {
                const auto bar = key.find(" | ");
                find(judge::invariant::kFirstNotMet, key.substr(0, bar), bar == std::string::npos ? "-" : key.substr(bar + 3),
                     "the world names its first touch at " + at + "; no point of it took the touch");
            }
    }

    // A map layer's spot is reachable when a touch there is offered to the
    // layer before any control (and not stopped by the top screen's blocker
    // or the guide's overlay outside its window).
    static bool reachableSpot(const engine::Node& layer, engine::Vec2 p) {
        return wholeScreen().containsPoint(p) && offeredFirst(layer, p);
    }
    // An untried reachable control of what is shown now, drawn at random.
    // Controls that leave a screen (its close or back) wait until the rest of it is tried.
    std::optional<Control> pickControl() {
        std::vector<Control> fresh;
        std::vector<std::pair<Control, std::string>> firsts;  // with the first entry each stands for
        std::map<std::string, std::shared_ptr<engine::Node>> within;
        const std::string here = where();
        // The back key (Escape on the desktop), pressed as a player does where
        // a world's next first control of this screen names it.
        if (const auto key = nextFirst(here); key && *key == here + " | " + kBackKey) return Control{nullptr, *key};
        static const bool tell = std::getenv("KH_EXPLORE_TELL") != nullptr;
        for (auto& n : engine::Engine::current().touch().targets()) {
            if (!reachable(*n)) {
                if (tell) {
                    const auto p = centreOf(*n);
                    const auto asked = engine::Engine::current().touch().candidatesAt(p);
                    platform::logInfo("explorer: out of reach " + here + " | " + pathOf(*n) + " at " +
                                      std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)) +
                                      ", first taker " + (asked.empty() ? "none" : pathOf(*asked.front())));
                }
                continue;
            }
            const std::string path = pathOf(*n);
            std::string key = here + " | " + path;
            within.emplace(key, n);
            // A world's first controls come first, a way out among them too; once
            // tapped they are like the others (a restart does not replay them).
            if (auto first = dueFirst(*n, key)) {
                firsts.push_back({{n, key}, std::move(*first)});
                continue;
            }
            if (tried_.contains(key)) continue;
            if (isLeaving(*n, path) || leaving_.contains(key)) continue;
            fresh.push_back({n, std::move(key)});
        }
        // The spots of the map layers shown (a war map's ports): tapped as a
        // finger would, where the layer acts on a tap.
        for (auto& [layer, spots] : scenekit::mapSpots())
            for (const auto& spot : spots) {
                if (!reachableSpot(*layer, spot.at)) continue;
                std::string key = here + " | " + belowLayer(pathOf(*layer) + "/" + spot.name);
                spotAt_[key] = spot.at;
                if (auto first = dueFirst(*layer, key))
                    firsts.push_back({{layer, key}, std::move(*first)});
                else if (!tried_.contains(key))
                    fresh.push_back({layer, std::move(key)});
            }
        // A control whose request the server now answers otherwise (a refusal's
        // next code) is tapped again at once, before a tap elsewhere (a first
        // control too) changes what it stands for; once back on its screen, if
        // its answer led elsewhere.
        if (!again_.empty() && again_.rfind(here + " | ", 0) == 0) {
            const std::string key = std::exchange(again_, std::string());
            for (const auto& c : fresh)
                if (c.key == key) return c;
        }
        if (const auto key = nextFirst(here)) {
            for (const auto& [c, first] : firsts)
                if (first == *key) return c;
            if (const auto o = options_.openers.find(*key); o != options_.openers.end() && openerTaps_[*key] < 2)
                if (const auto n = within.find(o->second); n != within.end()) {
                    ++openerTaps_[*key];
                    return Control{n->second, o->second};
                }
        }
        if (fresh.empty()) return std::nullopt;
        // The control of the lowest rank: the same whatever order the listeners
        // were added in and whatever was tapped before.
        return *std::min_element(fresh.begin(), fresh.end(), [this](const Control& a, const Control& b) { return ranksBefore(a, b); });
    }

    // A control's rank in this round: drawn from the seed, the round and its
    // key (FNV-1a, then a mix), nothing else; so the choice among the
    // controls on a screen hangs on the screen alone, not on when a reply came
    // or how many draws the walk made before.
    std::uint64_t rankOf(const std::string& key) const {
        std::uint64_t h = 14695981039346656037ull;
        auto add = [&h](std::uint64_t v) {
            for (int i = 0; i < 8; ++i, v >>= 8) h = (h ^ (v & 0xff)) * 1099511628211ull;
        };
        add(options_.seed);
        add(static_cast<std::uint64_t>(rounds_));
        for (unsigned char c : key) h = (h ^ c) * 1099511628211ull;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return h;
    }
    bool ranksBefore(const Control& a, const Control& b) const {
        const auto ra = rankOf(a.key), rb = rankOf(b.key);
        return ra != rb ? ra < rb : a.key < b.key;
    }

    // An untried control of the top screen whose centre lies beyond the edge
    // of its view, brought into reach by a drag; none when no drag brings one.
    // `firsts`: only the world's first controls, in their order, before any
    // other control is tapped (a hub's card past the screen's edge).
    std::optional<Control> pickBeyondEdge(bool firsts = false) {
        if (guide() != nullptr) return std::nullopt;  // the guide lets no drag through
        const auto& stack = PanelStack::instance().Panel_Stack;
        const engine::Node* top = stack.empty() ? nullptr : stack.back().panel.get();
        const std::string here = where();
        std::vector<Control> beyond;
        for (auto& n : engine::Engine::current().touch().targets()) {
            if (!within(*n, top) || !beyondEdge(*n)) continue;
            std::string key = here + " | " + pathOf(*n);
            const auto first = dueFirst(*n, key);
            if (firsts && (!first || *first != nextFirst(here).value_or(""))) continue;
            if ((first || !tried_.contains(key)) && !stuck_.contains(holderOf(*n, here))) beyond.push_back({n, std::move(key)});
        }
        while (!beyond.empty()) {
            const auto at = std::min_element(beyond.begin(), beyond.end(),
                                             [this](const Control& a, const Control& b) { return ranksBefore(a, b); });
            Control c = *at;
            beyond.erase(at);
            tried_.insert(c.key);
            if (bringIntoView(c)) {
                tried_.erase(c.key);
                outOfReach_.erase(c.key);
                return c;
            }
            if (stopped() || where() != here || Alerts::instance().dialogOpen()) return std::nullopt;
            outOfReach_.insert(c.key);
            stuck_.insert(holderOf(*c.node, here));
            std::erase_if(beyond, [&](const Control& o) { return stuck_.contains(holderOf(*o.node, here)); });
        }
        return std::nullopt;
    }
    // A list (a clipped area whose rows hold controls) is scrolled once, the
    // first time the walk meets it, before any of its rows is tapped: a
    // finger's drag along the rows by four tenths of the area, towards its
    // later rows; the row a list acts on is then judged where the rows do not
    // stand where they were built.
    void scrollLists() {
        if (guide() != nullptr || nextFirst(where())) return;
        dragLists(true);
    }
    // The lists of the top screen dragged once each towards their later rows
    // (`once`: only those not dragged before); false when none was.
    bool dragLists(bool once) {
        const auto& stack = PanelStack::instance().Panel_Stack;
        const engine::Node* top = stack.empty() ? nullptr : stack.back().panel.get();
        const std::string here = where();
        std::map<const engine::ClippingNode*, int> rowsWithControls;
        for (auto& n : engine::Engine::current().touch().targets()) {
            if (!within(*n, top) || !tappable(*n) || !reachable(*n)) continue;
            for (const engine::Node* a = n->getParent(); a != nullptr; a = a->getParent())
                if (auto* clip = dynamic_cast<const engine::ClippingNode*>(a)) {
                    ++rowsWithControls[clip];
                    break;
                }
        }
        bool dragged = false;
        for (const auto& [clip, controls] : rowsWithControls) {
            if (controls < 2 || (!scrolled_.insert(here + " | " + pathOf(*clip)).second && once)) continue;
            // Along the axis the clipped area's children are spread on.
            float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
            std::function<void(const engine::Node&)> spread = [&](const engine::Node& n) {
                for (const auto& c : n.getChildren()) {
                    const auto p = c->convertToWorldSpace({0, 0});
                    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
                }
            };
            for (const auto& c : clip->getChildren()) spread(*c);
            const auto view = worldBox(*clip, clip->getStencilRect()).intersection(wholeScreen());
            if (view.size.width < 40 || view.size.height < 40) continue;
            const bool vertical = y1 - y0 >= x1 - x0;
            // Later rows lie below (a vertical list) or to the right: the finger moves up or left.
            const engine::Vec2 move = vertical ? engine::Vec2{0, 0.4f * view.size.height} : engine::Vec2{-0.4f * view.size.width, 0};
            const auto starts = dragStarts(view, move, {view.getMidX(), view.getMidY()});
            if (starts.empty()) continue;
            drag(starts.front(), move, view);
            dragged = true;
            if (stopped() || where() != here || Alerts::instance().dialogOpen()) return dragged;
        }
        return dragged;
    }
    // A first control that names a row by its words, on this screen and due,
    // with no row in reach reading them: the screen's lists are dragged on
    // towards their later rows until one does (a few drags at most).
    void seekRow() {
        const auto key = nextFirst(where());
        if (!key || !options_.rows.contains(*key) || guide() != nullptr) return;
        const std::string here = where();
        for (int drags = 0; drags < kRowSeekDrags; ++drags) {
            for (auto& n : engine::Engine::current().touch().targets())
                if (reachable(*n) && dueFirst(*n, here + " | " + pathOf(*n)) == key) return;
            if (!dragLists(false) || stopped() || where() != here || Alerts::instance().dialogOpen()) return;
        }
    }
    // A control a finger could take whose centre lies past the edge of its view.
    static bool beyondEdge(const engine::Node& n) {
        if (!tappable(n)) return false;
        const auto view = viewOf(n);
        return view.size.width >= 8 && view.size.height >= 8 && !view.containsPoint(centreOf(n));
    }
    // What a control moves with: its clipped area, else its parent. Once no
    // drag brought one of its controls into reach, its others are not tried.
    static std::string holderOf(const engine::Node& n, const std::string& here) {
        const engine::Node* holder = n.getParent();
        for (const engine::Node* a = n.getParent(); a != nullptr; a = a->getParent())
            if (dynamic_cast<const engine::ClippingNode*>(a) != nullptr) {
                holder = a;
                break;
            }
        return here + " | " + (holder != nullptr ? pathOf(*holder) : std::string());
    }
    static bool within(const engine::Node& n, const engine::Node* top) {
        if (top == nullptr) return true;
        for (const engine::Node* a = &n; a != nullptr; a = a->getParent())
            if (a == top) return true;
        return false;
    }
    // Where a drag may begin inside a view: a point whose touch goes first to
    // a listener that is no push control (a list, a card row, a map) and
    // does not stop at the top screen's touch blocker. The points along the
    // drag begin on the side the finger moves away from; across it, on the
    // control's own line first.
    std::vector<engine::Vec2> dragStarts(const engine::Rect& view, engine::Vec2 move, engine::Vec2 control) const {
        const auto& stack = PanelStack::instance().Panel_Stack;
        const engine::Node* blocker = stack.empty() ? nullptr : stack.back().swallow.get();
        const bool alongX = std::abs(move.x) >= std::abs(move.y);
        const float sign = (alongX ? move.x : move.y) < 0 ? 1.0f : -1.0f;
        std::vector<float> across{alongX ? std::clamp(control.y, view.getMinY(), view.getMaxY())
                                         : std::clamp(control.x, view.getMinX(), view.getMaxX())};
        for (float f : {0.5f, 0.3f, 0.7f})
            across.push_back(alongX ? view.getMinY() + f * view.size.height : view.getMinX() + f * view.size.width);
        std::vector<engine::Vec2> out;
        for (float a : across)
            for (float f : {0.35f, 0.2f}) {
                const float g = 0.5f + sign * f;
                const engine::Vec2 p = alongX ? engine::Vec2{view.getMinX() + g * view.size.width, a}
                                              : engine::Vec2{a, view.getMinY() + g * view.size.height};
                const auto asked = engine::Engine::current().touch().candidatesAt(p);
                if (asked.empty() || asked.front().get() == blocker) continue;
                if (dynamic_cast<const engine::Pressable*>(asked.front().get()) != nullptr) continue;
                out.push_back(p);
            }
        return out;
    }
    // A finger's drag from `from` by `move` (through the engine's touch
    // input, in small moves a frame apart), kept inside `view`; false when the
    // way is too short to be a drag.
    bool drag(engine::Vec2 from, engine::Vec2 move, const engine::Rect& view) {
        static constexpr int kMovesPerDrag = 8;
        const engine::Vec2 to{std::clamp(from.x + move.x, view.getMinX() + 4, view.getMaxX() - 4),
                              std::clamp(from.y + move.y, view.getMinY() + 4, view.getMaxY() - 4)};
        if (std::abs(to.x - from.x) < 12 && std::abs(to.y - from.y) < 12) return false;
        auto& touch = world_.engine->touch();
        ++drags_;
        markTouch();
        touch.touchBegan(from);
        for (int k = 1; k <= kMovesPerDrag; ++k) {
            const float f = static_cast<float>(k) / kMovesPerDrag;
            touch.touchMoved({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
            run(1.0 / 30);
        }
        touch.touchEnded(to);
        settle(where(), "", sent_.size(), manualTime_, 0.5);
        return true;
    }
    // Drags what holds the control (through the engine's touch input, in
    // small moves a frame apart) towards its view's middle until its centre
    // is within reach; false when no drag moves it or it stays out of reach.
    bool bringIntoView(const Control& c) {
        static constexpr int kDragsPerControl = 6, kStartsPerDrag = 3;
        const std::string here = where();
        for (int round = 0; round < kDragsPerControl; ++round) {
            const auto view = viewOf(*c.node);
            const auto at = centreOf(*c.node);
            engine::Vec2 move{view.getMidX() - at.x, view.getMidY() - at.y};
            if (at.x >= view.getMinX() && at.x <= view.getMaxX()) move.x = 0;
            if (at.y >= view.getMinY() && at.y <= view.getMaxY()) move.y = 0;
            bool moved = false;
            int tries = 0;
            for (const auto& from : dragStarts(view, move, at)) {
                if (++tries > kStartsPerDrag) break;
                // The finger stays inside the view: a long way takes several drags.
                if (!drag(from, move, view)) continue;
                if (stopped() || where() != here || Alerts::instance().dialogOpen()) return false;
                const auto now = centreOf(*c.node);
                if (std::abs(now.x - at.x) >= 1 || std::abs(now.y - at.y) >= 1) {
                    moved = true;
                    break;
                }
            }
            if (c.node->isRunning() && reachable(*c.node)) return true;
            if (!moved || !c.node->isRunning()) return false;
        }
        return false;
    }

    // A close control by what a player sees: a button showing the common
    // close icon, whatever its name ("clise" on the arena).
    static bool showsCloseIcon(const engine::Node& n) {
        static constexpr std::string_view kIcon = "common_btn_close.png";
        const auto* b = dynamic_cast<const engine::Button*>(&n);
        const auto* image = b != nullptr ? b->getRenderer() : nullptr;
        if (image == nullptr || !image->getSpriteFrame()) return false;
        const std::string& frame = image->getSpriteFrame()->name;
        return frame.size() >= kIcon.size() && frame.compare(frame.size() - kIcon.size(), kIcon.size(), kIcon) == 0;
    }
    static bool isLeaving(const engine::Node& n, const std::string& path) { return isLeaving(path) || showsCloseIcon(n); }
    // A close or back control, by its name or its group's ("btn_close/btn").
    static bool isLeaving(const std::string& path) {
        const auto last = path.rfind('/');
        const auto group = last == std::string::npos || last == 0 ? std::string::npos : path.rfind('/', last - 1);
        std::string lower = path.substr(group == std::string::npos ? 0 : group + 1);
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        return lower.find("close") != std::string::npos || lower.find("back") != std::string::npos;
    }

    void run(double seconds, double frame = 1.0 / 30) {
        for (double t = 0; t < seconds; t += frame) {
            // From the end of the last frame (or the tap): what passed in
            // between, a wait of the walk's own included.
            const auto gapStart = std::max(lastStepEnd_, tappedClock_);
            const bool playingBefore =
                awaitingDrawn_ && framesSinceTap_ > 0 && playsItsOwnTime() && sceneName() == tapTops_.back();
            bool playing = false;
            const auto stepStart = std::chrono::steady_clock::now();
            // A wait of the walk's own while something played for its own
            // time is not the client's, even when that time ran out in it: a
            // player's next frame comes at its turn.
            if (playingBefore) playingTime_ += stepStart - gapStart;
            world_.engine->director().step(static_cast<float>(frame));
            if (awaitingDrawn_) {
                // A frame stepped wholly within what plays for its own time
                // (the curtain's closing second before the switch runs, a
                // battle's rounds before its result), after the tap's first
                // frame and on the tap's scene, is not the client's. The frame
                // the switch runs in is, and so are those after it.
                playing = playingBefore && playsItsOwnTime() && sceneName() == tapTops_.back();
                ++framesSinceTap_;
                noteDrawn(std::chrono::steady_clock::now());
            }
            manualTime_ += frame;
            // A screen open only until its answer came (a presentation a reply closes) was open too.
            noteClasses();
            judgeUnasked();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
            lastStepEnd_ = std::chrono::steady_clock::now();
            if (playing && awaitingDrawn_) playingTime_ += lastStepEnd_ - stepStart;
        }
    }
    // The first frame after a tap with a screen or scene on top that was not
    // open at the tap: the tap's time to drawn (the frame's end, taken before
    // anything is looked at).
    void noteDrawn(std::chrono::steady_clock::time_point frameEnd) {
        const auto panels = panelNames();
        const std::string top = panels.empty() ? sceneName() : panels.back();
        if (std::find(tapTops_.begin(), tapTops_.end(), top) != tapTops_.end()) return;
        awaitingDrawn_ = false;
        drawn(top, std::chrono::duration<double>(frameEnd - tappedClock_ - playingTime_).count(),
              std::chrono::duration<double>(playingTime_).count());
    }
    // Something on the alert layer that takes the touches of the whole screen
    // and is no control.
    static bool covered() {
        const auto size = engine::Engine::current().director().getVisibleSize();
        const auto asked = engine::Engine::current().touch().candidatesAt({size.width / 2, size.height / 2});
        if (asked.empty() || dynamic_cast<const engine::Pressable*>(asked.front().get()) != nullptr) return false;
        const auto box = asked.front()->getBoundingBox();
        if (box.size.width < size.width * 0.9f || box.size.height < size.height * 0.9f) return false;
        return pathOf(*asked.front()).rfind("_rootScene/root/alert/", 0) == 0;
    }
    static bool waiting() {
        return LoadingFrame::instance().shown() != LoadingFrame::Kind::None || LoadingFrame::instance().cloudUp() ||
               !SceneSystem::instance().lockOwners().empty();
    }
    static std::string waitText() {
        std::string locks;
        for (const auto& o : SceneSystem::instance().lockOwners()) locks += " " + o;
        return "locks:" + locks + ", loading frame " + std::to_string(static_cast<int>(LoadingFrame::instance().shown())) +
               (LoadingFrame::instance().cloudUp() ? ", cloud" : "");
    }
    // The requests the client sent since `from` (an index into sent_) that are
    // the tap's own: not one it also sends of its own accord (sent in the ten
    // manual seconds before the tap, a resynchronisation's).
    // A request sent while the touch itself was handled is the tap's in any case.
    std::vector<std::size_t> ownIndices(std::size_t from, double tappedAt) const {
        std::set<std::string> periodic;
        for (std::size_t i = 0; i < from; ++i)
            if (sent_[i].at >= tappedAt - 10) periodic.insert(sent_[i].name);
        std::vector<std::size_t> out;
        for (std::size_t i = from; i < sent_.size(); ++i)
            if (sent_[i].at <= tappedAt || !periodic.contains(sent_[i].name)) out.push_back(i);
        return out;
    }
    std::vector<std::string> ownRequests(std::size_t from, double tappedAt) const {
        std::vector<std::string> out;
        for (const auto i : ownIndices(from, tappedAt)) out.push_back(sent_[i].name);
        return out;
    }
    // Marks the requests since `from` that were the touch's own.
    void noteOwn(std::size_t from, double tappedAt) {
        own_.resize(sent_.size(), false);
        for (const auto i : ownIndices(from, tappedAt)) own_[i] = true;
    }

    // ---- what the account gets (ExplorerAccount.h) ----

    // The account's state on the server (null when it cannot be read).
    nlohmann::json accountState() {
        auto got = control_.Get(("/control/state?uid=" + IODefines::instance().uid).c_str());
        if (!got || got->status != 200) return {};
        auto j = nlohmann::json::parse(got->body, nullptr, false);
        return j.is_discarded() ? nlohmann::json() : j;
    }
    // The state, read again only when a request went out since the last
    // read (the server changes an account only on a request).
    const nlohmann::json& stateNow() {
        if (!stateRead_ || stateSent_ != sent_.size()) {
            state_ = accountState();
            stateRead_ = true;
            stateSent_ = sent_.size();
        }
        return state_;
    }
    // The names a player reads for what an account holds: each drop's name
    // as the client gives it (the shipped tables' rows), with the holding
    // the ledger counts it under; the amounts' words, capitalised or not.
    static const judge::HoldingNames& holdingNames() {
        static const judge::HoldingNames names = [] {
            judge::HoldingNames n;
            auto holdingOf = [](int type, int id) {
                auto drop = std::make_shared<msg::DropData>();
                drop->set_type(type);
                drop->set_id(id);
                drop->set_count(1);
                const auto given = shown({drop});
                return given.size() == 1 ? given.begin()->first : std::string();
            };
            for (int type : {3, 4, 5, 14, 15, 16, 18, 19}) {
                const std::string key = holdingOf(type, 0), name = dropName(type, 0);
                n.add(name, key);
                std::string lower = name;
                std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                n.add(lower, key);
            }
            n.add("gem", "gems");
            // The commander's prestige (a contest's currency) shares its word with the reputation a drop gives.
            n.add("Prestige", "prestige");
            n.add("prestige", "prestige");
            // The rush-hour ladder's honour is a holding of its own, which its screens call honour.
            n.add("Honour", "ladder honour");
            n.add("honour", "ladder honour");
            n.add("Electricity", "electricity");
            n.add("electricity", "electricity");
            const std::pair<int, const char*> tables[] = {
                {1, "item.txt"},          {2, "parts.txt"},        {6, "paperData.txt"},     {7, "paperPieceData.txt"},
                {9, "partspieces.txt"},   {11, "medalpiece.txt"},  {12, "captainPieceData.txt"}, {13, "seikopiece.txt"},
                {20, "medalData.txt"},    {21, "captainData.txt"},
            };
            for (const auto& [type, file] : tables) {
                std::ifstream in(sourceDir() + "/res/config/" + file);
                int line = 0;
                for (std::string row; std::getline(in, row);) {
                    if (++line <= 2) continue;
                    const int id = std::atoi(row.c_str());
                    if (id <= 0) continue;
                    if (const std::string key = holdingOf(type, id); !key.empty()) n.add(dropName(type, id), key);
                }
            }
            n.addPiecesInstead();
            return n;
        }();
        return names;
    }
    // The visible labels below a node, in drawing order.
    static void labelsBelow(const engine::Node& n, std::vector<const engine::Label*>& out) {
        if (!n.isVisible()) return;
        if (auto* l = dynamic_cast<const engine::Label*>(&n); l != nullptr && n.getName() != "shadow" &&
                                                               dynamic_cast<const engine::Label*>(n.getParent()) == nullptr &&
                                                               !judge::trimmed(l->getString()).empty())
            out.push_back(l);
        for (const auto& c : n.getChildren()) labelsBelow(*c, out);
    }
    static bool inside(const engine::Node& n, const engine::Node& top) {
        for (const engine::Node* a = &n; a != nullptr; a = a->getParent())
            if (a == &top) return true;
        return false;
    }
    // The row of a list that holds a node (a row of a list's strip, its
    // clipped area's child), if any.
    static const engine::Node* rowOf(const engine::Node& control) { return listRowOf(control); }
    // The count of a name label's cell: the count label nearest to it in the
    // smallest group holding both, with no other name between.
    static const engine::Label* countOf(const engine::Label& name, const engine::Node& scope) {
        const auto& names = holdingNames();
        for (const engine::Node* a = name.getParent(); a != nullptr; a = a->getParent()) {
            std::vector<const engine::Label*> near;
            labelsBelow(*a, near);
            const engine::Label* best = nullptr;
            float bestDistance = 0;
            bool otherName = false;
            const auto at = centreOf(name);
            for (const auto* l : near) {
                if (l == &name) continue;
                if (names.named(l->getString())) otherName = true;
                if (!judge::countText(l->getString())) continue;
                const auto c = centreOf(*l);
                const float d = std::hypot(c.x - at.x, c.y - at.y);
                if (best == nullptr || d < bestDistance) best = l, bestDistance = d;
            }
            if (otherName) return nullptr;
            if (best != nullptr) return best;
            if (a == &scope) return nullptr;
        }
        return nullptr;
    }
    // The figures the labels below a scope read: a cell's name with its
    // count, a text naming figures ("Repair Kit x5", "20 gems, 1000 gold");
    // texts of conditions and standings left out when `prizesOnly`.
    struct ReadFigure {
        judge::Figure figure;
        const engine::Label* label;
        const engine::Label* count;  // the count label of a cell, if any
    };
    static std::vector<ReadFigure> figuresBelow(const engine::Node& scope, bool prizesOnly) {
        const auto& names = holdingNames();
        std::vector<const engine::Label*> labels;
        labelsBelow(scope, labels);
        std::vector<ReadFigure> out;
        for (const auto* l : labels) {
            const std::string& text = l->getString();
            if (const auto* keys = names.named(text)) {
                const auto* count = countOf(*l, scope);
                const auto amount = count != nullptr ? judge::countText(count->getString()) : std::nullopt;
                judge::Figure f{*keys->begin(), amount, text + (count ? " " + count->getString() : ""),
                                {std::next(keys->begin()), keys->end()}, {}, false};
                if (const auto* other = names.insteadOf(text)) f.instead.assign(other->begin(), other->end());
                // A card's word that the account holds it already goes with its name.
                if (const auto* card = l->getParent())
                    for (const auto* l2 : labels)
                        if (l2 != l && l2->getParent() == card && judge::keptAsHeld(l2->getString()))
                            f.text += " " + l2->getString();
                out.push_back({std::move(f), l, count});
                continue;
            }
            if (prizesOnly && judge::condition(text)) continue;
            for (auto& f : names.figures(text))
                if (f.amount) out.push_back({std::move(f), l, nullptr});
        }
        return out;
    }
    static std::vector<judge::Figure> plain(const std::vector<ReadFigure>& read) {
        std::vector<judge::Figure> out;
        for (const auto& r : read) out.push_back(r.figure);
        return out;
    }
    // A control's caption: the labels it holds and those its group draws inside its box.
    static std::vector<const engine::Label*> captionOf(const engine::Node& control) {
        std::vector<const engine::Label*> out;
        labelsBelow(control, out);
        if (control.getParent() == nullptr) return out;
        const auto box = worldBox(control, control.getHitArea());
        std::vector<const engine::Label*> near;
        labelsBelow(*control.getParent(), near);
        for (const auto* l : near) {
            const auto c = centreOf(*l);
            if (box.containsPoint(c) && std::find(out.begin(), out.end(), l) == out.end()) out.push_back(l);
        }
        return out;
    }
    static judge::Deed deedOfControl(const engine::Node& control) {
        for (const auto* l : captionOf(control))
            if (const auto d = judge::deedOf(l->getString()); d != judge::Deed::Other) return d;
        return judge::Deed::Other;
    }
    // The screen (panel or scene) a node is drawn on.
    static const engine::Node* screenNodeOf(const engine::Node& n) {
        const auto& stack = PanelStack::instance().Panel_Stack;
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if (it->panel && inside(n, *it->panel)) return it->panel.get();
        return engine::Engine::current().director().getRunningScene();
    }
    // The price tied to a control: the currency figures of the labels of its
    // row (a list's) or screen whose nearest control that buys, draws or
    // exchanges is this one (its caption's own first).
    // The controls below a scope that pay for what they give (buy, draw,
    // exchange), with their centres: a price or a "Free" outside a list
    // belongs to the one of them nearest to it.
    using Payers = std::vector<std::pair<const engine::Node*, engine::Vec2>>;
    static Payers payersIn(const engine::Node& scope) {
        Payers out;
        for (const auto& t : engine::Engine::current().touch().targets())
            if (t->isRunning() && inside(*t, scope) && visibleUp(*t) && tappable(*t))
                if (const auto d = deedOfControl(*t); d == judge::Deed::Buy || d == judge::Deed::Draw || d == judge::Deed::Exchange)
                    out.push_back({t.get(), centreOf(*t)});
        return out;
    }
    static const engine::Node* nearestPayer(const Payers& payers, const engine::Label& label) {
        const auto at = centreOf(label);
        const engine::Node* nearest = nullptr;
        float best = 0;
        for (const auto& [n, c] : payers) {
            const float d = std::hypot(c.x - at.x, c.y - at.y);
            if (nearest == nullptr || d < best) nearest = n, best = d;
        }
        return nearest;
    }
    // Whether the price tied to a control reads "Free": a label of its list
    // row, or outside a list one of its screen nearer to it than to any other
    // control that pays (a buff's "Free" in the buff's group beside its Buy).
    static bool shownFree(const engine::Node& control) {
        const engine::Node* row = rowOf(control);
        const engine::Node* scope = row != nullptr ? row : screenNodeOf(control);
        if (scope == nullptr) return false;
        std::vector<const engine::Label*> labels;
        labelsBelow(*scope, labels);
        const Payers payers = row != nullptr ? Payers{} : payersIn(*scope);
        return std::any_of(labels.begin(), labels.end(), [&](const engine::Label* l) {
            return judge::freeText(l->getString()) && (row != nullptr || nearestPayer(payers, *l) == &control);
        });
    }
    std::vector<judge::Figure> priceOf(const engine::Node& control, judge::Deed deed, const judge::Amounts& held) {
        // A claim is free; a fight's row shows what it brings, its cost is no figure of the row's; a replay costs nothing.
        if (deed == judge::Deed::Claim || deed == judge::Deed::Fight || deed == judge::Deed::Replay) return {};
        const engine::Node* row = rowOf(control);
        const engine::Node* scope = row != nullptr ? row : screenNodeOf(control);
        if (scope == nullptr) return {};
        const auto payers = payersIn(*scope);
        const auto caption = captionOf(control);
        std::vector<judge::Figure> out;
        for (const auto& r : figuresBelow(*scope, false)) {
            if (!judge::currency(r.figure.key) || !r.figure.amount) continue;
            // A figure that reads what the account holds is its balance.
            if (*r.figure.amount == judge::amountOf(held, r.figure.key) && *r.figure.amount != 0) continue;
            const std::string& text = r.label->getString();
            const bool own = std::find(caption.begin(), caption.end(), r.label) != caption.end();
            // Two figures in one text are a choice or a list, no price; a
            // screen's figure is a price where it says so.
            std::string name = r.label->getName();
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            const bool named = judge::priceWords(text) || name.find("price") != std::string::npos ||
                               name.find("cost") != std::string::npos;
            // A list row's price is its own row's.
            if (!own && (holdingNames().figures(text).size() != 1 || (judge::condition(text) && !judge::priceWords(text)) ||
                         (row == nullptr && (!named || rowOf(*r.label) != nullptr))))
                continue;
            if (!own && nearestPayer(payers, *r.label) != &control) continue;
            out.push_back(r.figure);
        }
        if (out.empty()) iconPrice(control, caption, out);
        return out;
    }
    // A caption that reads a bare figure ("Worship (100)") beside a
    // currency's icon in the control's group (the gem, the gold coin): that
    // figure in that currency is its price.
    static void iconPrice(const engine::Node& control, const std::vector<const engine::Label*>& caption, std::vector<judge::Figure>& out) {
        static const std::regex bare(R"(^[^\d]*?\(?(\d{1,3}(?:,\d{3})+|\d+)\)?\s*$)");
        if (control.getParent() == nullptr) return;
        std::string currency;
        std::function<void(const engine::Node&)> icons = [&](const engine::Node& n) {
            if (!n.isVisible()) return;
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&n); sprite && sprite->getSpriteFrame()) {
                const std::string& frame = sprite->getSpriteFrame()->name;
                const bool gem = frame == "gem.png" || (frame.size() > 8 && frame.compare(frame.size() - 8, 8, "/gem.png") == 0);
                if (gem) currency = "gems";
                else if (frame.find("gold_icon") != std::string::npos) currency = "gold";
            }
            for (const auto& c : n.getChildren()) icons(*c);
        };
        icons(*control.getParent());
        if (currency.empty()) return;
        for (const auto* l : caption) {
            std::smatch m;
            const std::string text = judge::trimmed(l->getString());
            if (std::regex_match(text, m, bare))
                if (const auto n = judge::numberText(m[1].str())) {
                    out.push_back({currency, n, text, {}, {}, false});
                    return;
                }
        }
    }
    static bool visibleUp(const engine::Node& n) {
        for (const engine::Node* a = &n; a != nullptr; a = a->getParent())
            if (!a->isVisible()) return false;
        return true;
    }
    // The balances shown before a press: figures of a currency that read
    // what the account holds (a large amount, so no price that happens to
    // equal it).
    struct Balance {
        const engine::Label* label;
        std::string text;
        judge::Figure figure;
    };
    std::vector<Balance> balancesShown(const judge::Amounts& held) {
        std::vector<Balance> out;
        auto* scene = engine::Engine::current().director().getRunningScene();
        if (scene == nullptr) return out;
        std::vector<const engine::Label*> labels;
        labelsBelow(*scene, labels);
        // A balance reads a name and its figure alone ("Gems: 15570", "Gold 70,110"), no sentence.
        static const std::regex alone(R"(^[A-Za-z ]+:?\s*[\d,.]+[KM]?$)");
        for (const auto* l : labels) {
            const std::string text = judge::trimmed(l->getString());
            if (!std::regex_match(text, alone)) continue;
            for (const auto& f : holdingNames().figures(text))
                if (f.amount && judge::currency(f.key) && *f.amount >= 1000 && *f.amount == judge::amountOf(held, f.key))
                    out.push_back({l, l->getString(), f});
        }
        return out;
    }
    // What a press is shown before it: its deed, the prizes of its row, its
    // price, the account's holdings and the balances on view.
    struct AccountLook {
        bool read = false;
        nlohmann::json state;
        judge::Amounts holdings;
        judge::Deed deed = judge::Deed::Other;
        std::string caption;
        std::vector<judge::Figure> prizes, prices;
        std::vector<Balance> balances;
        bool free = false;
    };
    AccountLook lookAtAccount(const engine::Node& control) {
        AccountLook out;
        out.state = stateNow();
        if (out.state.is_null()) return out;
        out.read = true;
        out.holdings = holdings(out.state);
        out.deed = deedOfControl(control);
        for (const auto* l : captionOf(control)) out.caption += (out.caption.empty() ? "" : " / ") + judge::oneLine(l->getString());
        const engine::Node* row = rowOf(control);
        if (row != nullptr) out.prizes = plain(figuresBelow(*row, true));
        out.free = shownFree(control);
        out.prices = priceOf(control, out.deed, out.holdings);
        // A price is no prize.
        out.prizes.erase(std::remove_if(out.prizes.begin(), out.prizes.end(), [&](const judge::Figure& f) {
                             return std::any_of(out.prices.begin(), out.prices.end(), [&](const judge::Figure& p) {
                                 return p.text == f.text && p.key == f.key;
                             });
                         }), out.prizes.end());
        out.balances = balancesShown(out.holdings);
        return out;
    }
    // The figures of the toasts: what they say was given, and a price they
    // tell ("... for 100 gems").
    static void toastFigures(const std::vector<std::string>& toasts, std::vector<judge::Figure>& gains, std::vector<judge::Figure>& prices) {
        for (const auto& t : toasts) {
            const auto cut = t.find(" for ");
            for (auto& f : holdingNames().figures(t.substr(0, cut)))
                if (f.amount) gains.push_back(std::move(f));
            if (cut != std::string::npos)
                for (auto& f : holdingNames().figures(t.substr(cut)))
                    if (f.amount && judge::currency(f.key)) prices.push_back(std::move(f));
        }
    }
    // Whether a label lies in a list's clipped area.
    static bool inList(const engine::Label& l) {
        for (const engine::Node* a = l.getParent(); a != nullptr; a = a->getParent())
            if (dynamic_cast<const engine::ClippingNode*>(a) != nullptr) return true;
        return false;
    }
    // The figures read as changes on a screen ("Gold +500"; a name's label
    // and a "+500" label of the same group).
    static std::vector<judge::ResultChange> changesShown(const engine::Node& screen) {
        const auto& names = holdingNames();
        std::vector<const engine::Label*> labels;
        labelsBelow(screen, labels);
        std::vector<judge::ResultChange> out;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const std::string& text = labels[i]->getString();
            if (text.find('+') == std::string::npos && !names.named(text)) continue;
            if (const auto* keys = names.named(text)) {
                // A name's label, its change in the next label of its group.
                if (i + 1 < labels.size() && labels[i + 1]->getParent() == labels[i]->getParent())
                    if (const auto n = judge::plusFigure(labels[i + 1]->getString()))
                        out.push_back({*keys->begin(), *n, text + " " + labels[i + 1]->getString(), {std::next(keys->begin()), keys->end()}});
                continue;
            }
            for (const auto& f : names.figures(text))
                if (f.amount && f.plus) out.push_back({f.key, *f.amount, text, f.also});
        }
        return out;
    }
    void noteExchange(const std::string& screen, const std::string& control, const std::vector<std::string>& requests,
                      const AccountLook& was, const View& before, const View& after) {
        if (!was.read) return;
        const auto& now = stateNow();
        if (now.is_null()) return;
        judge::Exchange e;
        e.caption = was.caption;
        e.deed = was.deed;
        e.prizes = was.prizes;
        e.prices = was.prices;
        e.free = was.free;
        e.before = was.holdings;
        e.after = holdings(now);
        e.stateChanged = was.state != now;
        e.toasts = newToasts(before, after);
        toastFigures(e.toasts, e.toastFigures, e.prices);
        // What the screen the answer opened shows it gave, for a press that claims, buys, draws or exchanges.
        const bool opened = openedScreen(before, after);
        const auto& stack = PanelStack::instance().Panel_Stack;
        const bool trades = e.deed != judge::Deed::Other && e.deed != judge::Deed::Fight && e.deed != judge::Deed::Replay;
        if (opened && trades && !stack.empty() && stack.back().panel) {
            const auto read = figuresBelow(*stack.back().panel, false);
            e.resultFigures = plain(read);
            e.resultIsList = std::any_of(read.begin(), read.end(), [](const ReadFigure& r) { return inList(*r.label); });
        }
        // A balance that still reads what the account held before.
        std::set<const engine::Label*> live;
        if (auto* scene = engine::Engine::current().director().getRunningScene()) {
            std::vector<const engine::Label*> labels;
            labelsBelow(*scene, labels);
            live.insert(labels.begin(), labels.end());
        }
        for (const auto& b : was.balances)
            if (live.contains(b.label) && b.label->getString() == b.text &&
                judge::amountOf(e.after, b.figure.key) != judge::amountOf(e.before, b.figure.key))
                e.unredrawn.push_back(b.figure);
        std::string requested;
        for (const auto& r : requests) requested += " " + r;
        const std::string what = judge::labelName(control);
        auto read = [](const std::vector<judge::Figure>& figures) {
            std::string out;
            for (const auto& f : figures)
                out += (out.empty() ? "" : ", ") + f.key + (f.amount ? " " + std::to_string(*f.amount) : std::string()) + " (\"" +
                       judge::oneLine(f.text) + "\")";
            return out;
        };
        exchangeLog_.push_back(screen + " | " + control + " |" + requested + " | \"" + e.caption + "\" | prizes: " +
                               read(e.prizes) + " | prices: " + read(e.prices) + " | toasts: " +
                               read(e.toastFigures) + " | result: " + judge::figuresText(e.resultFigures) +
                               " | change: " + judge::amountsText(judge::change(e.before, e.after)) +
                               (e.stateChanged ? " (state changed in" + changedParts(was.state, now) + ")" : " (state unchanged)"));
        exchanged_.insert(screen + " | " + what);
        for (const auto& f : judge::judgeExchange(e))
            find(f.invariant, screen, what, "a press of \"" + e.caption + "\" (" + requested.substr(1) + "): " + f.detail);
        // A request made outside a fight breaks the chain from a fight's start
        // to its result: a result that opens after it is not judged (a fight's
        // result that comes late may open over the next press's screen).
        if (before.scene.rfind("BattleScene", 0) != 0) fightStarted_ = false;
        noteFightStart(before, after, was.state);
        if (e.deed == judge::Deed::Replay) fightStarted_ = false;
        if (e.deed == judge::Deed::Fight) {
            fightBefore_ = e.before;
            fightStarted_ = true;
        }
        // A screen the answer opened that reads changes ("Gold +500"): a
        // fight's result against the press that started that fight, once (a
        // result that opens over another press may be a late fight's).
        if (opened && !stack.empty() && stack.back().panel) {
            const bool fight = fightStarted_ && (inBattle(before, after) || e.deed == judge::Deed::Fight);
            if (fight) {
                judgeChanges(after.panels.back(), *stack.back().panel, fightBefore_, e.after);
                fightStarted_ = false;
            }
        }
    }
    // The parts of a state that differ (its keys two levels down), for the walk's record.
    static std::string changedParts(const nlohmann::json& a, const nlohmann::json& b) {
        std::string out;
        if (!a.is_object() || !b.is_object()) return " all";
        for (const auto& [k, v] : b.items()) {
            if (a.contains(k) && a[k] == v) continue;
            if (!a.contains(k) || !v.is_object() || !a[k].is_object()) {
                out += " " + k;
                continue;
            }
            for (const auto& [k2, v2] : v.items())
                if (!a[k].contains(k2) || a[k][k2] != v2) out += " " + k + "." + k2;
        }
        return out;
    }
    // Whether the top screen after a press is one it opened (not one a close left on top).
    static bool openedScreen(const View& before, const View& after) {
        if (after.panels.empty()) return false;
        const auto& top = after.panels.back();
        return std::count(after.panels.begin(), after.panels.end(), top) > std::count(before.panels.begin(), before.panels.end(), top);
    }
    // A press or a dialog's answer that started a fight: its result, when
    // it comes, shows the account's change since.
    void noteFightStart(const View& before, const View& after, const nlohmann::json& stateBefore) {
        if (after.scene.rfind("BattleScene", 0) != 0 || before.scene.rfind("BattleScene", 0) == 0 || stateBefore.is_null()) return;
        fightBefore_ = holdings(stateBefore);
        fightStarted_ = true;
    }
    static bool inBattle(const View& before, const View& after) {
        return before.scene.rfind("BattleScene", 0) == 0 || after.scene.rfind("BattleScene", 0) == 0;
    }
    // A result screen's changes against the account's change since `since`.
    void judgeChanges(const std::string& screen, const engine::Node& panel, const judge::Amounts& since, const judge::Amounts& now) {
        const auto shownChanges = changesShown(panel);
        if (shownChanges.empty()) return;
        exchanged_.insert(screen + " | -");
        for (const auto& f : judge::judgeResult(shownChanges, judge::change(since, now))) find(f.invariant, screen, "-", f.detail);
    }
    // A result screen that opened over a fight, after the press that started it.
    void judgeFightResult(const View& before, const View& after) {
        if (!fightStarted_ || !openedScreen(before, after)) return;
        const auto& stack = PanelStack::instance().Panel_Stack;
        if (stack.empty() || !stack.back().panel) return;
        const auto& now = stateNow();
        if (now.is_null()) return;
        judgeChanges(after.panels.back(), *stack.back().panel, fightBefore_, holdings(now));
        fightStarted_ = false;
    }

    // ---- texts a layout or a world left ----

    // The labels' texts of the layouts that are placeholders (by the label's
    // name), and those that are figures (a list's row that keeps them shows
    // the same figure in every row).
    struct LayoutTexts {
        std::set<std::pair<std::string, std::string>> placeholders, figures;
    };
    static const LayoutTexts& layoutTexts() {
        static const LayoutTexts texts = [] {
            LayoutTexts t;
            std::function<void(const LayoutList&)> visit;
            // A layout's caption in another script shows as its English.
            std::map<std::string, std::string> english;
            {
                std::ifstream in(sourceDir() + "/res/normal/localization/en/captionLocalText.txt");
                int line = 0;
                for (std::string row; std::getline(in, row);) {
                    if (++line <= 2) continue;
                    const auto tab = row.find('\t');
                    if (tab != std::string::npos) english[judge::trimmed(row.substr(0, tab))] = judge::trimmed(row.substr(tab + 1));
                }
            }
            auto keep = [&](const std::string& name, const std::string& shown) {
                if (judge::placeholderShape(shown)) t.placeholders.insert({name, shown});
                // A figure: more digits than letters ("99", "Lv.99"), not a sentence with a time in it.
                const auto digits = std::count_if(shown.begin(), shown.end(), ::isdigit);
                const auto letters = std::count_if(shown.begin(), shown.end(), ::isalpha);
                if (digits > 0 && digits >= letters && shown.size() >= 2) t.figures.insert({name, shown});
            };
            visit = [&](const LayoutList& list) {
                for (const auto& e : list) {
                    if (!e) continue;
                    const auto name = e->text("name"), type = e->text("type"), text = e->text("text");
                    if (name && type && *type == "label" && text) {
                        const std::string shown = judge::trimmed(*text);
                        keep(*name, shown);
                        if (const auto it = english.find(shown); it != english.end()) keep(*name, it->second);
                    }
                    if (const auto* kids = e->list("children")) visit(*kids);
                }
            };
            for (const auto& f : std::filesystem::directory_iterator(sourceDir() + "/res/normal/layout")) {
                if (f.path().extension() != ".lua") continue;
                std::ifstream in(f.path());
                std::stringstream body;
                body << in.rdbuf();
                const auto parsed = parseLayout(body.str(), f.path().filename().string());
                if (!parsed.layout) continue;
                if (const auto* kids = parsed.layout->list("children")) visit(*kids);
            }
            return t;
        }();
        return texts;
    }
    // A label still showing its layout's placeholder, a sample name, the
    // same layout figure in every row of a list, a prize cell that does not fit.
    void judgeLeftTexts(const engine::Node& root) {
        const auto& layouts = layoutTexts();
        std::vector<const engine::Label*> labels;
        labelsBelow(root, labels);
        std::map<const engine::Node*, std::map<std::string, std::vector<std::string>>> rows;  // list strip -> row path -> texts
        for (const auto* l : labels) {
            const std::string text = judge::trimmed(l->getString());
            const std::string screen = screenOf(*l);
            if (layouts.placeholders.contains({l->getName(), text}))
                find(judge::invariant::kPlaceholder, screen, judge::oneLine(text),
                     "the label " + pathOf(*l) + " still shows its layout's text \"" + judge::oneLine(text) + "\"");
            if (judge::sampleName(text))
                find(judge::invariant::kSampleName, screen, judge::shownAs(judge::invariant::kNameless, text),
                     "the label " + pathOf(*l) + " reads the sample name \"" + text + "\"");
            if (const engine::Node* row = rowOf(*l); row != nullptr && layouts.figures.contains({l->getName(), text})) {
                std::string below;
                for (const engine::Node* a = l; a != row; a = a->getParent()) below = "/" + a->getName() + below;
                rows[row->getParent()][below].push_back(text);
            }
        }
        for (const auto& [strip, byPath] : rows) {
            std::size_t shown = 0;
            for (const auto& c : strip->getChildren()) shown += c->isVisible() ? 1 : 0;
            for (const auto& [below, texts] : byPath)
                if (texts.size() >= 3 && texts.size() == shown && std::all_of(texts.begin(), texts.end(), [&](const auto& t) { return t == texts[0]; }))
                    find(judge::invariant::kPlaceholder, screenOf(*strip), judge::oneLine(texts[0]),
                         "every row of " + pathOf(*strip) + " shows its layout's \"" + judge::oneLine(texts[0]) + "\" at " + below.substr(1));
        }
    }
    // A prize cell's name or count that does not fit: cut with an ellipsis,
    // partly hidden under a picture of its own cell drawn after it (a name
    // that wraps onto its icon), or cut by its list's edge while its row
    // lies inside the list.
    void judgeCells(const Drawn& drawn) {
        const auto& names = holdingNames();
        std::set<const engine::Node*> cells;
        for (const auto& t : drawn.texts)
            if (const auto* l = dynamic_cast<const engine::Label*>(t.node); l != nullptr && names.named(l->getString())) {
                cells.insert(l);
                if (const auto* count = countOf(*l, *screenNodeOf(*l))) cells.insert(count);
            }
        for (const auto& t : drawn.texts) {
            if (!cells.contains(t.node)) continue;
            const auto& label = static_cast<const engine::Label&>(*t.node);
            std::string why;
            if (label.layout().truncated) why = "is cut with an ellipsis";
            const engine::Node* cell = label.getParent();
            int hiddenWords = 0;
            for (const auto& word : t.lines)
                if (std::any_of(drawn.covers.begin(), drawn.covers.end(), [&](const Cover& c) {
                        return c.order > t.order && c.node != nullptr && inside(*c.node, *cell) && c.box.getMinX() <= word.getMinX() &&
                               c.box.getMaxX() >= word.getMaxX() && c.box.getMinY() <= word.getMinY() && c.box.getMaxY() >= word.getMaxY();
                    }))
                    ++hiddenWords;
            if (why.empty() && hiddenWords > 0 && hiddenWords < static_cast<int>(t.lines.size()))
                why = "shows " + std::to_string(t.lines.size() - static_cast<std::size_t>(hiddenWords)) + " of its " +
                      std::to_string(t.lines.size()) + " words, the others under a picture of its cell";
            if (why.empty())
                if (const auto* row = rowOf(label); row != nullptr)
                    if (const auto clip = clipOf(label)) {
                        const auto rowBox = worldBox(*row);
                        const bool rowInside = rowBox.getMinX() >= clip->getMinX() - kOverlapSlack && rowBox.getMaxX() <= clip->getMaxX() + kOverlapSlack &&
                                               rowBox.getMinY() >= clip->getMinY() - kOverlapSlack && rowBox.getMaxY() <= clip->getMaxY() + kOverlapSlack;
                        if (rowInside && drawnLines(label).size() > t.lines.size()) why = "is cut by its list's edge";
                    }
            if (why.empty()) continue;
            find(judge::invariant::kCellCut, t.screen, judge::labelName(t.path), "\"" + judge::oneLine(label.getString()) + "\" " + why);
        }
    }
    static constexpr float kOverlapSlack = 3;

    // ---- the wars left ----

    // After a touch: a war whose entry the touch sent and whose scene did not
    // open was refused; a war whose scene was on and is no longer was left.
    // Either way the player stays a minute at the home port when he is next
    // there, and from then on every request of that war that no touch sent
    // is a finding.
    void noteWars(const std::string& control) {
        own_.resize(sent_.size(), false);
        const std::string scene = sceneName();
        for (const auto& war : judge::wars()) {
            auto& state = wars_[war.name];
            bool entered = false;
            for (std::size_t i = warsNoted_; i < sent_.size(); ++i) entered = entered || (own_[i] && sent_[i].name == war.entry);
            if (scene.rfind(war.scene, 0) == 0) {
                state = {WarState::In, "", 0};
            } else if (entered || state.kind == WarState::In) {
                state = {WarState::Out, entered ? std::string("its entry was refused") : "it was left by " + control, manualTime_};
                warsLeft_.insert(war.scene);
                stayAtHome_ = true;
            }
        }
        warsNoted_ = sent_.size();
        judgeWarRequests();
    }
    void judgeWarRequests() {
        for (; warsJudged_ < sent_.size(); ++warsJudged_) {
            const auto& r = sent_[warsJudged_];
            if (warsJudged_ < own_.size() && own_[warsJudged_]) continue;
            for (const auto& war : judge::wars()) {
                const auto& state = wars_[war.name];
                if (!war.owns(r.name) || state.kind != WarState::Out || r.at < state.since) continue;
                find(judge::invariant::kAfterLeaving, war.scene, r.name,
                     std::string(war.name) + " sent " + r.name + " " + std::to_string(static_cast<int>(r.at - state.since)) +
                         " s after " + state.why + ", with " + where() + " on view");
            }
        }
    }
    bool inWar() const {
        const std::string scene = sceneName();
        return std::any_of(judge::wars().begin(), judge::wars().end(),
                           [&](const auto& war) { return scene.rfind(war.scene, 0) == 0; });
    }
    static long long serverClock() {
        const auto* c = ServerClock::find();
        return c != nullptr ? c->getOldServerTime() : 0;
    }
    void stayInWar() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kStayRealLimitSeconds);
        while (!stopped() && inWar() && serverClock() < options_.warUntil && std::chrono::steady_clock::now() < until) {
            run(0.5, 0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    // A minute at the home port, nothing tapped: what a war left or refused
    // does meanwhile shows (its requests, its toasts and screens again and again).
    void stayAtHome() {
        const double from = manualTime_;
        const std::string scene = sceneName();
        ++homeStays_;
        watching_ = true;
        auto away = [&] {
            return stopped() || Alerts::instance().dialogOpen() || !PanelStack::instance().Panel_Stack.empty() ||
                   sceneName() != scene;
        };
        for (double t = 0; t < kHomeStaySeconds && !away(); t += 0.5) {
            run(0.5, 0.1);
            judgeWarRequests();
        }
        const bool firstsDone = allFirstsDone();
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(kStayRealLimitSeconds);
        while (options_.stayUntil > 0 && firstsDone && !away() && serverClock() < options_.stayUntil &&
               std::chrono::steady_clock::now() < until) {
            run(0.5, 0.1);
            judgeWarRequests();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        watching_ = false;
        watchedTime_ += manualTime_ - from;
    }
    // While the walk watches (a screen left, a minute at the home port), a
    // toast or a screen that comes a second time by itself is a finding.
    void judgeUnasked() {
        const auto& alerts = Alerts::instance();
        if (alerts.toastsShown() != toastsSeen_) {
            const auto fresh = std::min(alerts.toastsShown() - toastsSeen_, alerts.toasts().size());
            toastsSeen_ = alerts.toastsShown();
            if (watching_)
                for (auto t = alerts.toasts().end() - static_cast<std::ptrdiff_t>(fresh); t != alerts.toasts().end(); ++t) {
                    const std::string shown = judge::shownAs(judge::invariant::kNameless, *t);
                    if (++unasked_["toast " + shown] == 2)
                        find(judge::invariant::kComesAgain, where(), shown, "the toast \"" + judge::oneLine(*t) + "\" came twice by itself");
                }
        }
        const auto& stack = PanelStack::instance().Panel_Stack;
        const void* top = stack.empty() ? nullptr : stack.back().panel.get();
        if (stack.size() > stackSeen_ && top != topSeen_ && watching_) {
            const std::string name = panelName(stack.back());
            if (++unasked_["screen " + name] == 2)
                find(judge::invariant::kComesAgain, name, "-", "the screen " + name + " opened twice by itself");
        }
        stackSeen_ = stack.size();
        topSeen_ = top;
    }
    // Lets what the tap started run; a wait that outlives its limit is a
    // finding: one the tap raised without a request of its own, else one that
    // never ended. `screen` and `control` name the tap (empty: no tap).
    void settle(const std::string& screen, const std::string& control, std::size_t sentFrom, double tappedAt,
                std::optional<double> first = std::nullopt) {
        run(first.value_or(options_.settle));
        catchUp(sentAllAt_, receivedAt_);
        double waited = first.value_or(options_.settle);
        // The wait up now is the tap's when nothing waited as its touch began.
        const bool raisedBy = waiting() && !waitingAtTouch_;
        // A cover held by the system clock (a searching curtain), which the
        // manual clock does not move, is given a few real seconds; what it
        // starts may be a wait of its own.
        for (double real = 0;;) {
            if (waiting() && waited < options_.waitLimit) {
                run(0.5);
                waited += 0.5;
            } else if (!waiting() && covered() && real < kCoverRealSeconds) {
                // Frames a thirtieth of a second apart, as a player's run, and
                // none after the cover went: what its end starts (a request,
                // and the screen its reply opens) is not held back by a long
                // wait of the walk's own. While a tap is timed, once its own
                // hold is over (the search sent), they follow back to back,
                // as everywhere else the times are taken.
                for (int f = 0; f < 8 && covered(); ++f) {
                    run(1.0 / 30);
                    if (!awaitingDrawn_ || playsItsOwnTime()) std::this_thread::sleep_for(std::chrono::microseconds(31250));
                }
                real += 0.25;
            } else {
                break;
            }
        }
        const std::string what = control.empty() ? "-" : control;
        const auto own = ownRequests(sentFrom, tappedAt);
        // A wait that a tap raised without a request of its own and that held
        // the screen a while (till its time-out, perhaps) is a finding.
        if (!control.empty() && own.empty() && raisedBy && waited >= kSilentWaitSeconds) {
            const std::string held = waiting() ? "is still up after " + std::to_string(static_cast<int>(waited)) + " s"
                                               : "held the screen " + std::to_string(static_cast<int>(waited)) + " s";
            if (!find(judge::invariant::kSilentWait, screen, what,
                      "the tap raised a wait and sent no request; it " + held + " (" + waitText() + ")"))
                return;
            if (!waiting()) return;
        }
        if (!waiting()) return;
        bool isKnown = false;
        if (!control.empty() && own.empty()) {
            isKnown = find(judge::invariant::kSilentWait, screen, what,
                           "the tap raised a wait and sent no request; still up after " +
                               std::to_string(static_cast<int>(options_.waitLimit)) + " s (" + waitText() + ")");
        } else {
            std::string detail = "still waiting after " + std::to_string(static_cast<int>(options_.waitLimit)) + " s (" +
                                 waitText() + ")";
            // The frame's own time-out runs on the device clock, which the manual
            // clock does not move: a request the server left unanswered is the
            // usual cause, so the finding names them.
            std::string silent;
            for (const auto& name : unanswered()) silent += " " + name;
            if (!silent.empty()) detail += "; unanswered:" + silent;
            isKnown = find(judge::invariant::kStillWaiting, screen, what, detail);
        }
        if (!isKnown) return;
        // Known: the player waits it out on the device clock, else restarts.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(options_.realWaitLimit);
        while (waiting() && std::chrono::steady_clock::now() < until) {
            run(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        if (waiting()) restart("a wait that did not end");
    }

    // The first request the tap sent of its own (none: empty); the heartbeat
    // the client sends on its clock is never a tap's.
    std::string tapsRequest(std::size_t sentFrom, double tappedAt) const {
        const auto own = ownRequests(sentFrom, tappedAt);
        return own.empty() ? std::string() : own.front();
    }
    // What a tap did; `request` is the request it sent of its own, if any.
    static std::string outcome(const View& before, const View& after, const std::string& request) {
        if (after.panels.size() > before.panels.size()) return "opened " + after.panels.back();
        if (after.panels.size() < before.panels.size()) return "closed " + judge::closedScreen(before.panels, after.panels);
        if (after.panels != before.panels) return "opened " + after.panels.back();
        if (after.scene != before.scene) return "scene " + after.scene;
        if (after.dialog && !before.dialog) return "dialog";
        if (!request.empty()) return "request " + request;
        if (after.toastsShown != before.toastsShown) return "toast " + (after.toasts.empty() ? "" : after.toasts.back());
        if (after.look != before.look || after.mapControls != before.mapControls) return "changed";
        return "nothing";
    }

    // The top screen of `before` is gone (closed, or closed for another).
    static bool leftTop(const View& before, const View& after) {
        if (before.panels.empty()) return false;
        const auto& top = before.panels.back();
        return std::count(after.panels.begin(), after.panels.end(), top) <
               std::count(before.panels.begin(), before.panels.end(), top);
    }

    // The toasts shown after `before`: the latest of `after`'s history, as
    // many as were shown since.
    static std::vector<std::string> newToasts(const View& before, const View& after) {
        const auto shown = std::min(after.toastsShown - before.toastsShown, after.toasts.size());
        return {after.toasts.end() - static_cast<std::ptrdiff_t>(shown), after.toasts.end()};
    }

    void tap(const Control& c) {
        tried_.insert(c.key);
        // The world's first control it is, else its own key.
        ++firstTapped_[dueFirst(*c.node, c.key).value_or(c.key)];
        screenTaps_ = 0;
        platform::logInfo("explorer: step " + std::to_string(step_) + " at " + std::to_string(static_cast<int>(manualTime_)) +
                          " s: " + c.key);
        const View before = view();
        const std::string here = before.panels.empty() ? before.scene : before.panels.back();
        const std::string control = c.key.substr(c.key.find(" | ") + 3);
        const std::string screenCase = caseOf(here);
        visited_.insert(here);
        tappedKeys_.insert(c.key);
        const std::size_t sentFrom = sent_.size();
        const double tappedAt = manualTime_;
        const AccountLook shownBefore = c.node ? lookAtAccount(*c.node) : AccountLook{};
        if (c.node) {
            auto& touch = world_.engine->touch();
            const auto spot = spotAt_.find(c.key);
            const auto p = spot != spotAt_.end() ? spot->second : thumbPoint(c);
            lastTouch_ = p;
            const auto rowsBefore = rowCounts();
            markTouch();
            touch.touchBegan(p);
            if (drawn) {
                tapTops_ = before.panels;
                tapTops_.push_back(before.scene);
                tappedClock_ = std::chrono::steady_clock::now();
                framesSinceTap_ = 0;
                sentAtTap_ = sent_.size();
                playingTime_ = {};
                awaitingDrawn_ = true;
            }
            touch.touchEnded(p);
            // A list runs a row's action as the touch ends: the row it acted on
            // must be the row the finger was on.
            judgeRowActedOn(here, control, *c.node, rowsBefore);
        } else {
            world_.engine->keys().dispatch(engine::KeyEvents::Kind::BackKey);
        }
        settle(here, control, sentFrom, tappedAt);
        awaitingDrawn_ = false;
        noteOwn(sentFrom, tappedAt);
        noteWars(control);
        if (stopped()) return;
        const View after = view();
        records_.push_back({here, control, outcome(before, after, tapsRequest(sentFrom, tappedAt)), screenCase});
        if (c.node && !ownRequests(sentFrom, tappedAt).empty())
            noteExchange(here, control, ownRequests(sentFrom, tappedAt), shownBefore, before, after);
        else
            judgeFightResult(before, after);
        for (const auto& t : newToasts(before, after)) judgeText(t, here, "a toast after " + control);
        judgeShownTexts();
        const std::string& did = records_.back().outcome;
        // A control that closed its screen, or left its scene (whatever its
        // name), waits, on later visits, until the rest of the screen is tried.
        if (before.panels.empty() ? did.rfind("scene ", 0) == 0 : leftTop(before, after)) leaving_.insert(c.key);
        // What was left is watched where the player stays: a screen closed on
        // the same scene (the one closed, which may lie beneath the one
        // tapped), but not over a battle, which plays on to its result; a
        // scene left for the home port.
        if (did.rfind("closed ", 0) == 0 && after.scene == before.scene && before.scene.rfind("BattleScene", 0) != 0)
            watchReturn(did.substr(7), false, control);
        else if (did.rfind("scene ", 0) == 0 && before.panels.empty() && after.scene.rfind("BaseScene", 0) == 0)
            watchReturn(before.scene, true, control);
        if (tryAgainAfter)
            for (const auto& name : ownRequests(sentFrom, tappedAt))
                if (tryAgainAfter(name)) {
                    tried_.erase(c.key);
                    again_ = c.key;
                }
    }

    // A screen (or scene) just left must stay away while nothing is tapped:
    // the first time each is left, the ticks run for the watch's time. The
    // watch's manual time does not count against the walk's budget.
    void watchReturn(const std::string& left, bool scene, const std::string& control) {
        if (!watched_.insert(left).second) return;
        watchedBy_.insert(left + " | " + control);
        const double from = manualTime_;
        watching_ = true;
        const std::string sceneLeftFor = sceneName();
        for (double t = 0; t < options_.comeBackSeconds; t += 0.5) {
            run(0.5, 0.1);
            // A screen that follows a scene the tap started (a fight's result) is no return by itself.
            if (Alerts::instance().dialogOpen() || (!scene && sceneName() != sceneLeftFor)) break;
            const bool back = scene ? sceneName() == left : where() == left;
            // Back at once is the tap's own doing (a screen drawn again).
            if (!back || t < kOwnDoingSeconds) continue;
            find(judge::invariant::kComesBack, left, control,
                 "left by " + control + ", back by itself after " + std::to_string(static_cast<int>(t + 0.5)) + " s");
            break;
        }
        watching_ = false;
        judgeWarRequests();
        watchedTime_ += manualTime_ - from;
    }

    // A dialog: its cancel when it has one (leaving and restarting are not
    // explored) and the world does not name it to confirm, else its OK.
    void answerDialog() {
        const auto& d = Alerts::instance().openRequest();
        const std::string text = d ? d->text : "?";
        judgeText(text, where(), "the dialog");
        const bool cancel = d && !d->cancelLabel.empty() && !options_.confirm.contains(text);
        records_.push_back({"dialog", text, cancel ? "cancel" : "ok", ""});
        const View before = view();
        const std::size_t sentFrom = sent_.size();
        const double at = manualTime_;
        const nlohmann::json held = stateNow();
        markTouch();
        if (cancel) Alerts::instance().pressCancel();
        else Alerts::instance().pressOk();
        settle(where(), "", sentFrom, at);
        noteOwn(sentFrom, at);
        noteWars("the dialog's answer");
        if (!ownRequests(sentFrom, at).empty() && before.scene.rfind("BattleScene", 0) != 0) fightStarted_ = false;
        noteFightStart(before, view(), held);
        for (const auto& t : newToasts(before, view())) judgeText(t, where(), "a toast after the dialog");
        judgeShownTexts();
    }

    // A touch on the middle of the screen when something there takes every
    // touch (a narrator's line, a story page): what a finger does to go on.
    static engine::Rect wholeScreen() {
        const auto size = engine::Engine::current().director().getVisibleSize();
        return {0, 0, size.width, size.height};
    }
    static bool screenTakesTouch(const engine::Rect& area = wholeScreen()) {
        return !engine::Engine::current().touch().candidatesAt({area.getMidX(), area.getMidY()}).empty();
    }
    // A touch on the middle of an area (the screen, the guide's window).
    bool tapScreen(const engine::Rect& area = wholeScreen()) {
        const engine::Vec2 middle{area.getMidX(), area.getMidY()};
        if (!screenTakesTouch(area) || ++screenTaps_ > kScreenTapsPerState) return false;

        const View before = view();
        const std::string here = before.panels.empty() ? before.scene : before.panels.back();
        const std::size_t sentFrom = sent_.size();
        const double at = manualTime_;
        markTouch();
        world_.engine->touch().touchBegan(middle);
        world_.engine->touch().touchEnded(middle);
        settle(here, "", sentFrom, at);
        noteOwn(sentFrom, at);
        noteWars("a touch on the screen");
        const View after = view();
        records_.push_back({here, "(the screen)", outcome(before, after, tapsRequest(sentFrom, at)), ""});
        for (const auto& t : newToasts(before, after)) judgeText(t, here, "a toast after a touch on the screen");
        judgeShownTexts();
        return true;
    }

    // Leaves the top screen by its own close control (or one that closed it
    // before), the scene by a control that left it before; with no screen
    // open at the home port, nothing. A screen or scene that no control of
    // its own leaves is a finding. False when there is nowhere to go back to.
    bool goBack() {
        auto& stack = PanelStack::instance().Panel_Stack;
        const auto* g = guide();
        // The guide's window with no control in reach: a finger touches the
        // window itself, before the screen's middle, which the overlay swallows.
        if (g != nullptr && g->phase() == TutorialOverlay::Phase::Pointing && tapScreen(g->touchWindow())) return true;
        if ((stack.empty() || (g != nullptr && g->phase() == TutorialOverlay::Phase::Dialogue)) && tapScreen()) return true;
        const std::string top = where();
        const std::string scene = sceneName();
        const auto panels = panelNames();
        const auto entry = stack.empty() ? nullptr : stack.back().panel;
        wayOutSought_.insert(top);
        auto onStack = [&stack](const std::shared_ptr<LayoutNode>& p) {
            return std::any_of(stack.begin(), stack.end(), [&](const PanelEntry& e) { return e.panel == p; });
        };
        // The controls named to close or go back first, then those that left
        // the screen before; each once on the way back (a fight's button
        // leaves its result only to bring it back).
        std::vector<Control> ways = waysBack(top);
        // Named ways first, each group by its key: not in the order the listeners were added.
        std::sort(ways.begin(), ways.end(), [](const Control& a, const Control& b) {
            const bool na = isLeaving(*a.node, a.key.substr(a.key.find(" | ") + 3)),
                       nb = isLeaving(*b.node, b.key.substr(b.key.find(" | ") + 3));
            return na != nb ? na : a.key < b.key;
        });
        // Then the controls that did nothing before another tap changed the
        // screen: they may act now (OK once a choice is made). Not at the home
        // port, which the walk never leaves for good.
        const bool home = stack.empty() && scene.rfind("BaseScene", 0) == 0;
        const auto again = home ? std::set<std::string>{} : worthAgain(top);
        std::vector<Control> retries;
        for (auto& n : engine::Engine::current().touch().targets()) {
            const std::string key = top + " | " + pathOf(*n);
            if (again.contains(key) && !backTried_.contains(key) && reachable(*n)) retries.push_back({n, key});
        }
        std::sort(retries.begin(), retries.end(), [](const Control& a, const Control& b) { return a.key < b.key; });
        ways.insert(ways.end(), retries.begin(), retries.end());
        for (const auto& [n, key] : ways) {
            if (!n->isRunning() || !reachable(*n)) continue;
            backTried_.insert(key);
            tap({n, key});
            if (stopped()) return false;
            if (entry ? !onStack(entry) : panelNames() != panels || sceneName() != scene) return true;
            // It led elsewhere without leaving (a screen over this one): the walk
            // goes on from there, and it is no way back from here.
            if (panelNames() != panels || sceneName() != scene) {
                leaving_.erase(key);
                return true;
            }
        }
        if (home) return false;  // the home port is done
        // Under the tutorial's overlay the way out is the guide's to give: a
        // round that finds none is judged as a dead end.
        if (guide() != nullptr) return false;
        // What plays by itself (a battle) leaves by itself: the player watches.
        // On a slow machine an answer comes late in real time, which the
        // manual clock does not follow: the server first takes and answers
        // what the client sent, and a wait up ends (each by a real deadline).
        catchUp(sentAllAt_, receivedAt_);
        awaitNoWait();
        if (waitForChange(kWatchSeconds)) return true;
        // A way back that went round (a fight's result whose OK opens the screen
        // whose fight leads to the result again) tapped this screen's ways, and
        // those of the screens on the way, on an earlier visit: they are tried
        // once more before the screen is called one with no way out.
        if (!backTried_.empty() && triedAgain_.insert(top).second) {
            backTried_.clear();
            return true;
        }
        // A fold hides part of its screen, the way out among it (the command
        // buttons of a war map): pressed again it brings them back. Each
        // control whose last tap here changed the screen is pressed once more,
        // the latest first, before the screen is called one with no way out.
        if (auto fold = lastFold(top)) {
            unfolded_.insert(fold->key);
            tap(*fold);
            return !stopped();
        }
        const std::string what = !panels.empty() ? "a screen with no control of its own that closes it"
                                                 : "a scene that no control leaves";
        if (find(judge::invariant::kNoWayOut, top, "-", what)) return restart("no way out of " + top);
        return false;
    }

    // The controls of a screen whose last tap did nothing and that came
    // before a later tap there did something (a choice made, a text
    // entered): the screen is not as it was when they were tried.
    std::set<std::string> worthAgain(const std::string& screen) const {
        std::map<std::string, std::size_t> lastTap;
        std::size_t lastChange = 0;
        bool changed = false;
        for (std::size_t i = 0; i < records_.size(); ++i) {
            if (records_[i].where != screen) continue;
            if (records_[i].control != "(the screen)") lastTap[screen + " | " + records_[i].control] = i;
            if (records_[i].outcome != "nothing") {
                lastChange = i;
                changed = true;
            }
        }
        std::set<std::string> out;
        for (const auto& [key, i] : lastTap)
            if (changed && i < lastChange && records_[i].outcome == "nothing") out.insert(key);
        return out;
    }

    // A world's first control of the screen the walk begins on may show a
    // moment after it (a war's button once the war's clock is read): the
    // ticks run a while for it.
    // The same holds on every screen the walk comes to: its next first
    // control (nextFirst) is waited for once, before anything else there is tapped.
    void awaitFirst() {
        const auto key = nextFirst(where());
        if (!key || !awaitedFirst_.insert(*key).second) return;
        const std::string here = where();
        for (double t = 0; t < kFirstSeconds && where() == here && !Alerts::instance().dialogOpen(); t += 0.5) {
            for (auto& n : engine::Engine::current().touch().targets())
                if (dueFirst(*n, here + " | " + pathOf(*n)) == key && (reachable(*n) || beyondEdge(*n))) return;
            run(0.5);
        }
        if (where() == here) firstUnreached_[*key] = whyUnreached(here, *key);
    }
    // Why a first control the screen waited for was not within reach, for
    // the walk's finding: absent, past its view, or what a touch at its
    // centre reaches before it.
    static std::string whyUnreached(const std::string& here, const std::string& key) {
        for (auto& n : engine::Engine::current().touch().targets()) {
            if (here + " | " + pathOf(*n) != key) continue;
            const auto p = centreOf(*n);
            const auto view = viewOf(*n);
            std::ostringstream out;
            out << "its centre (" << p.x << ", " << p.y << ")";
            if (!view.containsPoint(p))
                out << " lies outside what shows it (" << view.getMinX() << ", " << view.getMinY() << " to "
                    << view.getMaxX() << ", " << view.getMaxY() << ")";
            else if (!tappable(*n))
                out << " is on a control no finger can take (disabled or of no size)";
            else {
                const auto asked = engine::Engine::current().touch().candidatesAt(p);
                out << " is taken first by " << (asked.empty() ? std::string("nothing") : pathOf(*asked.front()));
            }
            return out.str();
        }
        for (auto& [layer, spots] : scenekit::mapSpots())
            for (const auto& spot : spots)
                if (here + " | " + belowLayer(pathOf(*layer) + "/" + spot.name) == key) {
                    std::ostringstream out;
                    out << "its spot (" << spot.at.x << ", " << spot.at.y << ") of the map "
                        << (wholeScreen().containsPoint(spot.at) ? "is not offered the touch first" : "lies past the screen");
                    return out.str();
                }
        return "it was not on the screen";
    }
    // A world's next first control that is a map layer's spot past the
    // screen's edge (a war map's port off to one side): the map is dragged
    // by a finger towards the middle, a few drags at most, until the spot is
    // within reach. Tried once for each such control.
    void bringFirstSpotIntoView() {
        static constexpr int kDragsPerSpot = 6;
        if (guide() != nullptr) return;
        const std::string here = where();
        const auto key = nextFirst(here);
        if (!key || !spotDragged_.insert(*key).second) return;
        for (int round = 0; round < kDragsPerSpot; ++round) {
            std::optional<engine::Vec2> at;
            std::shared_ptr<engine::Node> layer;
            for (auto& [l, spots] : scenekit::mapSpots())
                for (const auto& spot : spots)
                    if (here + " | " + belowLayer(pathOf(*l) + "/" + spot.name) == *key) at = spot.at, layer = l;
            if (!at || reachableSpot(*layer, *at)) return;
            const auto view = wholeScreen();
            const engine::Vec2 move{view.getMidX() - at->x, view.getMidY() - at->y};
            const auto starts = dragStarts(view, move, *at);
            if (starts.empty() || !drag(starts.front(), move, view)) return;
            if (stopped() || where() != here || Alerts::instance().dialogOpen()) return;
        }
    }
    // The world's first controls of a screen are tapped in their order: the
    // earliest not tapped yet is the one the screen waits for.
    std::optional<std::string> nextFirst(const std::string& screen) const {
        for (std::size_t i = 0; i < options_.first.size(); ++i) {
            const auto& key = options_.first[i];
            if (firstDue(i) && firstScreen(key) == screen) return key;
        }
        return std::nullopt;
    }
    // The screen of a first control ("screen | ..."), a row's too.
    std::string firstScreen(const std::string& entry) const {
        const auto row = options_.rows.find(entry);
        const std::string& key = row != options_.rows.end() ? row->second.control : entry;
        return key.substr(0, key.find(" | "));
    }
    // The how-many-th time first entry `i` names its control (1 the first time).
    int firstTurn(std::size_t i) const {
        return static_cast<int>(std::count(options_.first.begin(), options_.first.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                           options_.first[i]));
    }
    bool allFirstsDone() const {
        for (std::size_t i = 0; i < options_.first.size(); ++i)
            if (!firstDone(i)) return false;
        return true;
    }
    bool firstDone(std::size_t i) const {
        const auto t = firstTapped_.find(options_.first[i]);
        return t != firstTapped_.end() && t->second >= firstTurn(i);
    }
    // Entry `i` is due while not done; one that names its control again only
    // once every entry before it is done.
    bool firstDue(std::size_t i) const {
        if (firstDone(i)) return false;
        if (firstTurn(i) == 1) return true;
        for (std::size_t j = 0; j < i; ++j)
            if (!firstDone(j)) return false;
        return true;
    }
    // The due first entry the control `key` (node `n`) is: the entry that
    // names it, or a row entry whose path it fits, "*" standing for one part,
    // with a label of that row (the part under "*") reading the entry's words.
    std::optional<std::string> dueFirst(const engine::Node& n, const std::string& key) const {
        for (std::size_t i = 0; i < options_.first.size(); ++i) {
            const auto& entry = options_.first[i];
            if (!firstDue(i)) continue;
            if (entry == key) return entry;
            if (const auto row = options_.rows.find(entry); row != options_.rows.end() && rowFits(row->second, n, key))
                return entry;
        }
        return std::nullopt;
    }
    static bool rowFits(const Options::Row& row, const engine::Node& n, const std::string& key) {
        auto parts = [](const std::string& s) {
            std::vector<std::string> out;
            std::size_t at = s.find(" | ");
            if (at == std::string::npos) return out;
            out.push_back(s.substr(0, at));
            for (std::size_t from = at + 3;;) {
                const auto slash = s.find('/', from);
                out.push_back(s.substr(from, slash - from));
                if (slash == std::string::npos) break;
                from = slash + 1;
            }
            return out;
        };
        const auto want = parts(row.control), have = parts(key);
        if (want.size() != have.size() || want.size() < 2) return false;
        std::size_t star = 0;
        for (std::size_t i = 0; i < want.size(); ++i) {
            if (want[i] == "*" && i > 0) star = i;
            else if (want[i] != have[i]) return false;
        }
        if (star == 0) return false;
        // The row: the node's ancestor at the "*" part.
        const engine::Node* r = &n;
        for (std::size_t up = have.size() - 1; up > star && r != nullptr; --up) r = r->getParent();
        if (r == nullptr) return false;
        std::function<bool(const engine::Node&)> reads = [&](const engine::Node& at) {
            if (auto* l = dynamic_cast<const engine::Label*>(&at); l != nullptr && at.isVisible() &&
                                                                   l->getString().find(row.text) != std::string::npos)
                return true;
            for (const auto& c : at.getChildren())
                if (reads(*c)) return true;
            return false;
        };
        return reads(*r);
    }

    // The top screen's ways back within reach not tapped on this way back:
    // its controls named to close or go back, and those that left it before.
    // The control of `top` in reach whose last tap there changed the screen
    // and left it standing, the latest such tap first, not pressed again as
    // a fold since the last fresh control.
    std::optional<Control> lastFold(const std::string& top) {
        std::set<std::string> seen;
        for (auto r = records_.rbegin(); r != records_.rend(); ++r) {
            // A fold's tap may share its step with a request of the screen's own
            // clock (a war map's resync): it still changed the screen.
            const bool changed = r->outcome == "changed" || r->outcome.rfind("request ", 0) == 0;
            if (r->where != top || !seen.insert(r->control).second || !changed) continue;
            const std::string key = top + " | " + r->control;
            if (unfolded_.contains(key)) continue;
            for (auto& n : engine::Engine::current().touch().targets())
                if (pathOf(*n) == r->control && reachable(*n)) return Control{n, key};
        }
        return std::nullopt;
    }

    std::vector<Control> waysBack(const std::string& top) {
        std::vector<Control> ways;
        for (auto& n : engine::Engine::current().touch().targets()) {
            const std::string path = pathOf(*n);
            const std::string key = top + " | " + path;
            if ((!isLeaving(*n, path) && !leaving_.contains(key)) || backTried_.contains(key) || !reachable(*n)) continue;
            ways.push_back({n, key});
        }
        return ways;
    }
    // Lets the ticks run while a loading frame or a touch lock is up, until it
    // ends or a real deadline passes: what it waits for is an answer that
    // comes in real time.
    void awaitNoWait() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(options_.realWaitLimit);
        while (waiting() && std::chrono::steady_clock::now() < until) {
            run(0.1);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // Lets the ticks run while nothing is tapped until the screens or the
    // scene change, a dialog opens, a control not tried yet or a way back
    // comes within reach (one a wait held out of reach); false when nothing
    // changes within `seconds`.
    bool waitForChange(double seconds) {
        const auto panels = panelNames();
        const std::string scene = sceneName();
        const std::string top = where();
        for (double t = 0; t < seconds; t += 0.5) {
            run(0.5, 0.1);
            if (panelNames() != panels || sceneName() != scene || Alerts::instance().dialogOpen()) return true;
            if (pickControl() || guide() != nullptr) return true;
            if (!panels.empty() && !waysBack(top).empty()) return true;
            if (panels.empty() && screenTakesTouch() && screenTaps_ <= kScreenTapsPerState) return true;
        }
        return false;
    }

    // The end of a round: under the tutorial's overlay, a round that found no
    // way on (nothing tapped, or the same place as the round began) counts;
    // enough of them in a row are a dead end. True when the walk goes on
    // from a restart.
    bool judgeRound(bool tappedNothing) {
        const std::string now = place();
        const bool underGuide = guide() != nullptr;
        if (underGuide) guidedRounds_.insert(where());
        if (underGuide && (tappedNothing || now == placeOfRound_)) ++roundsWithoutWay_;
        else roundsWithoutWay_ = 0;
        placeOfRound_ = now;
        if (!underGuide || (!tappedNothing && roundsWithoutWay_ < options_.deadEndRounds)) return false;
        std::string live;
        for (std::size_t i = roundStart_; i < records_.size(); ++i)
            if (records_[i].where != "dialog") live += (live.empty() ? "" : ", ") + records_[i].control + " (" + records_[i].outcome + ")";
        const std::string detail = "under the tutorial's overlay for " + std::to_string(roundsWithoutWay_) +
                                   " round(s) no control leads on: " + (live.empty() ? "none within reach" : live);
        roundsWithoutWay_ = 0;
        if (find(judge::invariant::kDeadEnd, where(), "-", detail)) return restart("a dead end at " + where());
        return false;
    }

    // What frees a player: the client restarted, back at the home port.
    bool restart(const std::string& why) {
        const int boots = world_.client->boots();
        world_.engine->director().restart();
        // Back where the walk began (or at the home port, for a walk that began
        // in the first-start demo), not while the login still connects: where a
        // restart leaves the walk does not hang on how soon the login's replies come.
        const bool booted =
            world_.runUntil([&] { return world_.client->boots() > boots; }, 20) &&
            world_.runUntil([this] {
                if (SceneSystem::find() == nullptr || !SceneSystem::instance().currentScene) return false;
                const std::string scene = SceneSystem::instance().currentScene->className();
                return scene == startScene_ || scene == "BaseScene";
            }, 30);
        ++restarts_;
        wars_.clear();  // a fresh client knows no war
        warsNoted_ = warsJudged_ = sent_.size();
        records_.push_back({"(restart)", why, booted ? "restarted" : "no start", ""});
        tried_.clear();
        stuck_.clear();
        roundStart_ = records_.size();
        placeOfRound_ = booted ? place() : "";
        if (!booted) {
            find(judge::invariant::kStillWaiting, "(restart)", "-", "the client did not start again after " + why);
            return false;
        }
        world_.runUntil([] { return !waiting(); }, 20);
        return true;
    }

    struct Sent {
        std::string name;
        double at;
    };

    AppWorld& world_;
    httplib::Client& control_;
    Options options_;
    double manualTime_ = 0;
    double watchedTime_ = 0;
    double serverTime_ = 0;  // manual time run while the server had not yet taken the requests
    std::set<std::string> tried_;
    std::map<std::string, int> firstTapped_;  // by control (a first entry), how often it was tapped
    bool warStayed_ = false;             // the stay inside a war until options_.warUntil is over
    std::set<std::string> aimsTaken_, aimsMet_;  // aimed controls touched once; those touched on their aim
    std::map<std::string, int> openerTaps_;  // by first control, how often its opener was tapped for it
    std::set<std::string> awaitedFirst_;  // ... and waited for
    std::map<std::string, std::string> firstUnreached_;  // ... and why the wait for one ended without it
    std::set<std::string> spotDragged_;                   // ... the map spots among them dragged towards
    std::string again_;                  // the control to tap again next (empty: none)
    std::string startScene_;             // the scene the walk began on
    std::map<std::string, engine::Vec2> spotAt_;  // a map layer's spot by its key: where it was last seen
    std::map<std::string, int> thumbVisits_;      // how many times each control was tapped: each tap its own point
    engine::Vec2 lastTouch_;                      // where the last tap touched
    static constexpr int kScreenTapsPerState = 8;
    static constexpr double kCoverRealSeconds = 4;
    static constexpr double kWatchSeconds = 90;
    static constexpr double kFirstSeconds = 10;
    static constexpr int kCatchUpRealSeconds = 10;
    static constexpr int kPushHorizonSeconds = 3;
    static constexpr int kRowSeekDrags = 8;  // how many drags look for a first control's row
    static constexpr double kQuietSeconds = 1.5, kQuietLimitSeconds = 6;  // how long the screens hold still after a tap  // how long the server is waited for to take the requests  // how long the walk's start waits for its first control
    static constexpr double kOwnDoingSeconds = 2;
    static constexpr double kSilentWaitSeconds = 5;  // a wait without a request that holds this long is a finding  // a return sooner than this after the settle is the tap's  // how long a scene is watched for a way on by itself
    int screenTaps_ = 0;
    int step_ = 0;
    int drags_ = 0;
    int restarts_ = 0;
    int roundsWithoutWay_ = 0;
    std::string placeOfRound_;
    std::set<std::string> outOfReach_;
    std::set<std::string> stuck_;
    std::set<std::string> scrolled_;  // the lists scrolled once
    std::set<std::string> leaving_;
    std::set<std::string> watched_;
    std::set<std::string> watchedBy_, wayOutSought_, guidedRounds_;  // what reached() reads
    std::set<std::string> backTried_;  // the ways back tapped since the last fresh control
    std::set<std::string> triedAgain_;  // the screens whose ways back were tried once more since then
    std::set<std::string> unfolded_;    // the folds pressed again since then
    std::set<std::string> visited_;
    std::set<std::string> tappedKeys_;
    std::set<std::string> classes_;
    std::set<std::type_index> seenTypes_;  // the classes of classes_, by their type
    std::size_t roundStart_ = 0;
    int rounds_ = 1;
    std::vector<Record> records_;
    std::vector<Finding> findings_;
    std::vector<std::string> guardLines_;
    std::vector<Sent> sent_;
    std::vector<bool> own_;  // of sent_: the requests a touch sent
    struct WarState {
        enum Kind { None, In, Out } kind = None;
        std::string why;  // how it was left
        double since = 0;
    };
    std::map<std::string, WarState> wars_;  // by the war's name
    std::set<std::string> warsLeft_;        // the scenes of the wars left or refused
    std::size_t warsNoted_ = 0, warsJudged_ = 0;  // of sent_
    bool stayAtHome_ = false;
    int homeStays_ = 0;
    static constexpr double kHomeStaySeconds = 60;
    static constexpr int kStayRealLimitSeconds = 120;  // the longest a stay waits for its time on the server's clock
    bool watching_ = false;  // the walk watches, nothing tapped
    std::size_t toastsSeen_ = 0, stackSeen_ = 0;
    const void* topSeen_ = nullptr;
    std::map<std::string, int> unasked_;  // the toasts and screens shown by themselves while watching
    std::size_t sentAll_ = 0;      // every request the client sent, the heartbeat's too
    std::size_t sentAllAt_ = 0;    // ... and the server received, when the last touch began
    std::size_t receivedAt_ = 0;
    bool waitingAtTouch_ = false;
    // A tap whose time to drawn is still taken (drawn): what was open then.
    bool awaitingDrawn_ = false;
    std::vector<std::string> tapTops_;
    std::chrono::steady_clock::time_point tappedClock_;
    // Since the tap: the frames stepped, and the time of those stepped while
    // something played for its own time.
    int framesSinceTap_ = 0;
    std::size_t sentAtTap_ = 0;  // of sent_, at the tap
    std::chrono::steady_clock::time_point lastStepEnd_;
    std::chrono::steady_clock::duration playingTime_{};
    nlohmann::json state_;                // the account's state as last read (stateNow)
    bool stateRead_ = false;
    std::size_t stateSent_ = 0;           // of sent_, when it was read
    judge::Amounts fightBefore_;          // the holdings before the press that started the last fight
    bool fightStarted_ = false;
    std::set<std::string> exchanged_;     // the presses judged against the account ("screen | control"), what reached() reads
    std::vector<std::string> exchangeLog_;  // each press judged, what it showed and what the account got
    std::set<std::string> allowedHan_ = judge::allowedHan();
    std::vector<judge::MeantOverlap> meantOverlaps_ = judge::meantOverlaps();
    mutable std::set<const engine::Node*> mapLayers_;  // the war maps' layers shown, while the layout is judged
};

}  // namespace kh::test
