/*
 * Forwards both needs: connecting goes through opener, which must be set first, and start-up to
 * KeelHaven.
 */
#include "app/client/ClientNeeds.h"

#include "app/client/KeelHaven.h"

namespace kh {

std::function<void()> ClientNeeds::openConnection(std::shared_ptr<PkgMap> registry, const std::string& ip, int port) {
    return opener(std::move(registry), ip, port);
}

void ClientNeeds::loadStartup() { KeelHaven::loadStartup(); }

}  // namespace kh
