#pragma once
// The connection's request hooks answered by SocketSender. The layers above
// derive from it to add the player clock and the controller switches of the
// login burst.

#include "app/game/core/io/ConnectionPorts.h"
#include "app/game/core/io/SocketSender.h"

namespace kh {

class SocketSenderPorts : public ConnectionPorts {
public:
    explicit SocketSenderPorts(SocketSender& sender) : sender_(sender) {}

    void heartBeat() override { sender_.heartBeat(); }

    void getAutherData() override { sender_.getAutherData(); }
    void GetEmailList(int type) override { sender_.GetEmailList(type); }
    void DceCaptainList() override { sender_.DceCaptainList(); }
    void getShipList() override { sender_.getShipList(); }
    void getSoliderList() override { sender_.getSoliderList(); }
    void getMemberList() override { sender_.getMemberList(); }
    void getGlobalGuildBattleData() override { sender_.getGlobalGuildBattleData(); }
    void DceAchievementData() override { sender_.DceAchievementData(); }
    void DceChallengeTaskData(int opcode, bool all) override { sender_.DceChallengeTaskData(opcode, all); }
    void getShopItemData() override { sender_.getShopItemData(); }
    void getGuildBattleData() override { sender_.getGuildBattleData(); }
    void getGuildData() override { sender_.getGuildData(); }
    void GetSoulPieceDataList() override { sender_.GetSoulPieceDataList(); }
    void GetPlunderList() override { sender_.GetPlunderList(); }
    // The controller rows (GlobalGuildBattleSystem, WorldBattleSystem,
    // LoginSystem.ServerChooseRequest, GuildBattleSystem, TTXFActivitySystem,
    // DianFengTiaoZhanSystem) are overridden by the layers that own them.

protected:
    SocketSender& sender_;
};

}  // namespace kh
