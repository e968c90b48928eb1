#pragma once
// Store purchases that the pay server has not accepted yet, one record per
// order, kept in local storage as one JSON list per role and road:
// [{"orderId", "signature", "original", "gift"}...] under prefix + uid.
// An order enters when its receipt arrives (before it is sent), stays while
// the pay server cannot be reached or answers with an error, and leaves
// when the server accepts it or refuses it for good.

#include <optional>
#include <string>
#include <vector>

namespace kh {

struct PendingOrder {
    std::string orderId;
    std::string signature;  // the store's signature (or the receipt id)
    std::string original;   // the purchase data as the store gave it
    std::string gift;       // gift data; empty when none
    bool operator==(const PendingOrder&) const = default;
};

class PendingOrders {
public:
    // key = prefix + uid, e.g. "INCOMPLETE_ORDERS_" + "20001".
    explicit PendingOrders(std::string key) : key_(std::move(key)) {}

    std::vector<PendingOrder> all() const;
    // False when an order with that id is already kept (or the id is empty).
    bool add(const PendingOrder& order);
    // False when no order has that id.
    bool remove(const std::string& orderId);
    std::optional<PendingOrder> find(const std::string& orderId) const;

    // The four "|" lists of older clients (order ids, signatures, purchase
    // data, gift data, each field followed by "|"): read once into records,
    // then emptied.
    void adoptOldLists(const std::string& idsKey, const std::string& signaturesKey, const std::string& originalsKey,
                       const std::string& giftsKey);

private:
    void write(const std::vector<PendingOrder>& orders) const;
    std::string key_;
};

}  // namespace kh
