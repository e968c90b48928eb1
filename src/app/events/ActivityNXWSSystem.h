#pragma once
// The pick-one-of-three event (activity 80): three rewards on offer, one is
// picked; the offer can be renewed (free when the server says so).

#include <array>

#include "festival.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class ActivityNXWSSystem : public Module<ActivityNXWSSystem> {
public:
    static constexpr int kId = 80;
    enum Op { Info = 1, Renew = 2, Pick = 3 };

    struct Offer {
        int id = 0;
        int type = 0, item = 0, count = 0;
    };

    void OpenPanel();
    void RequestRefresh();
    void RequestChoose(int id);
    void RequestNewDayRefresh();
    void DealData(const msg::DseYouMe& pkg);
    void record(const msg::DseYouMe& pkg);

    bool ifOpenPanel = false;
    std::array<Offer, 3> ItemsTable{};
    int ChosenId = 0;
    int tempChooseId = 0;
    bool IfFree = false;
};

}  // namespace kh
