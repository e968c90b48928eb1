/*
 * Sends the requests of the seven-day exchange and picks the title and images of its entry. Both
 * exchange calls remember the tapped position in itemIndex before sending, so the screen can find
 * its row when the answer comes. Title and images follow one order: the holiday variant first,
 * then isZhouNian, then the New Year default. A data reply replaces the stored rows.
 */
#include "app/events/SevenDaySystem.h"

#include "app/base/replies/ReplyConventions.h"
#include "app/events/RechargeEventKit.h"
#include "app/requests/SocketSender.h"

namespace kh {

void SevenDaySystem::OpenPanel() {
    // While the screen is open no new data is requested.
    if (Open) return;
    if (auto* s = rechargekit::sender()) s->DceSevenDaysExchangeData();
}

void SevenDaySystem::NormalGet(int id, int position) {
    itemIndex = position;
    if (auto* s = rechargekit::sender()) s->DceSevenDaysExchange(id, 1);
}

void SevenDaySystem::VipGet(int id, int position) {
    itemIndex = position;
    if (auto* s = rechargekit::sender()) s->DceSevenDaysExchange(id, 2);
}

// The first parameter of the activity is the switch: a missing list, an empty string or "0" means
// no holiday.
bool SevenDaySystem::isHoliday() {
    const auto p = rechargekit::params(kId);
    return !p.empty() && !p.front().empty() && p.front() != "0";
}

std::string SevenDaySystem::getHolidayButtonImg() {
    // The second parameter is the file name prefix of both holiday images; with fewer than two
    // parameters it is empty.
    const auto p = rechargekit::params(kId);
    return p.size() >= 2 ? p[1] : std::string();
}

// The text, as the bar's entry and the exchange screen show it.
std::string SevenDaySystem::getTitleStr() const {
    if (isHoliday()) return reply::text("panel_yy_activite_title_3_5");
    if (isZhouNian) return reply::text("panel_yy_activite_title_3_4");
    return reply::text("panel_yy_activite_title_3_3");
}

// The entry's images: the "PRESSED" one is drawn in the normal state.
std::string SevenDaySystem::getUIPushButtonPRESSEDIMG() const {
    if (isHoliday()) return getHolidayButtonImg() + "-day7-butte-prees.png";
    if (isZhouNian) return "main_zhou_icon.png";
    return "New-Year's-day7-butte-prees.png";
}

std::string SevenDaySystem::getUIPushButtonNORMALIMG() const {
    if (isHoliday()) return getHolidayButtonImg() + "-day7-butte_03.png";
    if (isZhouNian) return "main_zhou_active_icon.png";
    return "New-Year's-day7-butte_03.png";
}

void SevenDaySystem::processData(const msg::DseSevenDaysExchangeData& pkg) {
    rows.assign(pkg.recvlist().begin(), pkg.recvlist().end());
}

}  // namespace kh
