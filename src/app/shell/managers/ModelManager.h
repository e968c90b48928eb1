#pragma once
// The registry of server-driven feature switches. The server sends, per feature
// or activity, whether it is open, in which time window, on which weekdays and
// for which login channels, regions and player channels, in two messages: the
// older parallel lists (DseFuncSwich) and the newer grouped rows
// (DseFuncSwitchNew). A pass judges every row at one instant of the server clock
// and turns the registered switch models on or off; getModelDataByID answers
// the window and parameter text of a switch.
//
// The clock, the channel and region values and the server-opening times belong
// to modules above this one; they reach it through SwitchEnvironment.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "login.pb.h"
#include "platform/Contract.h"
#include "platform/ModuleSet.h"

namespace kh {

class SwitchModel {
public:
    virtual ~SwitchModel() = default;
    virtual bool isOnline() const = 0;
    virtual void online(bool value) = 0;   // called with true
    virtual void offline(bool value) = 0;  // called with false
};

struct SwitchRecord {
    std::string day;
    long long startTime = 0;    // converted time
    long long endTime = 0;      // converted time
    long long serverStart = 0;  // as sent
    long long serverEnd = 0;    // as sent
    bool enabled = false;
    std::string plat;
    std::string para;
};

// What the switches are judged with. The game answers it once the player's
// record and the server clock can be read (the login replies bind it); while
// nothing answers, a switch is judged at time 0, with no channel or region,
// by the device's calendar. That stand-in stays quiet: the models and their
// tests run below the game that answers it.
struct SwitchEnvironment : Contract<SwitchEnvironment> {
    static constexpr const char* kContractName = "SwitchEnvironment";

    // The server clock, already in converted time.
    virtual long long serverTime() { return 0; }
    // Shifts a server timestamp into converted time.
    virtual long long timeZoneChange(long long t) { return t; }
    // Weekday 0 (Sunday) to 6 of a converted time, by the device's calendar.
    virtual int weekday(long long convertedTime);
    virtual std::string loginChannel() { return {}; }
    virtual std::string region() { return {}; }
    virtual std::string playerChannel() { return {}; }
    // Converted start of the server-opening activity, when known (switch 25).
    virtual std::optional<long long> serverOpeningActivityStart() { return std::nullopt; }
    // The server's opening time from the player record, as sent (switch 26).
    virtual long long playerServerStartTime() { return 0; }
};

class ModelManager : public Module<ModelManager> {
public:
    ModelManager();

    void registerModel(int id, std::shared_ptr<SwitchModel> model);  // `register`
    std::shared_ptr<SwitchModel> getModelByID(int id) const;
    const std::map<int, std::shared_ptr<SwitchModel>>& getModelList() const { return models_; }

    void updateOnline(const msg::DseFuncSwich* list = nullptr);
    void NewupdateOnline(const msg::DseFuncSwitchNew* message = nullptr);
    std::optional<SwitchRecord> getModelDataByID(int id) const;

    // 1-based position of value among the "|"-separated elements, or -1.
    static int indexOftable(std::string_view list, std::string_view value);
    static int indexOftable(std::string_view list, long long value) {
        return indexOftable(list, std::to_string(value));
    }

private:
    struct Row {
        int id = 0;
        bool enable = false;
        long long start = 0, end = 0;
        std::string day, channel, nid, plat, para;
    };
    bool judge(const Row& row, long long clock, int weekday) const;
    void apply(const std::vector<std::pair<int, bool>>& verdicts);
    SwitchRecord recordOf(const Row& row) const;
    Row oldRow(int i) const;

    std::map<int, std::shared_ptr<SwitchModel>> models_;
    std::optional<msg::DseFuncSwich> oldList_;
    std::optional<msg::DseFuncSwitchNew> newMessage_;
    std::vector<Row> slots_;
};

}  // namespace kh
