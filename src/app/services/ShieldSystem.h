#pragma once
// The block list: the players whose chat lines and letters the client hides,
// at most 50, held in memory and kept in step with the server's block-list
// replies (rebuilt from the server in each run).

#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "platform/ModuleSet.h"
#include "social.pb.h"

namespace kh {

// The block list changed (an entry came, went or was redrawn).
struct ShieldData {
    static constexpr const char* kName = "ShieldData";
};

class ShieldSystem : public Module<ShieldSystem> {
public:
    static constexpr std::size_t kLimit = 50;
    struct Entry {
        std::string uid, name;
        int head = 0;
        bool isfriend = false, issameguild = false;
        int level = 0, battleNum = 0, militaryranktype = 0, viplevel = 0;
    };

    void updateShield(const msg::DseBlackList& pkg);
    void shieldListOpt(const msg::DseBlackListOpt& pkg);
    const Entry* find(const std::string& uid) const;
    bool checkShield(const std::string& uid) const { return find(uid) != nullptr; }
    bool checkLimit() const { return shieldList.size() < kLimit; }
    void add(const std::string& uid);
    void delete_(const std::string& uid);
    // Re-marks every chat line against the list and refreshes the chat screen's tabs.
    void updateChatData();

    std::vector<Entry> shieldList;
    // The blocked mark of the row acted on: shown after an add, hidden after a remove.
    std::weak_ptr<engine::Node> curSign;
};

}  // namespace kh
