/*
 * Binds listeners to message ids and runs them when a message arrives. init stores the transport,
 * then calls the register functions, which come back through idOf and add; add gives the transport
 * a single handler per id, and that handler passes the message to run. The transport has to be set
 * first, because idOf and add do nothing without it. Lists are shared with the handlers, so a
 * listener added later is reached without registering again.
 */
#include "app/base/replies/BasicWatcher.h"

#include <algorithm>

#include "MessageTable.h"
#include "app/connection/Transport.h"
#include "app/shell/utils/CallStack.h"
#include "platform/BuildSettings.h"
#include "platform/Log.h"

namespace kh {

// Only names are kept here; add does not consult them, so listing a type does not block a listener
// for it.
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
    for (const auto& family : families_) {
        if (family.add == nullptr) continue;
        // add copies this into each listener made during the call below. It is a view, so the text
        // of the name must outlive those listeners.
        family_ = family.name;
        family.add(*this);
    }
    family_ = "-";
}

std::optional<int> BasicWatcher::idOf(const Pkg& prototype, Describe describe) const {
    if (transport_ == nullptr) return std::nullopt;
    // The table's prototypes by address, made once: no message object and
    // no type description is needed to find an id.
    static const std::vector<std::pair<const Pkg*, int>> byPrototype = [] {
        std::vector<std::pair<const Pkg*, int>> index;
        index.reserve(msg::messageTable().size());
        for (const auto& entry : msg::messageTable()) index.emplace_back(&entry.prototype(), entry.id);
        std::sort(index.begin(), index.end());
        return index;
    }();
    // Only addresses are compared, so the 0 beside the key is filler. A prototype outside the
    // table lands on a neighbour or on the end, hence the equality test that follows.
    const auto at = std::lower_bound(byPrototype.begin(), byPrototype.end(), std::pair<const Pkg*, int>{&prototype, 0},
                                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (at != byPrototype.end() && at->first == &prototype) return at->second;
    const google::protobuf::Descriptor* type = describe();
    auto id = transport_->pkgMap().IdOf(type);
    if (!id) platform::logWarning("reply table: " + type->name() + " is not a registered message");
    return id;
}

bool BasicWatcher::atlasCapSkipped(int id) const {
    return ATLAS_CAP_IS_CLOSE.value_or(false) && (id == ID_DseCaptainPaperFirstFlag || id == ID_DseCaptainPaperAdd);
}

void BasicWatcher::add(int id, PkgHandler listener) {
    if (transport_ == nullptr || atlasCapSkipped(id) || !listener) return;
    auto& list = listeners_[id];
    // Two families listening to one id give one registration and a list of two: the second call
    // finds the list and only appends.
    if (!list) {
        list = std::make_shared<Listeners>();
        registrations_.push_back(id);
        // The lambda holds the list and not this, and run is static, so the handler needs no live
        // table.
        transport_->RegisterHandler(id, [listeners = list](Pkg& pkg) { run(*listeners, pkg); });
    }
    list->push_back(std::make_unique<Listener>(Listener{family_, std::move(listener)}));
}

std::vector<std::string_view> BasicWatcher::listenersOf(int id) const {
    std::vector<std::string_view> out;
    if (auto it = listeners_.find(id); it != listeners_.end())
        for (const auto& l : *it->second) out.push_back(l->family);
    return out;
}

void BasicWatcher::run(const Listeners& listeners, Pkg& pkg) {
    // A listener added while the message is handled first hears the next one.
    const std::size_t count = listeners.size();
    // An index stays valid when a listener's add makes the vector reallocate, where an iterator
    // would not. With two listeners, one of which adds a third, count stays 2.
    for (std::size_t i = 0; i < count; ++i) {
        const Listener& l = *listeners[i];
        try {
            l.call(pkg);
        } catch (const std::exception& e) {
            platform::logError("listener of " + pkgName(pkg) + " (" + std::string(l.family) + ") failed: " + e.what() +
                               "\n" + currentCallStack());
        } catch (...) {
            platform::logError("listener of " + pkgName(pkg) + " (" + std::string(l.family) + ") failed\n" +
                               currentCallStack());
        }
    }
}

}  // namespace kh
