#pragma once
// A headless player that walks the client: the real client (production
// module order, headless engine, manual clock) against the devserver. From
// the home port it taps, through the engine's touch input, every visible
// control that a touch at its centre reaches, watches what follows (a screen
// opened or closed, a scene switched, a request sent, a toast or a dialog,
// or nothing), goes back (the screen's close control, else the panel's own
// close) and goes on, in an order drawn from a seed it reports, until its
// step or manual-time budget is spent.
//
// What fails a walk: a loading frame or a touch lock still up once its wait
// should long have ended, a time-out of the loading frame, a failure caught
// by one of the engine's guards (touch, key, action, scheduler). What it
// reports: every control tapped with what it did.

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "AppWorld.h"
#include "app/base/SceneSystem.h"
#include "app/game/core/Alerts.h"
#include "app/game/core/LoadingFrame.h"
#include "app/kit/BasePanel.h"
#include "app/tutorial/TutorialOverlay.h"
#include "engine/Button.h"
#include "engine/CheckBox.h"
#include "engine/Pressable.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "platform/Log.h"

namespace kh::test {

class Explorer {
public:
    struct Options {
        unsigned seed = 1;
        int maxSteps = 400;
        double manualSeconds = 120;  // the walk's budget of manual time
        double settle = 1.5;         // manual seconds watched after a tap
        double waitLimit = 20;       // a wait still up after this long is a failure
    };
    // One control tapped and what it did.
    struct Record {
        std::string where;    // the screen or scene it was on
        std::string control;  // its path of names
        std::string outcome;  // "opened X", "closed X", "scene X", "request DceY", "toast", "dialog", "nothing"
    };

    Explorer(AppWorld& world, httplib::Client& control, Options options)
        : world_(world), control_(control), options_(options), rng_(options.seed) {}

    // Walks until the budget is spent; the failures found (empty: a clean walk).
    std::vector<std::string> walk() {
        platform::ScopedLogSink sink([this](platform::LogLevel level, std::string_view text) {
            const std::string line(text);
            if (level == platform::LogLevel::Error && isGuardFailure(line)) failures_.push_back("guard: " + line);
        });
        const double start = manualTime_;
        for (int step = 0; step < options_.maxSteps && manualTime_ - start < options_.manualSeconds; ++step) {
            if (!failures_.empty()) break;
            if (Alerts::instance().dialogOpen()) {
                answerDialog();
                continue;
            }
            auto next = pickControl();
            if (!next) {
                if (goBack()) continue;
                // Everything reachable was tapped: another round in another order,
                // while the budget lasts (a long walk meets later states).
                if (tried_.empty() || records_.size() == roundStart_) break;
                tried_.clear();
                roundStart_ = records_.size();
                ++rounds_;
                continue;
            }
            tap(*next);
        }
        return failures_;
    }

    const std::vector<Record>& records() const { return records_; }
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

    // The records as a table: control, where, outcome; then the counts by outcome kind.
    std::string table() const {
        std::ostringstream out;
        std::map<std::string, int> kinds;
        for (const auto& r : records_) {
            out << r.where << " | " << r.control << " | " << r.outcome << "\n";
            ++kinds[r.outcome.substr(0, r.outcome.find(' '))];
        }
        for (const auto& screen : noCloseControl_) out << "no control of its own closes " << screen << "\n";
        out << "seed " << options_.seed << ", " << rounds_ << " round(s), " << records_.size() << " taps:";
        for (const auto& [k, n] : kinds) out << " " << k << " " << n;
        out << "\n";
        return out.str();
    }

private:
    // What the screen shows, as far as a tap's effect goes.
    struct View {
        std::string scene;
        std::vector<std::string> panels;
        std::size_t requests = 0;
        std::vector<std::string> toasts;
        bool dialog = false;
        std::string look;
    };

    static bool isGuardFailure(const std::string& line) {
        for (const char* mark : {"touch listener failed", "key listener failed", "action failed", "scheduler: callback failed"})
            if (line.find(mark) != std::string::npos) return true;
        return false;
    }

