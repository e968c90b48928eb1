#include "app/events/OldPlayerBackSystem.h"

#include "app/events/GiftEventKit.h"

namespace kh {

}  // namespace kh
