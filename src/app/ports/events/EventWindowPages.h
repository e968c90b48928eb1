#pragma once
// What the general activity window reads of the events for its pages: the
// armament exchange, the daily recharge, the recovery of rewards missed and
// the recharge gift's points. A part of the events' contract (its parts share
// the name "Events", ports/README.md); the events' contract object implements
// it and binds it with the other parts (app/events/EventsContract.h).

#include <functional>
#include <string>
#include <vector>

#include "platform/Contract.h"

namespace kh::ports {

// The armament pages of the general activity window: a daily recharge task
// (status 0 running, 1 claimable, 2 claimed) and an armament exchange good
// (`valid` exchanges left today), each with the request its button sends.
// Each names the gift it gives; a good, its price in armament tickets.
struct ArmamentTaskView {
    int id = 0, progress = 0, status = 0, recharge = 0;
    std::function<void()> claim = nullptr;
    int gift = 0;
};
struct ArmamentGoodView {
    int id = 0, valid = 0;
    std::string name;
    std::function<void()> exchange = nullptr;
    int gift = 0, price = 0;
};
// A reward missed while away, a row of the general activity window's
// recovery page: its name, what it gives, its two costs and its state
// (0 waiting, 1 recovered for gold and open to the gems' recovery, 2 done),
// and its recovery (opt 1 for gold, 2 for gems).
struct RecoveryView {
    struct Reward {
        int type = 0, item = 0, count = 0;
    };
    int id = 0, state = 0, costCoin = 0, costCash = 0;
    std::string name;
    std::vector<Reward> rewards;
    std::function<void(int opt)> recover = nullptr;
};

struct EventWindowPages : Contract<EventWindowPages> {
    static constexpr const char* kContractName = "Events";

    // The armament exchange page: whether it is on, its goods.
    virtual bool armamentExchangeEnabled() { return unbound("armamentExchangeEnabled", false); }
    virtual std::vector<ArmamentGoodView> exchangeList() {
        return unbound<std::vector<ArmamentGoodView>>("exchangeList", {});
    }
    // The daily recharge page: whether it is on, its tasks.
    virtual bool dailyRechargeEnabled() { return unbound("dailyRechargeEnabled", false); }
    virtual std::vector<ArmamentTaskView> tasks() { return unbound<std::vector<ArmamentTaskView>>("tasks", {}); }
    // The recovery page: the rewards missed while away that this player may recover.
    virtual std::vector<RecoveryView> recoveryList() { return unbound<std::vector<RecoveryView>>("recoveryList", {}); }

    // The recharge gift: the points held and the times a points-exchange row
    // was exchanged, from the last gift data (the points screen shows them).
    virtual int points() { return unbound("points", 0); }
    virtual int exchanged(int id) { return unbound("exchanged", 0, id); }
    // The recharge gift screen (the events' listener keeps the data a claim
    // brings): whether it is open.
    virtual bool rechargeGiftIsOpen() { return unbound("rechargeGiftIsOpen", false); }
};

}  // namespace kh::ports
