#pragma once
// The client's side of AppNeeds: the game connection of GameConnection.h and
// the start-up modules of KeelHaven.

#include "app/base/AppEnvironment.h"
#include "app/base/AppNeeds.h"
#include "platform/ModuleSet.h"

namespace kh {

class ClientNeeds final : public Module<ClientNeeds>, public AppNeeds {
public:
    // The game connection's maker (set by the client as it builds the environment).
    ConnectionOpener opener;

    std::function<void()> openConnection(std::shared_ptr<PkgMap> registry, const std::string& ip, int port) override;
    void loadStartup() override;
};

}  // namespace kh
