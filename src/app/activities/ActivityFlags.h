#pragma once
// The open flags of the 104 switched activities, their models in the switch
// registry (ModelManager), their countdowns, and the two open-on-reply
// requests of the spending rank and the super exchange with their data.
//
// A flag is set by the registry's switch pass through the activity's model
// (online/offline) and read through isOpen, which applies the activity's
// own closing rule first: some close when their countdown runs out, the red
// ship with its 14-day newcomer window, five on the server's opening day,
// the power contest outside its run and the daily challenge by registration
// age and level. The rules only close; a flag the switch left off stays off.
//
// Everything here lives for the process: a reconnect or a relogin keeps the
// flags, the open requests and the kept data until the next switch lists and
// replies rewrite them, and the first-recharge request goes out once a run.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/activities/ActivityClock.h"
#include "app/base/CanUseSystem.h"
#include "platform/ModuleSet.h"

namespace kh::msg {
class DseConsumeExchangeData;
class DseSuperExchangeInfo;
class RankPlayerList;
}  // namespace kh::msg

namespace kh {

struct SwitchRecord;

// How an activity's flag is read.
enum class FlagRule {
    Plain,          // as stored
    SelfClosing,    // closes once the activity's countdown reaches 0
    RedShip,        // closes with the 14-day newcomer window
    TwoDayGate,     // only where it started 2 days after the opening day
    SixDayGate,     // the same with 6 days
    PowerContest,   // only inside the contest's run
    DailyChallenge  // gated by parameter, registration day and level; never stored
};

struct ActivityModelRow {
    int id;
    std::string_view model;
};

// The 104 registered activities, by id.
const std::vector<ActivityModelRow>& activityModelRows();
FlagRule flagRuleOf(int id);
bool hasActivityModel(int id);

// The date range of a switch record for the event screens: start month and
// day, " ~ ", end month and day, then the closing hour (the hour of the end
// plus one, so an end at 23:59:59 reads 24), all on the device's calendar.
std::string getActivityDateString(const SwitchRecord& r);

// The super-exchange data: the score and the exchanged ids with their counts.
struct SuperExchangeData {
    int spyscore = 0;
    std::vector<int> spyexchange_ids;
    std::vector<int> spyexchange_times;
};

class ActivityFlags : public Module<ActivityFlags> {
public:
    ActivityFlags();
    ~ActivityFlags();

    // Registers the 104 models with ModelManager (once; the registry is keyed by id).
    void registerModels();

    // The flag of an id after its rule; false for an id without a model.
    bool isOpen(int id);
    // The activity data's old-package award flag lights its dot.
    void OldApkFlag(bool v);
    // Stores the flag (the models' online and offline); the shop's activities
    // (35, 37, 39, 48, 49) also refresh the shop red dot, 35 the VIP page.
    void setOpen(int id, bool value);
    // The flag as stored, without the rule.
    bool storedFlag(int id) const;

    // The countdown of an activity id: to its end, with the own rules of the
    // super supply (75), the power contest (69) and the red ship (57).
    Countdown countdownOf(int id) const;
    // To the activity's end; all 0 for an id without a switch record.
    Countdown getExcessTimeById(int id) const;

    // The first-recharge gift's silent data request: once per login while its
    // window (switch 41) is open; the main tick calls it every second.
    void SCHLteshuchuli();

    // The open-on-reply requests and the data their replies bring.
    void setYYActivityMoneyRankFlag(bool v) { moneyRankRequested_ = v; }
    void openYYActivityMoneyRankPanel();
    void setYYActivitySuperDHFlag(bool v) { superDHRequested_ = v; }
    bool superDHRequested() const { return superDHRequested_; }
    void openYYActivitySuperDHPanel(std::optional<int> type);
    void setTHRankData(const msg::RankPlayerList& data);
    const msg::RankPlayerList* getTHRankData() const;
    void setDHSuperData(const msg::DseConsumeExchangeData& reply);
    void setCapDHSuperData(const msg::DseSuperExchangeInfo& reply);
    const std::optional<SuperExchangeData>& getDHSuperData() const { return superData_; }

    // Screens the requests open; set by the screens' owner (nothing opens while unset).
    std::function<void()> openMoneyRankPanel;
    std::function<void(std::optional<int>)> openSuperDHPanel;
    // Whether the super-supply controller holds a pack of the player's.
    std::function<bool()> holdsSuperSupplyPack = [] { return false; };

private:
    struct Models;
    std::vector<bool> flags_;
    bool moneyRankRequested_ = false;
    bool superDHRequested_ = false;
    bool firstRechargeSent_ = false;
    bool registered_ = false;
    std::unique_ptr<msg::RankPlayerList> rankData_;
    std::optional<SuperExchangeData> superData_;
};

}  // namespace kh
