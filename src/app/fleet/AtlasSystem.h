#pragma once
// The controller of the collection atlas (ships, medals, captains and
// aircraft, with what the player owns) and of the collection sets: opens the
// atlas for a kind, sends the set operations, keeps the levels of the active
// sets, turns each set result into its toast and sets the atlas red dots
// from the server's probe.

#include <map>
#include <optional>
#include <vector>

#include "fleet.pb.h"
#include "platform/ModuleSet.h"

namespace kh {

class AtlasSystem : public Module<AtlasSystem> {
public:
    // Kinds 1 ships, 2 medals, 3 captains, 4 aircraft. Kinds 1-3 open the
    // screen at once (the reply fills it); kind 4 opens on the reply.
    void OpenTuJianSocket(int kind);
    void openAtlasPanel(const msg::DseOwnedPaper& reply);
    bool getAtlasPanelFlag() const { return Atlas_panel_open_flag; }
    void setAtlasPanelType(int kind) { openType = kind; }

    void RequestOpenCollect();
    void RequestActiveCollection(int id);
    void RequestUpgradeCollection(int id);
    void RequestReset(int type);
    void setListPkg(const msg::DseCollectionSuitOp& reply);

    bool checkIfActive(int id) const;
    int getLevelById(int id) const;

    bool Atlas_panel_open_flag = false;
    int openType = 1;
    std::optional<std::map<int, int>> atlasCollectData;
    bool ifActiveAny = false;
    bool ifActiveAnyCap = false;
    bool ifHaveCanReset = false;
    bool ifHaveCanResetCap = false;
    bool ifUpdateList = false;
    bool ifResetList = false;
    std::optional<int> upgradeId;
    // New-blueprint notices that came during a battle, shown after it.
    std::vector<msg::DseAddOwnedPaper> pendingNotices;
    // The owned lists of the last owned-paper reply.
    std::optional<msg::DseOwnedPaper> owned;

private:
    void upgradeResult(int res);
};

}  // namespace kh
