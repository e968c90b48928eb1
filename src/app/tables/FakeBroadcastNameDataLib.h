#pragma once
// Names of fake players that appear in broadcast texts
// ("FakeBroadcastName.txt"), with a player record in the shape of the
// friend-recommendation reply for the name a text holds.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

class FakeBroadcastNameDataLib : public library::TableClass<FakeBroadcastNameDataLib> {
public:
    int id = 0;
    std::string name;
    int group = 0;
    int icon = 0;
    int Lv1 = 0, Lv2 = 0, Lv3 = 0, Lv4 = 0, Lv5 = 0;

    struct Player {
        std::string uid = "0";
        std::string name;
        int head = 0;  // group * 100 + icon
        int level = 0;
        std::string power = "0";
        bool isfake = true;
        bool operator==(const Player&) const = default;
    };
    struct Record {
        std::vector<Player> recommandlist;
    };

    static const library::Schema<FakeBroadcastNameDataLib>& schema();
    // The first row (keys 1, 2 ... up to the first gap) whose name the text
    // holds, as a plain substring.
    static Ptr matchName(std::string_view str);
    static bool CheckName(std::string_view str) { return matchName(str) != nullptr; }
    // The record of the fake name the text holds; nothing when it holds none.
    static std::optional<Record> GetFakeDataByName(std::string_view str);
    // The row's level on a day of the server (day 1 the first 24 hours).
    int levelOnDay(long long day) const;
};

}  // namespace kh
