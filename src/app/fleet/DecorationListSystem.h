#pragma once
// The medal list screen's controller: it opens the list screen from the
// cache or after asking for the lists, and hands it every medal-list reply
// while it is open.

#include <optional>

#include "equipment.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class DecorationListSystem : public Module<DecorationListSystem> {
public:
    bool open = false;
    bool held = false;  // the screen exists
    std::optional<int> tab;
    std::string NewUpgradeSID;

    void openPanel(bool fromCache, int initialTab = 1);
    static void onEnterRequest();
    void onListResponse(const msg::SoulList& list);
    void onClosePanel();
};

}  // namespace kh
