#pragma once
// The seven-day exchange (activity 10): each row is exchanged at a normal
// and at a VIP grade; a holiday variant changes the entry's title and images.

#include <string>
#include <vector>

#include "bag.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class SevenDaySystem : public Module<SevenDaySystem> {
public:
    static constexpr int kId = 10;

    void OpenPanel();
    void NormalGet(int id, int position);
    void VipGet(int id, int position);
    static bool isHoliday();
    static std::string getHolidayButtonImg();
    std::string getTitleStr() const;
    std::string getUIPushButtonNORMALIMG() const;
    std::string getUIPushButtonPRESSEDIMG() const;
    // The exchange rows of a data reply, in reply order.
    void processData(const msg::DseSevenDaysExchangeData& pkg);

    bool Open = false;  // the screen's, while it is open
    int itemIndex = 0;
    bool isZhouNian = false;
    std::vector<msg::SevenDaysExchangeUnit> rows;
};

}  // namespace kh
