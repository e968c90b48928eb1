/*
 * Keeps a role's unaccepted store purchases as one JSON text in the key-value store. Nothing is
 * cached: all() parses the text at each call, while add and remove read that list, change it and
 * hand the whole of it to write(). PendingOrder::samePurchase decides what counts as a duplicate
 * or a match. Without a store, reads come back empty and writes do nothing.
 */
#include "app/login/PendingOrders.h"

#include <algorithm>

#include "platform/Json.h"
#include "app/shell/utils/String.h"
#include "platform/KeyValueStore.h"

namespace kh {

using platform::Json;

namespace {

std::vector<std::string> splitFields(const std::string& text) {
    if (text.empty()) return {};
    return String::split(text, "|");
}

}  // namespace

std::vector<PendingOrder> PendingOrders::all() const {
    std::vector<PendingOrder> out;
    if (!platform::KeyValueStore::find()) return out;
    auto parsed = platform::parseJson(platform::KeyValueStore::find()->getStringForKey(key_));
    // A text that does not parse, or parses to something other than a list, reads as no orders.
    if (!parsed || !parsed->is_array()) return out;
    for (const auto& r : *parsed) {
        if (!r.is_object()) continue;
        PendingOrder o{platform::jsonString(r, "orderId"), platform::jsonString(r, "signature"),
                       platform::jsonString(r, "original"), platform::jsonString(r, "gift")};
        // A record with neither id nor signature could not be matched later, so it is left out
        // here and disappears from the store at the next write.
        if (!o.orderId.empty() || !o.signature.empty()) out.push_back(std::move(o));
    }
    return out;
}

void PendingOrders::write(const std::vector<PendingOrder>& orders) const {
    if (!platform::KeyValueStore::find()) return;
    Json list = Json::array();
    for (const auto& o : orders)
        list.push_back({{"orderId", o.orderId}, {"signature", o.signature}, {"original", o.original}, {"gift", o.gift}});
    platform::KeyValueStore::find()->setStringForKey(key_, platform::writeJson(list));
}

bool PendingOrders::add(const PendingOrder& order) {
    if (order.orderId.empty() && order.signature.empty()) return false;
    auto orders = all();
    if (std::any_of(orders.begin(), orders.end(), [&](const PendingOrder& o) { return o.samePurchase(order); }))
        return false;
    orders.push_back(order);
    write(orders);
    return true;
}

bool PendingOrders::remove(const std::string& orderId) {
    if (orderId.empty()) return false;
    // The probe carries only the id. samePurchase looks at signatures only when both ids are
    // empty, which the check above rules out.
    return remove(PendingOrder{orderId, "", "", ""});
}

bool PendingOrders::remove(const PendingOrder& order) {
    auto orders = all();
    // The first match is enough, because add refuses a purchase that is already in the list.
    auto it = std::find_if(orders.begin(), orders.end(), [&](const PendingOrder& o) { return o.samePurchase(order); });
    if (it == orders.end()) return false;
    orders.erase(it);
    write(orders);
    return true;
}

std::optional<PendingOrder> PendingOrders::find(const std::string& orderId) const {
    for (auto& o : all())
        if (o.orderId == orderId) return o;
    return std::nullopt;
}

void PendingOrders::adoptOldLists(const std::string& idsKey, const std::string& signaturesKey,
                                  const std::string& originalsKey, const std::string& giftsKey) {
    if (!platform::KeyValueStore::find() || platform::KeyValueStore::find()->getStringForKey(idsKey).empty()) return;
    auto ids = splitFields(platform::KeyValueStore::find()->getStringForKey(idsKey));
    auto sigs = splitFields(platform::KeyValueStore::find()->getStringForKey(signaturesKey));
    auto originals = splitFields(platform::KeyValueStore::find()->getStringForKey(originalsKey));
    auto gifts = splitFields(platform::KeyValueStore::find()->getStringForKey(giftsKey));
    // The id list sets the number of records; a shorter list gives empty text. With ids A and B
    // but one signature, B is kept with an empty signature.
    auto at = [](const std::vector<std::string>& v, std::size_t i) { return i < v.size() ? v[i] : std::string{}; };
    for (std::size_t i = 0; i < ids.size(); ++i) add({ids[i], at(sigs, i), at(originals, i), at(gifts, i)});
    // Emptied only after the records are written. The empty id list makes the next call return at
    // once, and if the lists are read again before that, add skips the orders already taken over.
    for (const auto& key : {idsKey, signaturesKey, originalsKey, giftsKey}) platform::KeyValueStore::find()->setStringForKey(key, "");
}

}  // namespace kh
