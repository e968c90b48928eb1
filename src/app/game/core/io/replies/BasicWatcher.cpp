/*
 * Builds the reply table by walking the families in order and letting each non-null register
 * function attach its handlers to the transport. On the way, idOf turns a message descriptor into
 * its id through the transport's PkgMap, and add passes the id and handler on unless the atlas cap
 * closes that id. Both steps depend on the transport pointer, and add also on the cap flag, so
 * init settles the two before the first family runs.
 */
#include "app/game/core/io/replies/BasicWatcher.h"

#include "MessageIds.h"
#include "app/game/core/io/Transport.h"
#include "app/game/core/io/replies/BasicWatcherFamilies.h"
#include "platform/BuildSettings.h"
#include "platform/Log.h"

namespace kh {

// The families in their registration order. A feature that builds its
// family's handlers puts its register function in place of nullptr on its
// own line; nothing else here changes.
const std::vector<BasicWatcher::Family>& BasicWatcher::families() {
    // Built once, on the first call. A null entry keeps its place in the order and is skipped by
    // init.
    static const std::vector<Family> list = {
        {"login", replies::registerLogin},
        //
        {"player", replies::registerPlayer},
        //
        {"battle", replies::registerBattle},
        //
        {"progress", replies::registerProgress},
        //
        {"ships", replies::registerShips},
        //
        {"blueprints", replies::registerBlueprints},
        //
        {"captains", replies::registerCaptains},
        //
        {"aircraft", replies::registerAircraft},
        //
        {"seiko", replies::registerSeiko},
        //
        {"parts", replies::registerParts},
        //
        {"medals", replies::registerMedals},
        //
        {"arena", nullptr},
        //
        {"globalArena", nullptr},
        //
        {"campaign", replies::registerCampaign},
        //
        {"plotCopy", replies::registerPlotCopy},
        //
        {"guard", replies::registerGuard},
        //
        {"crossServer", nullptr},
        //
        {"teamBattle", nullptr},
        //
        {"bag", nullptr},
        //
        {"shop", nullptr},
        //
        {"exchange", nullptr},
        //
        {"welfare", nullptr},
        //
        {"recharge", nullptr},
        //
        {"guild", nullptr},
        //
        {"guildActivity", nullptr},
        //
        {"friends", nullptr},
        //
        {"campBattle", nullptr},
        //
        {"guildPort", nullptr},
        //
        {"guildTournament", nullptr},
        //
        {"oceanBattle", nullptr},
        //
        {"draw", nullptr},
        //
        {"militaryGoods", nullptr},
        //
        {"festival", replies::registerFestival},
        //
        {"limitedEvents", nullptr},
        //
        {"minigames", replies::registerMinigames},
    };
    return list;
}

const std::vector<std::string_view>& BasicWatcher::droppedTypes() {
    // The views point at string literals, which live as long as the program, so nothing here can
    // dangle.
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
        "DseLimitSpecialSpy",
        "DseMillionaireData",
        "DseNewGuildBattlePlayerBaseInfo",
        "DseSndWorldMilitaryGoodsAction",
        "DseSndWorldMilitaryGoodsData",
        "DseSndWorldMilitaryGoodsTips",
        "DseSndWorldOpt",
        "DseTeamRewardCount",
        "DseTeamTacticInfo",
        "DseUpdateEnemyForStageTower",
    };
    return list;
}

void BasicWatcher::init(Transport& transport) {
    // The first transport wins: a second call returns here, so the families are not registered
    // twice.
    if (transport_ != nullptr) return;
    transport_ = &transport;
    // Tests whether the flag has a value, not whether it is true, so a flag already set to false
    // is kept. Without build settings it stays empty, which atlasCapSkipped counts as open.
    if (!ATLAS_CAP_IS_CLOSE && platform::BuildSettings::exists())
        ATLAS_CAP_IS_CLOSE = platform::BuildSettings::instance().getBool(kAtlasCapSetting, false);
    for (const auto& family : families())
        if (family.add != nullptr) family.add(*this);
}

std::optional<int> BasicWatcher::idOf(const google::protobuf::Descriptor* type) const {
    // Before init the answer is nullopt without a warning; after it, an unregistered message is
    // also logged.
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
    // Recorded only after the checks above, so the list holds the ids handed to the transport, in
    // call order.
    registrations_.push_back(id);
    transport_->RegisterHandler(id, std::move(handler));
}

}  // namespace kh
