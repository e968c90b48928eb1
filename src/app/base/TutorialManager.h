#pragma once
// The tutorial manager, as far as the start-up needs it: loading it builds a
// message registry of its own (so the registry and the whole message set come
// up at its place in the module order). The guided
// tutorial itself comes with the tutorial's own module.
//
// Header only: it sits above the shell layer (it needs the registry), so only
// the application, which links the registry, includes it.

#include <memory>

#include "app/game/core/io/protocol/ProtocolMgr.h"
#include "platform/ModuleSet.h"

namespace kh {

class TutorialManager : public Module<TutorialManager> {
public:
    // Needs a live ProtocolSlot.
    TutorialManager() : registry(mgr_.GetPkgMap()) {}

private:
    ProtocolMgr mgr_;

public:
    std::shared_ptr<PkgMap> registry;
    bool first = false;  // true while the first-start demo runs
    bool isSocket = false;
    int ticks = 0;
};

}  // namespace kh
