#pragma once
// A headless player that walks the client: the real client (production
// module order, headless engine, manual clock) against the devserver. From
// the home port it taps, through the engine's touch input, every visible
// control that a touch at its centre reaches, watches what follows (a screen
// opened or closed, a scene switched, a request sent, a toast or a dialog,
// or nothing), goes back (the screen's close control, else the panel's own
// close) and goes on, in an order drawn from a seed it reports, until its
// step or manual-time budget is spent. A control beyond the edge of what
// shows it (a card past the screen's edge, a row below a list's clipped
// area) is brought into reach by a finger's drag of what holds it, begun
// where no push control takes the touch.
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

#include "../app/client/AppWorld.h"
#include "app/base/SceneSystem.h"
#include "app/shell/core/Alerts.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/kit/BasePanel.h"
#include "app/tutorial/TutorialOverlay.h"
#include "engine/Button.h"
#include "engine/CheckBox.h"
#include "engine/ClippingNode.h"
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
            if (level == platform::LogLevel::Error && isGuardFailure(line)) failures_.push_back("at step " + std::to_string(step_) + ", guard: " + line);
        });
        const double start = manualTime_;
        for (step_ = 1; step_ <= options_.maxSteps && manualTime_ - start < options_.manualSeconds; ++step_) {
            if (!failures_.empty()) break;
            if (Alerts::instance().dialogOpen()) {
                answerDialog();
                continue;
            }
            auto next = pickControl();
            if (!next) next = pickBeyondEdge();
            if (!next) {
                if (goBack()) continue;
                // Everything reachable was tapped: another round in another order,
                // while the budget lasts (a long walk meets later states).
                if (tried_.empty() || records_.size() == roundStart_) break;
                tried_.clear();
                stuck_.clear();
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

    // The records as a table: control, where, outcome; then the counts by outcome kind.
    std::string table() const {
        std::ostringstream out;
        std::map<std::string, int> kinds;
        for (const auto& r : records_) {
            out << r.where << " | " << r.control << " | " << r.outcome << "\n";
            ++kinds[r.outcome.substr(0, r.outcome.find(' '))];
        }
        for (const auto& screen : noCloseControl_) out << "no control of its own closes " << screen << "\n";
        for (const auto& control : outOfReach_) out << "no drag brought into reach " << control << "\n";
        out << "seed " << options_.seed << ", " << rounds_ << " round(s), " << records_.size() << " taps, " << drags_
            << " drags, " << static_cast<int>(manualTime_) << " s of the manual clock:";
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
        if (n.getContentSize().width < 2 || n.getContentSize().height < 2) return false;
        auto* b = dynamic_cast<const engine::Pressable*>(&n);
        return b == nullptr || b->isEnabled();
    }
    static bool reachable(const engine::Node& n) {
        const auto p = centreOf(n);
        if (const auto* g = guide(); g != nullptr && !g->touchWindow().containsPoint(p)) return false;
        if (!viewOf(n).containsPoint(p)) return false;
        if (!tappable(n)) return false;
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
    // Controls that leave a screen (its close or back) wait until the rest of it is tried.
    std::optional<Control> pickControl() {
        std::vector<Control> fresh;
        const std::string here = where();
        for (auto& n : engine::Engine::current().touch().targets()) {
            if (!reachable(*n)) continue;
            const std::string path = pathOf(*n);
            std::string key = here + " | " + path;
            if (isLeaving(path) || leaving_.contains(key)) continue;
            if (!tried_.contains(key)) fresh.push_back({n, std::move(key)});
        }
        if (fresh.empty()) return std::nullopt;
        // The draw from a seed picks the same control whatever order the listeners were added in.
        std::sort(fresh.begin(), fresh.end(), [](const Control& a, const Control& b) { return a.key < b.key; });
        std::uniform_int_distribution<std::size_t> pick(0, fresh.size() - 1);
        return fresh[pick(rng_)];
    }

    // An untried control of the top screen whose centre lies beyond the edge
    // of its view, brought into reach by a drag; none when no drag brings one.
    std::optional<Control> pickBeyondEdge() {
        if (guide() != nullptr) return std::nullopt;  // the guide lets no drag through
        const auto& stack = PanelStack::instance().Panel_Stack;
        const engine::Node* top = stack.empty() ? nullptr : stack.back().panel.get();
        const std::string here = where();
        std::vector<Control> beyond;
        for (auto& n : engine::Engine::current().touch().targets()) {
            if (!tappable(*n) || !within(*n, top)) continue;
            const auto view = viewOf(*n);
            if (view.size.width < 8 || view.size.height < 8 || view.containsPoint(centreOf(*n))) continue;
            std::string key = here + " | " + pathOf(*n);
            if (!tried_.contains(key) && !stuck_.contains(holderOf(*n, here))) beyond.push_back({n, std::move(key)});
        }
        std::sort(beyond.begin(), beyond.end(), [](const Control& a, const Control& b) { return a.key < b.key; });
        while (!beyond.empty()) {
            std::uniform_int_distribution<std::size_t> pick(0, beyond.size() - 1);
            const auto at = beyond.begin() + static_cast<std::ptrdiff_t>(pick(rng_));
            Control c = *at;
            beyond.erase(at);
            tried_.insert(c.key);
            if (bringIntoView(c)) {
                tried_.erase(c.key);
                outOfReach_.erase(c.key);
                return c;
            }
            if (!failures_.empty() || where() != here || Alerts::instance().dialogOpen()) return std::nullopt;
            outOfReach_.insert(c.key);
            stuck_.insert(holderOf(*c.node, here));
            std::erase_if(beyond, [&](const Control& o) { return stuck_.contains(holderOf(*o.node, here)); });
        }
        return std::nullopt;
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
    // Drags what holds the control (through the engine's touch input, in
    // small moves a frame apart) towards its view's middle until its centre
    // is within reach; false when no drag moves it or it stays out of reach.
    bool bringIntoView(const Control& c) {
        static constexpr int kDragsPerControl = 6, kMovesPerDrag = 8, kStartsPerDrag = 3;
        const std::string here = where();
        auto& touch = world_.engine->touch();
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
                const engine::Vec2 to{std::clamp(from.x + move.x, view.getMinX() + 4, view.getMaxX() - 4),
                                      std::clamp(from.y + move.y, view.getMinY() + 4, view.getMaxY() - 4)};
                if (std::abs(to.x - from.x) < 12 && std::abs(to.y - from.y) < 12) continue;
                ++drags_;
                touch.touchBegan(from);
                for (int k = 1; k <= kMovesPerDrag; ++k) {
                    const float f = static_cast<float>(k) / kMovesPerDrag;
                    touch.touchMoved({from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
                    run(1.0 / 30);
                }
                touch.touchEnded(to);
                settle("a drag towards " + c.key, 0.5);
                if (!failures_.empty() || where() != here || Alerts::instance().dialogOpen()) return false;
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

    // A close or back control, by its name or its group's ("btn_close/btn").
    static bool isLeaving(const std::string& path) {
        const auto last = path.rfind('/');
        const auto group = last == std::string::npos || last == 0 ? std::string::npos : path.rfind('/', last - 1);
        std::string lower = path.substr(group == std::string::npos ? 0 : group + 1);
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        return lower.find("close") != std::string::npos || lower.find("back") != std::string::npos;
    }

    void run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30) {
            world_.engine->director().step(1.0f / 30);
            manualTime_ += 1.0 / 30;
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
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
    bool waiting() const {
        return LoadingFrame::instance().shown() != LoadingFrame::Kind::None || LoadingFrame::instance().cloudUp() ||
               !SceneSystem::instance().lockOwners().empty();
    }
    // Lets what the tap started run; a wait that outlives its limit is a failure.
    void settle(const std::string& after, std::optional<double> first = std::nullopt) {
        run(first.value_or(options_.settle));
        double waited = first.value_or(options_.settle);
        // A cover held by the system clock (a searching curtain), which the
        // manual clock does not move, is given a few real seconds; what it
        // starts may be a wait of its own.
        for (double real = 0;;) {
            if (waiting() && waited < options_.waitLimit) {
                run(0.5);
                waited += 0.5;
            } else if (!waiting() && covered() && real < kCoverRealSeconds) {
                run(0.25);
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
                real += 0.25;
            } else {
                break;
            }
        }
        if (!waiting()) return;
        std::string locks;
        for (const auto& o : SceneSystem::instance().lockOwners()) locks += " " + o;
        failures_.push_back("at step " + std::to_string(step_) + ", after " + after + " (seed " +
                            std::to_string(options_.seed) + "): still waiting after " +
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
        platform::logInfo("explorer: step " + std::to_string(step_) + " at " + std::to_string(static_cast<int>(manualTime_)) +
                          " s: " + c.key);
        const View before = view();
        auto& touch = world_.engine->touch();
        const auto p = centreOf(*c.node);
        touch.touchBegan(p);
        touch.touchEnded(p);
        settle(c.key);
        const View after = view();
        records_.push_back({before.panels.empty() ? before.scene : before.panels.back(), c.key.substr(c.key.find(" | ") + 3),
                            outcome(before, after, after.requests > before.requests ? lastRequest() : "")});
        // A control that closed its screen (whatever its name) waits, on later
        // visits, until the rest of the screen is tried.
        if (records_.back().outcome.rfind("closed ", 0) == 0) leaving_.insert(c.key);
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
        const std::string top = where();
        const std::string scene = sceneName();
        auto entry = stack.empty() ? PanelEntry{} : stack.back();
        for (auto& n : engine::Engine::current().touch().targets()) {
            const std::string path = pathOf(*n);
            if ((!isLeaving(path) && !leaving_.contains(top + " | " + path)) || !reachable(*n)) continue;
            tap({n, top + " | " + path});
            if (entry.panel ? stack.empty() || stack.back().panel != entry.panel : sceneName() != scene) return true;
        }
        if (!stack.empty()) {
            noCloseControl_.insert(top);
            if (entry.instance) entry.instance->closePanel();
            run(0.5);
            if (!stack.empty() && stack.back().panel == entry.panel) {
                failures_.push_back("at step " + std::to_string(step_) + ": the screen " + top + " cannot be left");
                return false;
            }
            return true;
        }
        if (scene.rfind("BaseScene", 0) == 0) return false;  // the home port is done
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
    static constexpr double kCoverRealSeconds = 4;
    int screenTaps_ = 0;
    int step_ = 0;
    int drags_ = 0;
    std::set<std::string> outOfReach_;
    std::set<std::string> stuck_;
    std::set<std::string> leaving_;
    std::size_t roundStart_ = 0;
    int rounds_ = 1;
    std::set<std::string> noCloseControl_;
    std::vector<Record> records_;
    std::vector<std::string> failures_;
};

}  // namespace kh::test
