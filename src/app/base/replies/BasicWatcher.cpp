#include "app/base/replies/BasicWatcher.h"

#include "MessageIds.h"
#include "app/connection/Transport.h"
#include "platform/BuildSettings.h"
#include "platform/Log.h"

namespace kh {

const std::vector<std::string_view>& BasicWatcher::droppedTypes() {
    static const std::vector<std::string_view> list = {
        "DseAccBind",
        "DseAddParts",
        "DseApplyList",
        "DseChallengeFight",
        "DseChallengeLogin",
        "DseChatData",
        "DseChritmasLotteryDropList",
        "DseClearCampBattleCD",
        "DseCluster",
        "DseGuildBuyGift",
        "DseGuildDelMember",
        "DseGuildDismissCancel",
        "DseGuildInvite",
        "DseMillionaireData",
        "DseNewGuildBattlePlayerBaseInfo",
        "DseTeamRewardCount",
        "DseTeamTacticInfo",
        "DseUpdateEnemyForStageTower",
    };
    return list;
}

void BasicWatcher::init(Transport& transport) {
    if (transport_ != nullptr) return;
    transport_ = &transport;
    // The reply fuzzer runs the table in a set without the build settings.
    if (const auto* settings = Module<platform::BuildSettings>::find(); !ATLAS_CAP_IS_CLOSE && settings)
        ATLAS_CAP_IS_CLOSE = settings->getBool(kAtlasCapSetting, false);
    for (const auto& family : families_)
        if (family.add != nullptr) family.add(*this);
}

std::optional<int> BasicWatcher::idOf(const google::protobuf::Descriptor* type) const {
    if (transport_ == nullptr) return std::nullopt;
    auto id = transport_->pkgMap().IdOf(type);
    if (!id) platform::logWarning("reply table: " + type->name() + " is not a registered message");
    return id;
}

bool BasicWatcher::atlasCapSkipped(int id) const {
    return ATLAS_CAP_IS_CLOSE.value_or(false) && (id == ID_DseCaptainPaperFirstFlag || id == ID_DseCaptainPaperAdd);
}

void BasicWatcher::add(int id, PkgHandler handler) {
    if (transport_ == nullptr || atlasCapSkipped(id)) return;
    registrations_.push_back(id);
    transport_->RegisterHandler(id, std::move(handler));
}

}  // namespace kh
