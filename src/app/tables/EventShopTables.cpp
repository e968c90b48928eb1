/*
 * Maps the columns of four event shop files to row fields and registers the four tables. Each
 * schema is a static local: it is built once, on the first call, also when several threads arrive
 * together, and the returned reference stays valid until the program's static objects are
 * destroyed. Column numbers start at 1 for id and are written by hand, so a change in a file's
 * layout must be followed here.
 */
#include "app/tables/EventShopTables.h"
#include "app/tables/TableFamilies.h"
#include "app/tables/TableRegistry.h"

namespace kh {

using library::Schema;

const Schema<ArmamentDailyRechargeDataLib>& ArmamentDailyRechargeDataLib::schema() {
    using T = ArmamentDailyRechargeDataLib;
    // Besides being loaded, giftid is declared as a reference to the table named GiftDataLib. That
    // name is a plain string, so the compiler does not notice when the two drift apart.
    static const auto s = Schema<T>("ArmamentDailyRechargeDataLib", "ArmamentDailyRecharge.txt")
                              .col(1, &T::id)
                              .col(2, &T::rechargenum)
                              .col(3, &T::giftid)
                              .col(4, &T::levelDown)
                              .col(5, &T::levelUp)
                              .ref(&T::giftid, "GiftDataLib", "giftid");
    return s;
}

const Schema<ArmamentExchangeDataLib>& ArmamentExchangeDataLib::schema() {
    using T = ArmamentExchangeDataLib;
    // Column 5 is not bound, so the numbers jump from 4 to 6; closing the jump would shift every
    // later field onto the wrong column. The name goes through localised, unlike the icon.
    static const auto s = Schema<T>("ArmamentExchangeDataLib", "ArmamentExchange.txt")
                              .col(1, &T::id)
                              .col(2, &T::enable)
                              .col(3, &T::giftid)
                              .col(4, &T::saleValue)
                              .col(6, &T::reqLevel)
                              .col(7, &T::order)
                              .col(8, &T::icon)
                              .localised(9, &T::name);
    return s;
}

const Schema<ChestExchangeDataLib>& ChestExchangeDataLib::schema() {
    using T = ChestExchangeDataLib;
    // Here name is an ordinary column, while ArmamentExchangeDataLib has its name localised.
    static const auto s = Schema<T>("ChestExchangeDataLib", "ChestExchange.txt")
                              .col(1, &T::id)
                              .col(2, &T::costscore)
                              .col(3, &T::itemtype)
                              .col(4, &T::itemid)
                              .col(5, &T::itemcount)
                              .col(6, &T::timeslimit)
                              .col(7, &T::name)
                              .col(8, &T::isflash);
    return s;
}

const Schema<ChristmasShopDataLib>& ChristmasShopDataLib::schema() {
    using T = ChristmasShopDataLib;
    // Column 5 is left out here too. The five saleValue fields take columns 6 to 10, one for each
    // kind of price.
    static const auto s = Schema<T>("ChristmasShopDataLib", "ChristmasShop.txt")
                              .col(1, &T::id)
                              .col(2, &T::itemType)
                              .col(3, &T::itemId)
                              .col(4, &T::itemnum)
                              .col(6, &T::saleValuecup)
                              .col(7, &T::saleValuering)
                              .col(8, &T::saleValuenecklace)
                              .col(9, &T::saleValuepainting)
                              .col(10, &T::saleValuecrown)
                              .col(11, &T::countLimit);
    return s;
}

// The qualified name defines a function already declared in the nested namespace library. A table
// class added to this family needs its own line here as well as a schema.
void library::addEventShopTables(library::TableRegistry& r) {
    r.add<ArmamentDailyRechargeDataLib>();
    r.add<ArmamentExchangeDataLib>();
    r.add<ChestExchangeDataLib>();
    r.add<ChristmasShopDataLib>();
}

}  // namespace kh
