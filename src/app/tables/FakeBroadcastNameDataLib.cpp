/*
 * Finds a fake player's name inside a text and builds a player record for it, with a level that
 * depends on the age of the server. The lookup picks the row, the server clock gives the day, and
 * the day picks one of the row's five levels.
 */
#include "app/tables/FakeBroadcastNameDataLib.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

#include "app/models/PlayerOptData.h"

namespace kh {

const library::Schema<FakeBroadcastNameDataLib>& FakeBroadcastNameDataLib::schema() {
    using T = FakeBroadcastNameDataLib;
    static const auto s = library::Schema<T>("FakeBroadcastNameDataLib", "FakeBroadcastName.txt")
                              .col(1, &T::id)
                              .localised(2, &T::name)
                              .col(3, &T::group)
                              .col(4, &T::icon)
                              .col(5, &T::Lv1)
                              .col(6, &T::Lv2)
                              .col(7, &T::Lv3)
                              .col(8, &T::Lv4)
                              .col(9, &T::Lv5);
    return s;
}

// The lowest key wins when several names fit: with "Ann" in row 1 and "Annabel" in row 2, a text
// holding "Annabel" gives row 1. The comparison is case-sensitive.
FakeBroadcastNameDataLib::Ptr FakeBroadcastNameDataLib::matchName(std::string_view str) {
    Ptr found;
    walkFromOne([&](const Ptr& row) {
        // An empty name would match every text.
        if (!found && !row->name.empty() && str.find(row->name) != std::string_view::npos) found = row;
    });
    return found;
}

// Days before the opening give the fixed level 99, and day 5 and later all share Lv5.
int FakeBroadcastNameDataLib::levelOnDay(long long day) const {
    if (day < 1) return 99;
    switch (day) {
    case 1: return Lv1;
    case 2: return Lv2;
    case 3: return Lv3;
    case 4: return Lv4;
    default: return Lv5;
    }
}

std::optional<FakeBroadcastNameDataLib::Record> FakeBroadcastNameDataLib::GetFakeDataByName(std::string_view str) {
    auto row = matchName(str);
    if (!row) return std::nullopt;
    const auto& player = PlayerOptData::instance();
    const long long elapsed = player.getOldServerTime() - player.getserverstarttime();
    // Rounded down, also for a clock before the opening.
    long long day = (elapsed >= 0 ? elapsed / 86400 : (elapsed - 86399) / 86400) + 1;
    Player p;
    p.name = row->name;
    // Group 3 with icon 7 gives 307. An icon of 100 or more would run into the group's digits.
    p.head = row->group * 100 + row->icon;
    p.level = row->levelOnDay(day);
    return Record{{p}};
}

void library::addFakeBroadcastNameDataLib(library::TableRegistry& r) {
    r.add<FakeBroadcastNameDataLib>();
}

}  // namespace kh
