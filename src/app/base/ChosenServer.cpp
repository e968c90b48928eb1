/*
 * Reads the chosen server's id from the device store anew at each call.
 */
#include "app/base/ChosenServer.h"

#include "platform/KeyValueStore.h"

namespace kh::chosenserver {

std::string region() {
    auto* store = platform::KeyValueStore::find();
    return store ? store->getStringForKey(kRegionKey) : std::string{};
}

}  // namespace kh::chosenserver
