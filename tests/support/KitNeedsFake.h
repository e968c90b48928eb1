#pragma once
// What the kit asks of the layers above it, in a world of the kit alone:
// each call is recorded ("resetAskTryConnect", "setAllTouchEnable(true)",
// "postBeacon(\"http://...\")") but the panel stack's, which every panel
// makes and which are counted instead; the device values and the
// scene-picture answer are what the test sets, and a drop no table names has
// the record `drop` gives (unset: none).

#include <functional>
#include <optional>
#include <string>

#include "ContractFake.h"
#include "app/kit/KitNeeds.h"

namespace kh::test {

struct KitNeedsFake : ContractFake<KitNeedsFake, KitNeeds> {
    std::string device, code;        // deviceName, uniqueCode
    bool pictureAllowed = false;      // scenePictureAllowed
    std::function<std::optional<DropRecord>(int id, int type)> drop;

    void resetAskTryConnect() override { note("resetAskTryConnect"); }
    void setAllTouchEnable(bool enable) override { note("setAllTouchEnable", enable); }
    std::string deviceName() override { return device; }
    std::string uniqueCode() override { return code; }
    void postBeacon(const std::string& url) override { note("postBeacon", url); }
    void customerSupportReport() override { note("customerSupportReport"); }
    void scoutPlayer(const std::string& uid, int level) override { note("scoutPlayer", uid, level); }
    std::optional<DropRecord> unnamedDrop(int id, int type) override {
        return drop ? drop(id, type) : std::nullopt;
    }
    void openShipDetail(int shipId) override { note("openShipDetail", shipId); }
    void requestCommentReward() override { note("requestCommentReward"); }
    void shareGame() override { note("shareGame"); }
    bool scenePictureAllowed() override { return pictureAllowed; }
};

}  // namespace kh::test
