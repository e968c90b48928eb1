/*
 * Declares the row types of the ship race, one class per table, with lookups inherited from
 * library::TableClass. Watch the result of getData(): the settings and the show table return a
 * single row, the first, while the fleets, rewards and texts return their whole map.
 */
#pragma once
// The daily ship race: settings, the racing fleets, rewards, guess texts
// and race commentary.

#include <string>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

// The settings row ("FleetsGuessBase.txt").
class FleetGuessBaseDataLib : public library::TableClass<FleetGuessBaseDataLib> {
public:
    int id = 0;
    int enabled = 0;  // 1: switched on
    int reqLevel = 0;
    // The parts are strings and need converting before times are compared, since "9" sorts after
    // "10" as text.
    library::List<std::string> startGuessTime;  // hour, minute
    library::List<std::string> startRaceTime;
    library::List<std::string> startDashTime;
    library::List<std::string> endRaceTime;
    int maxhp = 0;
    int minhp = 0;
    int fireTimes = 0;

    static const library::Schema<FleetGuessBaseDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    // Takes the first row, so callers need no id; a second settings row would not be seen here.
    static Ptr getData() { return first(); }
};

class FleetGuessDataLib : public library::TableClass<FleetGuessDataLib> {
public:
    int id = 0;
    std::string shipName;
    // Names a model in ShipModelDataLib, as the ref() in the schema declares.
    int modelId = 0;

    static const library::Schema<FleetGuessDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

class FleetGuessRewardDataLib : public library::TableClass<FleetGuessRewardDataLib> {
public:
    int id = 0;
    // A package id for GiftDataLib::getListByGiftId. It is not the running index that keys the
    // rows of that table.
    int giftid = 0;

    static const library::Schema<FleetGuessRewardDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

class FleetGuessShowDataLib : public library::TableClass<FleetGuessShowDataLib> {
public:
    int id = 0;
    std::string guess;
    std::string guessText;

    static const library::Schema<FleetGuessShowDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static Ptr getData() { return first(); }
};

class FleetGuessTextDataLib : public library::TableClass<FleetGuessTextDataLib> {
public:
    int id = 0;
    std::string textRand;
    std::string textHit;

    static const library::Schema<FleetGuessTextDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

}  // namespace kh
