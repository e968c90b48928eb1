#pragma once
// The SDK event facade: the game reports the moments of a player's life
// here, and the facade hands each to the attribution reporter of the edition
// that runs (the new US Android or iOS edition, worked out again at every
// call since a login may change the channel); on every other edition it
// does nothing. Every call is also recorded, for tests.

#include <string>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

class SDKManager : public Module<SDKManager> {
public:
    void gameStart();
    void checkVersion();
    void startDownload();
    void LoadResource();
    void endDownload();
    void openLoginPanel();
    void RegisterConfirm();
    void FbLogin();
    void GgLogin();
    void RoleLogin();
    void RoleRegister();
    void FinishTutorial();
    void LevelUp(int level);

    const std::vector<std::string>& calls() const { return calls_; }

private:
    // Android event name (empty: none) and iOS event name (empty: none).
    void report(const char* what, const char* androidEvent, const char* iosEvent);
    std::vector<std::string> calls_;
};

}  // namespace kh
