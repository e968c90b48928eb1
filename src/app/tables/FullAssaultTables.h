#pragma once
// The full assault: a level-bound event that sets one task at a time and
// ends with a final reward.

#include <string>

#include "app/tables/TableEngine.h"

namespace kh {

// The settings row ("fulllevel.txt").
class FullLevelDataLib : public library::TableClass<FullLevelDataLib> {
public:
    int id = 0;
    int enable = 0;  // 0: switched off
    int openLevel = 0;
    int closeLevel = 0;
    int giftID = 0;
    int cost = 0;
    int times = 0;

    static const library::Schema<FullLevelDataLib>& schema();
    static Ptr getData() { return first(); }
};

// The tasks ("fullAssault.txt").
class FullAssaultDataLib : public library::TableClass<FullAssaultDataLib> {
public:
    int id = 0;
    std::string taskName;
    int type = 0;
    int quality = 0;
    int canReappear = 0;
    int time = 0;
    int parameter = 0;
    int openLevel = 0;
    int closeLevel = 0;
    int weight = 0;
    int giftID = 0;

    static const library::Schema<FullAssaultDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

}  // namespace kh
