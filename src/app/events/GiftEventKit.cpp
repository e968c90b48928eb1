/*
 * Fetches an event's date text from the activity calendar, passing its optional through.
 */
#include "app/events/GiftEventKit.h"

#include "app/ports/activities/ActivityCalendar.h"

namespace kh::giftkit {

std::optional<std::string> eventDates(int id) { return ports::ActivityCalendar::get().getActivityDateString(id); }

}  // namespace kh::giftkit
