#pragma once
// The headless world of the screens the replies drive: the kit (UiTest), the
// models, and a connection without a socket whose queued
// requests sent() names; deliver() hands the screens a reply through the
// fleet's reply table, as the server sends it.

#include <google/protobuf/text_format.h>

#include <string>

#include "FeatureFamilies.h"
#include "ModelNeedsFakes.h"
#include "SenderNeedsFake.h"
#include "TextMessage.h"
#include "ToastHistory.h"
#include "../models/FixtureTables.h"
#include "../kit/UiFixture.h"
#include "app/shell/core/GameTimer.h"
#include "app/connection/IODefines.h"
#include "app/requests/SocketSender.h"
#include "app/connection/Transport.h"
#include "app/connection/HeartBeat.h"
#include "app/protocol/ProtocolMgr.h"
#include "app/base/replies/BasicWatcher.h"
#include "app/connection/Frames.h"
#include "app/models/AllModels.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "engine/Label.h"

namespace kh::test {

// A message from its text form, as the cases write the replies they play.
template <class M>
M parseMessage(const std::string& text) {
    return parsed<M>(text);
}

class ReplyScreenTest : public UiTest {
protected:
    ReplyScreenTest() {
        modules->add<ServerClock>();
        modules->add<ModelFlags>();
        FixtureTables::bindIn(*modules);  // no rows unless a test puts them
        addAllModels(*modules);
        bindModelNeedsFakes(*modules);
        modules->add<GameTimer>(IntervalScheduler{}, [] { return 0LL; });
        modules->add<IODefines>();
        modules->add<HeartBeat>();
        ProtocolMgr::InitPkgMap(*map);
        transport = &modules->add<Transport>(map, "game.test", 8601);
        modules->add<SocketSender>(*transport);
        SenderNeedsFake::bindIn(*modules);
    }
    // Hands a reply to the fleet's reply table (added at the first), as the server sends it.
    template <class M>
    void deliver(const M& m) {
        if (BasicWatcher::find() == nullptr) modules->add<BasicWatcher>(families::worldFamilies(families::fleet())).init(*transport);
        std::string body;
        m.SerializePartialToString(&body);
        ASSERT_TRUE(transport->receiveBytes(frames::incomingFrame(map->IdOf(M::descriptor()).value_or(0), body)))
            << M::descriptor()->name();
    }
    template <class M>
    void deliver(const std::string& text) {
        deliver(parseMessage<M>(text));
    }
    std::string labelText(LayoutNode* parent, const std::string& name) {
        auto l = parent ? parent->getChildAs<engine::Label>(name) : nullptr;
        return l ? l->getString() : "<none>";
    }
    std::string labelText(BasePanel& p, const std::string& name) { return labelText(p.layout.get(), name); }
    std::vector<std::string> sent() const {
        std::vector<std::string> out;
        for (int id : transport->queuedIds()) out.push_back(pkgName(*map->GetPkg(id)));
        return out;
    }
    // Requests and toasts from a mark on (the queue and the toasts only grow).
    struct Mark {
        std::size_t sent = 0, toasts = 0;
    };
    Mark mark() const { return {sent().size(), toastMark()}; }
    std::vector<std::string> sentSince(const Mark& m) const {
        auto all = sent();
        return {all.begin() + static_cast<std::ptrdiff_t>(m.sent), all.end()};
    }
    // The last toast since the mark, or "".
    std::string toastSince(const Mark& m) const {
        const auto t = toastsSince(m.toasts);
        return t.empty() ? "" : t.back();
    }
    std::shared_ptr<PkgMap> map = std::make_shared<PkgMap>();
    Transport* transport = nullptr;
};

}  // namespace kh::test
