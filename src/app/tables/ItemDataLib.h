#pragma once
// The item catalogue ("item.txt"): every kind of item a player can hold,
// receive or use. Loaded at start.

#include <string>

#include "app/tables/TableEngine.h"

namespace kh {

class ItemDataLib : public library::TableClass<ItemDataLib> {
public:
    int id = 0;
    std::string name;
    int type = 0;     // the kind; the use-item reply picks its display by it
    int quality = 0;  // 1 to 5: white, green, blue, purple, gold
    int randomId = 0;
    int canStack = 0;
    int pvTime = 0;
    std::string pvDate;
    int saleType = 0;
    int saleValue = 0;
    int keyId = 0;
    int keyCount = 0;
    int autoUse = 0;
    int luckyBoxType = 0;
    int twinLukcyBoxId = 0;
    std::string icon;
    std::string desc;
    int iskey = 0;
    int iswallet = 0;  // 1 on a kind-2 row: a currency pack
    int useten = 0;
    int gamblegold = 0;
    int rank = 0;

    static const library::Schema<ItemDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
};

}  // namespace kh