    static std::string sceneName() {
        auto& s = SceneSystem::instance();
        std::string out = s.currentScene ? s.currentScene->className() : "(no scene)";
        if (s.currentUI) out += "/" + s.currentUI->className();
        return out;
    }
    static std::vector<std::string> panelNames() {
        std::vector<std::string> out;
        for (const auto& e : PanelStack::instance().Panel_Stack)
            out.push_back(e.instance ? e.instance->panelName() : (e.panel ? e.panel->getName() : "?"));
        return out;
    }
    std::size_t requestCount() {
        auto r = control_.Get("/control/received");
        const auto all = r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
        return all.is_array() ? all.size() : 0;
    }
    std::string lastRequest() {
        auto r = control_.Get("/control/received");
        const auto all = r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
        return all.is_array() && !all.empty() ? all.back().value("name", "?") : "?";
    }
    // What the screen shows in words: the visible labels' texts and which
    // nodes are visible, so a tab or a page turned on one screen counts.
    static void lookOf(const engine::Node& n, std::string& out) {
        if (!n.isVisible()) return;
        out += n.getName();
        if (auto* l = dynamic_cast<const engine::Label*>(&n)) out += "=" + l->getString();
        if (auto* c = dynamic_cast<const engine::CheckBox*>(&n)) out += c->isSelected() ? "[x]" : "[ ]";
        if (auto* b = dynamic_cast<const engine::Pressable*>(&n)) out += b->isEnabled() ? "" : "[off]";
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
        return {sceneName(), panelNames(), requestCount(), Alerts::instance().toasts(), Alerts::instance().dialogOpen(),
                look()};
    }
    std::string where() const {
        const auto panels = panelNames();
        return panels.empty() ? sceneName() : panels.back();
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
        // Below the layer: a panel's place on the stack is not part of its controls' names.
        for (const char* layer : {"/win/#", "/scene/", "/ui/"}) {
            const auto at = out.find(layer);
            if (at == std::string::npos) continue;
            const auto next = out.find('/', at + std::char_traits<char>::length(layer));
            return next == std::string::npos ? out : out.substr(next + 1);
        }
        return out;
    }
    static engine::Vec2 centreOf(const engine::Node& n) {
        return n.convertToWorldSpace({n.getContentSize().width / 2, n.getContentSize().height / 2});
    }
    // A control is reachable when a touch at its centre, on the screen, is
    // offered to it before any other control. Listeners that are offered
    // every touch (an overlay's, a list's) decide for themselves and are
    // passed over: the tap goes through them as a finger's would; but the
    // top screen's touch blocker takes every touch that reaches it, so
    // nothing below it is reachable.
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
    static bool reachable(const engine::Node& n) {
        const auto p = centreOf(n);
        if (const auto* g = guide(); g != nullptr && !g->touchWindow().containsPoint(p)) return false;
        const auto size = engine::Engine::current().director().getVisibleSize();
        if (p.x < 0 || p.y < 0 || p.x > size.width || p.y > size.height) return false;
        if (n.getContentSize().width < 2 || n.getContentSize().height < 2) return false;
        // A disabled control is not offered to a finger.
        if (auto* b = dynamic_cast<const engine::Pressable*>(&n); b != nullptr && !b->isEnabled()) return false;
        auto& touch = engine::Engine::current().touch();
        std::set<const engine::Node*> controls;
        for (const auto& t : touch.targets()) controls.insert(t.get());
        const auto& stack = PanelStack::instance().Panel_Stack;
        const engine::Node* blocker = stack.empty() ? nullptr : stack.back().swallow.get();
        for (const auto& c : touch.candidatesAt(p)) {
            if (controls.contains(c.get())) return c.get() == &n;
            if (blocker != nullptr && c.get() == blocker) return false;
        }
        return false;
    }

    struct Control {
        std::shared_ptr<engine::Node> node;
        std::string key;
    };
    // An untried reachable control of what is shown now, drawn at random.
    std::optional<Control> pickControl() {
        std::vector<Control> fresh;
        const std::string here = where();
        for (auto& n : engine::Engine::current().touch().targets()) {
            if (!reachable(*n)) continue;
            std::string key = here + " | " + pathOf(*n);
            if (!tried_.contains(key)) fresh.push_back({n, std::move(key)});
        }
        if (fresh.empty()) return std::nullopt;
        // The draw from a seed picks the same control whatever order the listeners were added in.
        std::sort(fresh.begin(), fresh.end(), [](const Control& a, const Control& b) { return a.key < b.key; });
        std::uniform_int_distribution<std::size_t> pick(0, fresh.size() - 1);
        return fresh[pick(rng_)];
    }

    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            world_.engine->director().step(1.0f / 30);
            manualTime_ += 1.0 / 30;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
    bool waiting() const {
        return LoadingFrame::instance().shown() != LoadingFrame::Kind::None || LoadingFrame::instance().cloudUp() ||
               !SceneSystem::instance().lockOwners().empty();
    }
    // Lets what the tap started run; a wait that outlives its limit is a failure.
    void settle(const std::string& after) {
        run(options_.settle);
        double waited = options_.settle;
        while (waiting() && waited < options_.waitLimit) {
            run(0.5);
            waited += 0.5;
        }
        if (!waiting()) return;
        std::string locks;
        for (const auto& o : SceneSystem::instance().lockOwners()) locks += " " + o;
        failures_.push_back("after " + after + " (seed " + std::to_string(options_.seed) + "): still waiting after " +
                            std::to_string(static_cast<int>(options_.waitLimit)) + " s; locks:" + locks +
                            " loading frame " + std::to_string(static_cast<int>(LoadingFrame::instance().shown())));
        // The frame's own time-out runs on the device clock, which the manual
        // clock does not move: a request the server left unanswered is the
        // usual cause, so the failure names them.
        std::string silent;
        for (const auto& name : unanswered()) silent += " " + name;
        if (!silent.empty()) failures_.back() += "; unanswered:" + silent;
    }

