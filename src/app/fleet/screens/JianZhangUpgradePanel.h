#pragma once
// The training of one captain: its level and the captain level limit of the
// player's level; one training, or training up to the limit (the server's
// "all"). The training reply shows its text here and redraws on success.

#include "app/fleet/screens/CaptainScreen.h"

namespace kh {

class JianZhangUpgradePanel : public CaptainScreen<JianZhangUpgradePanel> {
public:
    static constexpr const char* kLayout = "jianzhang_upgrade_panel";

    static std::shared_ptr<JianZhangUpgradePanel> open(int captainId);
    static void Wind_Words(int res);
    // Sends the training; a captain at the limit is refused here.
    void train(bool all);

    void draw(const JianZhangOptData::Entry& e);
    std::string panelName() const override { return "JianZhangUpgradePanel"; }
};

}  // namespace kh
