#pragma once
// The modal loading frame that covers the screen while a request waits for its
// reply. Requests and replies only need that a show raises a modal wait, that
// either hide closes it (whichever kind was raised), and that the cloud cover
// calls the function it is given. The client draws the frame as the bound
// LoadingView; without one the frame only keeps its state, which is what the
// lower layers and their tests see.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Contract.h"
#include "platform/ModuleSet.h"

namespace kh {

struct TimerRecord;

class LoadingFrame : public Module<LoadingFrame> {
public:
    // The usual time-out of a wait, in seconds.
    static constexpr long long kDefaultTimeout = 15;

    ~LoadingFrame();

    enum class Kind { None, Framed, NoImage };

    void LoadingFrame_SetCallback_falg(int flag) { flag_ = flag; }
    void LoadingFrame_Show() { show(Kind::Framed); }
    void LoadingFrame_Hide() { hide(); }
    void LoadingFrame_NoImg_Show() { show(Kind::NoImage); }
    void LoadingFrame_NoImg_Hide() { hide(); }
    // Raises the cloud cover and then calls fn (some requests pass their own send).
    void LoadingFrame_Cloud_Show(const std::function<void()>& fn);
    void LoadingFrame_Cloud_Hide();
    // Ends the frame shown with flag 4 after the last chunk of a chunked request.
    void LoadingFrame_SetStop();
    void LoadingFrame_Schedule();

    // A wait whose reply never comes (or whose handler misses a hide) would
    // lock input for good: once set, a wait (either kind or the cloud) that is
    // still up `seconds` after it was raised is hidden and onTimeout runs (the
    // client shows a toast). Needs a live GameTimer; 0 turns it off.
    void setTimeout(long long seconds, std::function<void()> onTimeout);
    bool timeoutRunning() const;

    // Others that hold something for a wait (the scene's touch locks) follow
    // it: `raised` when a wait goes up while none was, `cleared` when the
    // last one is down, `timedOut` when the time-out ends it (before the hide).
    struct Watch {
        std::function<void()> raised, cleared, timedOut;
    };
    void watch(Watch w) { watches_.push_back(std::move(w)); }
    // A wait of either kind or the cloud is up.
    bool waiting() const { return shown_ != Kind::None || cloud_; }

    Kind shown() const { return shown_; }
    int flag() const { return flag_; }
    bool cloudUp() const { return cloud_; }
    // What happened, in order ("show 1", "noimg 3", "hide", "cloud", "cloud hide"),
    // for tests of requests and replies: the last kHistoryLimit entries at most
    // (at least half of that once it has been reached).
    static constexpr std::size_t kHistoryLimit = 512;
    const std::vector<std::string>& history() const { return history_; }

private:
    void note(std::string entry);
    void show(Kind kind);
    void hide();
    void armTimeout();
    void disarmTimeoutWhenClear();
    void onTimeout();
    template <class Member>
    void notify(Member member);

    Kind shown_ = Kind::None;
    int flag_ = 1;
    bool cloud_ = false;
    std::vector<std::string> history_;
    long long timeoutSeconds_ = 0;
    std::function<void()> onTimeout_;
    std::shared_ptr<TimerRecord> timer_;
    std::vector<Watch> watches_;
};

// What the frame needs of the view that draws it (the client's loading view
// binds it). The lower layers run without any view, so the least behaviour is
// the frame's own: it keeps its state and draws nothing. The wiring test
// checks that the client binds it.
struct LoadingView : Contract<LoadingView> {
    static constexpr const char* kContractName = "LoadingView";

    virtual void show(LoadingFrame::Kind /*kind*/, int /*flag*/) {}
    virtual void hide() {}
    virtual void cloud(bool /*up*/) {}
    // Once a second while the client runs.
    virtual void tick() {}
};

}  // namespace kh
