#pragma once
// Store purchases that the pay server has not accepted yet, one record per
// order, kept in local storage as one JSON list per role and road:
// [{"orderId", "signature", "original", "gift"}...] under prefix + uid.
// An order enters when its receipt arrives (before it is sent), stays while
// the pay server cannot be reached, answers with an error or refuses it,
// and leaves when the server accepts it.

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
    // The same purchase: by the order id, or by the signature when neither
    // has an order id (some purchase data carries none).
    bool samePurchase(const PendingOrder& other) const {
        if (orderId.empty() && other.orderId.empty()) return signature == other.signature;
        return orderId == other.orderId;
    }
};

class PendingOrders {
public:
    // key = prefix + uid, e.g. "INCOMPLETE_ORDERS_" + "20001".
    explicit PendingOrders(std::string key) : key_(std::move(key)) {}

    std::vector<PendingOrder> all() const;
    // False when the purchase is already kept, or has neither an order id
    // nor a signature to know it by.
    bool add(const PendingOrder& order);
    // False when no order has that id (an empty id names none).
    bool remove(const std::string& orderId);
    // Removes the kept record of the same purchase; false when there is none.
    bool remove(const PendingOrder& order);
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
