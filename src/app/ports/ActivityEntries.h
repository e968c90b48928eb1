#pragma once
// The entries of the home port's activity bar. The feature that owns an
// activity registers its entry in its adder: the catalogue id, the face the
// bar draws (name, two sprite frames), when it is offered and what a tap
// opens. The bar lists the entries that are offered now and names none of
// the features behind them; an id without an entry is never shown.

#include <functional>
#include <optional>
#include <string>
#include <vector>


namespace kh::ports {

struct ActivityEntryFace;  // ActivityEntryFace.h

// Value n (from 1) of a switch's parameter text split at "|"; 0 when missing
// or not a number.
long long switchPara(const std::string& text, int n);
// The text without its line breaks (parameters typed over several lines).
std::string withoutLineBreaks(std::string text);

// The gate of an entry that opens from a level: while the player's level is
// below `needed`, toasts the text of `key` with `needed` as its value and
// gives true.
bool belowLevel(long long needed, const char* key);

// What the bar reads for an entry when it decides whether to offer it and
// which face it shows.
struct ActivityEntryState {
    int id = 0;
    bool online = false;       // its switch is online now
    bool hasSwitch = false;    // the switch registry holds a record of it
    std::string para;          // the switch's parameter text
    long long startTime = 0;   // the switch's window
    long long endTime = 0;
    int level = 0;             // the player's level
    long long daysOpen = 0;    // whole days since the server opened
    long long serverTime = 0;  // shifted to the server's zone
    long long regTime = 0;     // the player's registration time, as sent
    long long playerServerStart = 0;  // the server's opening time of the player record
    // The activity framework's flag of the id: a newcomer window (995 to 999),
    // the first recharge still to take (41), the newcomer offer (103), the
    // limit challenge (119), the super supply holding items (75).
    bool flag = false;
    bool tip = false;  // its red dot
    // The device's local midnight of a time (seconds since 1970).
    std::function<long long(long long)> midnight;

    long long value(int n) const { return switchPara(para, n); }
};


struct ActivityEntry {
    int key = 0;  // the catalogue id (the activity's switch id)
    // The bar lists the entries with the higher lead first, then by id:
    // 4 the limit challenge, 3 the trainee welfare, 2 the recharge rebate and
    // the opening gifts, 1 the recharge gift, 0 every other entry.
    int lead = 0;
    // The fixed face: the text key of the name under the button and the two
    // sprite frames (at rest, held). Empty: the event's face, else the bar's
    // generic one.
    std::string nameKey{}, normal{}, press{};
    // The face the event chooses when the catalogue is built (by its switch's
    // parameter or its variant). Its name counts where nameKey is empty, its
    // frames where normal is.
    std::function<std::optional<ActivityEntryFace>(const ActivityEntryState&)> face{};
    // False: listed without a switch, whenever `offered` says so (the
    // newcomer windows). True: only while its switch is online.
    bool needsSwitch = true;
    // Whether it is offered now; empty: always (within needsSwitch).
    std::function<bool(const ActivityEntryState&)> offered{};
    // What a tap runs.
    std::function<void()> open{};
};

// The rules most entries share: offered by the activity framework's flag of
// the id, or from a level on.
inline bool offeredByFlag(const ActivityEntryState& s) { return s.flag; }
inline std::function<bool(const ActivityEntryState&)> offeredFromLevel(int level) {
    return [level](const ActivityEntryState& s) { return s.level >= level; };
}

// Adds an entry to the bar (a later entry of one key replaces the earlier one).
void addActivityEntry(ActivityEntry entry);
// The entry of a catalogue id, or nullptr.
const ActivityEntry* activityEntry(int key);
// Every entry, in the order they were added.
const std::vector<ActivityEntry>& activityEntries();

}  // namespace kh::ports
