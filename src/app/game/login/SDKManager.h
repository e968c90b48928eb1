#pragma once
// The channel SDK hooks that the start-up calls. On this build no channel
// adapter exists (they report only on the phone builds of the US channels),
// so every hook does nothing; each call is recorded for tests.

#include <string>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

class SDKManager : public Module<SDKManager> {
public:
    void gameStart() { note("gameStart"); }
    void checkVersion() { note("checkVersion"); }
    void startDownload() { note("startDownload"); }
    void LoadResource() { note("LoadResource"); }
    void endDownload() { note("endDownload"); }
    void RoleLogin() { note("RoleLogin"); }
    void RoleRegister() { note("RoleRegister"); }

    const std::vector<std::string>& calls() const { return calls_; }

private:
    void note(const char* what) { calls_.emplace_back(what); }
    std::vector<std::string> calls_;
};

}  // namespace kh
