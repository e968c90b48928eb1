#include "app/events/GiftEventKit.h"

#include "app/ports/Activities.h"

namespace kh::giftkit {

std::optional<std::string> eventDates(int id) { return ports::Activities::get().getActivityDateString(id); }

}  // namespace kh::giftkit
