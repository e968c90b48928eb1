#pragma once
// The recharge catalogue ("cashData.txt"): the products a player can buy
// with real money. Callers see only the products offered on the build's
// login channel, filtered when they ask (so a login road that changes the
// channel sees its own catalogue).

#include <optional>
#include <string>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

class CashDataLib : public library::TableClass<CashDataLib> {
public:
    int id = 0;  // 7 is the month card
    std::string name;
    std::optional<double> sale;  // price in the store currency
    int cash = 0;
    int firstGet = 0;
    int activeGet = 0;
    std::string icon;
    int dayCount = 0;
    int dayGet = 0;
    int dayLimit = 0;
    int activitySwitch = 0;
    // Login channels offering the product; empty or "-1": every channel.
    library::List<std::string> platform;
    std::string giftidlist;
    std::string spGiftID;
    std::string giftidlist1;
    std::string spGiftID1;

    static const library::Schema<CashDataLib>& schema();
    // The products offered on the login channel, ids 1, 2, 3 ... up to the
    // first gap, in id order.
    static std::vector<Ptr> getData();
    static Ptr getDataById(int id);

    bool offeredOn(int channel) const;
};

// The build's login channel, as the catalogue filters by it.
int loginChannel();

}  // namespace kh
