#pragma once
// The hub through which the small activities open their screens from their
// replies. An opener records that a screen is wanted and sends the
// activity's data request; the hub's reply listener (BasicWatcherWelfare.cpp)
// passes the reply here, which tells the event whether its screen was asked
// for (ports::HubReplyTaken: the event opens it, and the request is cleared)
// or an open one is to redraw.
//
// It also keeps the client-side state of Valentine's Day (score, ranking)
// and of the recharge exchange (points, times each exchange was used), and
// sends the three fire-and-forget calls to the activity web host.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/base/replies/ReplyConventions.h"
#include "app/shell/managers/EventManager.h"
#include "bag.pb.h"
#include "common.pb.h"
#include "platform/ModuleSet.h"

namespace kh::msg {
class DseAlloyActivityOpt;
class DseCaptainExchange;
class DseRankList;
class DseValentineDataRequest;
class DseSaluteData;
class BonusFlyList;
class DseHeroPaeanData;
class DseSeizeBeachData;
}  // namespace kh::msg

namespace kh {

// The variant of the general activity screen: normal, the rebate view (the
// start activity) or the trainee welfare view.
enum class ActivityPanelView { Normal = 0, Rebate = 1, Trainee = 3 };

// One POST to the activity web host; its reply is not used.
struct ActivityWebCall {
    std::string url;
    bool carriesToken = false;  // never written to a log
};

class ActivityHub : public Module<ActivityHub> {
public:
    ActivityHub() = default;
    ~ActivityHub();
    ActivityHub(const ActivityHub&) = delete;
    ActivityHub& operator=(const ActivityHub&) = delete;
    // The answers of activity gift claims (the activity refresh event) reach
    // the general activity window.
    void listenForClaims();

    // ---- the general activity data ----
    // The general screen's request and its variant; a true flag also asks
    // the welfare pages' own data (offline recovery, daily recharge tasks,
    // armament exchange). The caller then sends the activity data request.
    void setActivityPanelFlag(bool flag, ActivityPanelView view = ActivityPanelView::Normal);
    void setRefreshFlag(int code) { refreshCode_ = code; }
    int refreshFlag() const { return refreshCode_; }
    void setXSPQOpen(bool v) { xspq_.set(v); }
    bool getXSPQOpen() const { return xspq_.isSet(); }
    void setXFFLPanelOpen(bool v) { xffl_.set(v); }
    bool getXFFLPanelOpen() const { return xffl_.isSet(); }
    void setCursorLibaoOpen(bool v) { cursor_.set(v); }
    bool getCursorLibaoOpen() const { return cursor_.isSet(); }
    void setCJZJData(bool open, bool refresh) {
        cjzjOpen_.set(open);
        cjzjRefresh_.set(refresh);
    }
    bool cjzjRequested() const { return cjzjOpen_.isSet() || cjzjRefresh_.isSet(); }
    bool generalRequested() const { return general_.isSet(); }
    ActivityPanelView view() const { return view_; }
    // The general reply: opens what was asked for, in order.
    void openActivityPanel(const msg::DseActivityData& pkg);

    // ---- open and show pairs ----
    void openValentinesDayPanel();
    void ShowValentinesDayPanel(const msg::DseValentineDataRequest& pkg);
    void openActivitLipaoPanel();
    // A successful salute data reply: opens the screen once when asked for,
    // otherwise refreshes the open screen's counts.
    void showActivityLipaoPanel(const msg::DseSaluteData& pkg);
    void openQTDLPanel();
    void openYXZGPanel();
    // Their state: opens the screen once when asked for, else refreshes it.
    void showQTDLPanel(const msg::DseSeizeBeachData& pkg);
    void showYXZGPanel(const msg::DseHeroPaeanData& pkg);
    void openJZDHPanel();
    // The captain exchange's trade list (its mode 3).
    void showJZSPPanel(const msg::DseCaptainExchange& pkg);
    void openXHFLPanel();
    // Every alloy reply comes here; only a successful state reply opens the
    // screen that was asked for, and only a successful one refreshes it.
    void showXHFLPanel(const msg::DseAlloyActivityOpt& pkg);
    void SetRechargeEveryFlag(bool v) { rechargeEvery_.set(v); }
    void ShowRechargeEvery();
    void SetRedBagPanelFlag(bool v) { redBag_.set(v); }
    // The envelope list opens the envelope screen once when asked for; else it is dropped.
    void ShowRedBagPanel(const msg::BonusFlyList& list);

    // ---- small event state ----
    // (The recharge exchange and the general welfare have their own controller.)
    int getValentinesCurScore() const { return valentineScore_; }
    void setValentinesCurScore(int score) { valentineScore_ = score; }
    void setValentinesCurRankList(const msg::DseRankList& pkg);
    const std::vector<msg::RankPlayer>& getValentinesCurRankList() const;
    int getCzddhNum() const { return czddhPoints_; }
    const std::map<int, int>& getCzddhData() const { return czddhTimes_; }
    // The trainee packs bought (recharge product to its state), as the purchases report them.
    std::map<int, int> traineeBought;

    // ---- web calls ----
    void getShereCDKey();
    void getTenPackage();
    void getGiftInYYB();
    // The binding of a friend's invitation code: the uid, the region and the
    // code go to the activity service ("/invitation/bind"); `done` is told
    // true on its code 0, false on any other answer and on a transport
    // failure. While one binding waits a second one is refused at once.
    void bindBrothersCode(const std::string& code, std::function<void(bool)> done);
    // The address of a web call: the host, the path and the query, each value
    // percent-encoded; none when no host is set.
    static std::optional<std::string> webAddress(const std::string& host, const std::string& path,
                                                 const std::vector<std::pair<std::string, std::string>>& query);
    // Where the calls go; the default posts over the platform's HTTP client.
    std::function<void(const ActivityWebCall&)> post;
    // The channel SDK's flag and login token (none on the desktop).
    std::function<std::optional<std::pair<std::string, std::string>>()> tenInfo;

private:
    Subscription claimListener_;
    void sendWeb(const std::string& path, const std::vector<std::pair<std::string, std::string>>& query, bool token);
    reply::OneShot general_, xspq_, xffl_, cursor_, cjzjOpen_, cjzjRefresh_;
    reply::OneShot valentine_, lipao_, qtdl_, yxzg_, jzdh_, xhfl_, rechargeEvery_, redBag_;
    ActivityPanelView view_ = ActivityPanelView::Normal;
    int refreshCode_ = 0;
    bool cjzjOpenState_ = false;
    std::vector<int> cjzjList_;
    std::optional<int> cjzjCharge_;
    int valentineScore_ = 0;
    std::vector<msg::RankPlayer> valentineRanks_;
    int czddhPoints_ = 0;
    std::map<int, int> czddhTimes_;
    std::vector<std::string> sentPaths_;
    bool binding_ = false;
};

}  // namespace kh
