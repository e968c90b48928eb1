#pragma once
// The daily spend reward (activity 61): when today's spending reaches the
// switch's threshold, a reward can be claimed once a day; the entry shows a
// red dot while it is claimable.

#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class TTXFActivitySystem : public Module<TTXFActivitySystem> {
public:
    static constexpr int kId = 61;

    void OpenPanel();
    void GetJiangLi();
    // The silent fetch of the login burst and of a day change.
    void JustForData();
    // Whole days since the server opened reach the switch's third position.
    static bool CanUse();
    // Whether the entry's red dot is due (the threshold reached, the reward not taken).
    bool dotDue() const;
    // The once-a-second red dot of the entry.
    void XianShiACFlag() const;
    void DealData(const msg::DseDailyConsume& pkg);

    int consume = 0;
    bool status = false;
    bool openPanel = false;
    bool firstlogin = true;
};

}  // namespace kh
