#include "app/ports/Places.h"

#include <string>

#include "platform/Log.h"

namespace kh::ports::detail {

void placeReplaced(std::string_view place) {
    platform::logWarning("Places: a second opener of " + std::string(place) + " replaces the first");
}

}  // namespace kh::ports::detail
