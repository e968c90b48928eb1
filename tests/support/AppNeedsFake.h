#pragma once
// What the features ask of the application, in a world without the client:
// each call is recorded ("loadStartup", "openConnection(\"127.0.0.1\", 8601)"),
// and a connection's step is what `connection` gives (unset: none made).

#include <functional>
#include <memory>
#include <string>

#include "ContractFake.h"
#include "app/base/AppNeeds.h"

namespace kh::test {

struct AppNeedsFake : ContractFake<AppNeedsFake, AppNeeds> {
    std::function<std::function<void()>(std::shared_ptr<PkgMap> registry, const std::string& ip, int port)> connection;

    std::function<void()> openConnection(std::shared_ptr<PkgMap> registry, const std::string& ip, int port) override {
        note("openConnection", ip, port);
        return connection ? connection(std::move(registry), ip, port) : std::function<void()>{};
    }
    void loadStartup() override { note("loadStartup"); }
};

}  // namespace kh::test