    static std::string outcome(const View& before, const View& after, const std::string& request) {
        if (after.panels.size() > before.panels.size()) return "opened " + after.panels.back();
        if (after.panels.size() < before.panels.size()) return "closed " + before.panels.back();
        if (after.panels != before.panels) return "opened " + after.panels.back();
        if (after.scene != before.scene) return "scene " + after.scene;
        if (after.dialog && !before.dialog) return "dialog";
        if (after.requests > before.requests) return "request " + request;
        if (after.toasts != before.toasts) return "toast " + (after.toasts.empty() ? "" : after.toasts.back());
        if (after.look != before.look) return "changed";
        return "nothing";
    }

    void tap(const Control& c) {
        tried_.insert(c.key);
        screenTaps_ = 0;
        const View before = view();
        auto& touch = world_.engine->touch();
        const auto p = centreOf(*c.node);
        touch.touchBegan(p);
        touch.touchEnded(p);
        settle(c.key);
        const View after = view();
        records_.push_back({before.panels.empty() ? before.scene : before.panels.back(), c.key.substr(c.key.find(" | ") + 3),
                            outcome(before, after, after.requests > before.requests ? lastRequest() : "")});
    }

    // A dialog: its cancel when it has one (leaving and restarting are not explored), else its OK.
    void answerDialog() {
        const auto& d = Alerts::instance().openRequest();
        records_.push_back({"dialog", d ? d->text : "?", d && !d->cancelLabel.empty() ? "cancel" : "ok"});
        if (d && !d->cancelLabel.empty()) Alerts::instance().pressCancel();
        else Alerts::instance().pressOk();
        settle("the dialog " + records_.back().control);
    }

    // A touch on the middle of the screen when something there takes every
    // touch (a narrator's line, a story page): what a finger does to go on.
    bool tapScreen() {
        const auto size = world_.engine->director().getVisibleSize();
        const engine::Vec2 middle{size.width / 2, size.height / 2};
        const auto asked = world_.engine->touch().candidatesAt(middle);
        if (asked.empty() || ++screenTaps_ > kScreenTapsPerState) return false;
        const View before = view();
        world_.engine->touch().touchBegan(middle);
        world_.engine->touch().touchEnded(middle);
        settle("a touch on the screen");
        records_.push_back({before.panels.empty() ? before.scene : before.panels.back(), "(the screen)",
                            outcome(before, view(), "")});
        return true;
    }

    // Closes the top screen by its own close control, else by the panel's close;
    // with no screen open, back to the home port. False when there is nowhere to go back to.
    bool goBack() {
        auto& stack = PanelStack::instance().Panel_Stack;
        if (stack.empty() && tapScreen()) return true;
        if (!stack.empty()) {
            const std::string top = where();
            auto entry = stack.back();
            for (auto& n : engine::Engine::current().touch().targets()) {
                const std::string path = pathOf(*n);
                std::string lower = path.substr(path.rfind('/') + 1);
                std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
                if (lower.find("close") == std::string::npos && lower.find("back") == std::string::npos) continue;
                if (!reachable(*n)) continue;
                tap({n, top + " | " + path});
                if (stack.empty() || stack.back().panel != entry.panel) return true;
            }
            noCloseControl_.insert(top);
            if (entry.instance) entry.instance->closePanel();
            run(0.5);
            if (!stack.empty() && stack.back().panel == entry.panel) {
                failures_.push_back("the screen " + top + " cannot be left");
                return false;
            }
            return true;
        }
        if (sceneName().rfind("BaseScene", 0) == 0) return false;  // the home port is done
        SceneSystem::instance().initBaseScene();
        settle("back to the home port");
        return true;
    }

public:
    // The screens that had no control of their own to leave them by.
    const std::set<std::string>& screensWithoutClose() const { return noCloseControl_; }

private:
    AppWorld& world_;
    httplib::Client& control_;
    Options options_;
    std::mt19937 rng_;
    double manualTime_ = 0;
    std::set<std::string> tried_;
    static constexpr int kScreenTapsPerState = 8;
    int screenTaps_ = 0;
    std::size_t roundStart_ = 0;
    int rounds_ = 1;
    std::set<std::string> noCloseControl_;
    std::vector<Record> records_;
    std::vector<std::string> failures_;
};

}  // namespace kh::test
