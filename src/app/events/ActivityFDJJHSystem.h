#pragma once
// Urgent recruit (ActivityFDJJHSystem, entry 122) and urgent dispatch
// (ActivityQXGJSystem, entry 121): the player buys the event's package for
// gems, works through challenge tasks whose awards are claimed one by one and
// can take the event's item. Each controller keeps the task list in display
// order (claimable, then open, then claimed), opens its screen on the first
// info reply and shows the rewards of claims. The twins differ in their
// names, numbers, messages, challenge table and screen (Twin).

#include <functional>
#include <string>
#include <vector>

#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

struct UrgentTask {
    int id = 0;
    int progress = 0;
    int status = 0;  // 1: the award can be claimed; 0: not yet; others: claimed
};

class UrgentEventSystem {
public:
    struct Twin {
        int entry = 122;
        std::string name;
        std::function<void(int op, int challengeId)> send;
        std::function<std::vector<int>()> challengeIds;  // the challenge table's ids in id order
        std::function<void()> openScreen, closeScreen, refreshBuyEffect;
        std::function<void(bool)> refreshItems;
    };
    explicit UrgentEventSystem(Twin twin) : twin_(std::move(twin)) {}

    void OpenPanelFunc();
    void closePanel();
    // The reply, as the handler passes it on (frame, store, toast).
    void onReply(const msg::DseUrgentRecruit& pkg);
    void SetPkgData(const msg::DseUrgentRecruit& pkg);
    void requestInfo();
    void requestBuy();
    void requestChanllengeAward(int id);
    void requestGetItem();
    int levelLimit() const;
    int getGem() const;
    int getItemId() const;
    int entry() const { return twin_.entry; }
    // The screen tells the controller it has closed.
    void screenClosed() { OpenPanel = false; }

    bool OpenPanel = false;
    int status = 0;
    std::vector<UrgentTask> tasks;

private:
    void send(int op, int challengeId = 0);
    Twin twin_;
};

class ActivityFDJJHSystem : public UrgentEventSystem, public Module<ActivityFDJJHSystem> {
public:
    ActivityFDJJHSystem();
};

class ActivityQXGJSystem : public UrgentEventSystem, public Module<ActivityQXGJSystem> {
public:
    ActivityQXGJSystem();
};

}  // namespace kh
