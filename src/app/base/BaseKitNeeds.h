#pragma once
// Base's side of KitNeeds: the kit's calls answered by the connection, the
// scene layer and the application environment, and passed on to the
// features' contracts for what a feature owns (the login's device values and
// reports, the campaign's scouting, the activities' drop records, the
// services' ship detail, the home port's answer to the panel stack). The
// module order adds and binds it before the kit's modules; test worlds of
// base and the features bind it the same way.

#include <optional>
#include <string>

#include "app/kit/KitNeeds.h"
#include "platform/ModuleSet.h"

namespace kh {

class BaseKitNeeds final : public Module<BaseKitNeeds>, public KitNeeds {
public:
    void resetAskTryConnect() override;
    void setAllTouchEnable(bool enable) override;
    std::string deviceName() override;
    std::string uniqueCode() override;
    void postBeacon(const std::string& url) override;
    void customerSupportReport() override;
    void scoutPlayer(const std::string& uid, int level) override;
    std::optional<DropRecord> unnamedDrop(int id, int type) override;
    void openShipDetail(int shipId) override;
    void requestCommentReward() override;
    void shareGame() override;
    bool scenePictureAllowed() override;
};

}  // namespace kh
