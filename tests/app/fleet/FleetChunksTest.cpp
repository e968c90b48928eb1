// Long bulk requests go out in chunks of 400 ids on the engine's scheduler
// (the manual clock of the headless engine): a list of at most 400 ids is one
// message at once; a longer one is ceil(n / 400) messages, chunk j after
// j times the spacing, under a loading frame that the last chunk takes down.
// Each chunk's reply drops its ids from the parts screen.

#include "FleetWorld.h"
#include "app/base/SenderHooks.h"
#include "app/fleet/screens/PartsPanel.h"
#include "equipment.pb.h"

namespace kh::test {
namespace {

std::vector<std::string> ids(int n) {
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i) out.push_back("p-" + std::to_string(i));
    return out;
}

// The id counts of the decomposition messages of type M queued so far.
template <class M = msg::DceDecomposeParts>
std::vector<int> chunkSizes(FleetWorld& w, int id) {
    std::vector<int> out;
    const auto queued = w.transport->queuedIds();
    for (std::size_t i = 0; i < queued.size(); ++i) {
        if (queued[i] != id) continue;
        M m;
        m.ParsePartialFromString(w.transport->queuedPayload(i));
        if constexpr (std::is_same_v<M, msg::DceDecomposeParts>) out.push_back(m.partsidlist_size());
        else out.push_back(m.seikoidlist_size());
    }
    return out;
}

TEST(Chunks, PartDecompositionSendsFourHundredIdsAChunkTwoTenthsApart) {
    struct Case {
        int n;
        std::vector<std::vector<int>> byTenth;  // chunk sizes after 0, 0.1, 0.2 ... seconds
        bool framed;
    };
    const Case cases[] = {
        {400, {{400}}, false},
        {401, {{}, {}, {400}, {400}, {400, 1}}, true},
        {1200, {{}, {}, {400}, {400}, {400, 400}, {400, 400}, {400, 400, 400}}, true},
    };
    for (const auto& c : cases) {
        FleetWorld w;
        addSenderHooks(w.set);
        PartsSystem::instance().DecomposeParts(ids(c.n));
        for (std::size_t t = 0; t < c.byTenth.size(); ++t) {
            if (t > 0) w.engine->director().advance(0.1);
            EXPECT_EQ(chunkSizes(w, ID_DceDecomposeParts), c.byTenth[t]) << c.n << " ids after " << t << " tenths";
            if (c.framed && t + 1 < c.byTenth.size()) {
                EXPECT_TRUE(PartsResolvePanel::isStepResolve()) << c.n << " at " << t;
                EXPECT_EQ(w.loading().flag(), 4);
                EXPECT_NE(w.loading().shown(), LoadingFrame::Kind::None);
            }
        }
        EXPECT_FALSE(PartsResolvePanel::isStepResolve()) << c.n;
        EXPECT_EQ(w.loading().shown(), LoadingFrame::Kind::None) << c.n << ": no frame is left up";
        w.engine->director().advance(1.0);
        EXPECT_EQ(chunkSizes(w, ID_DceDecomposeParts).size(), c.byTenth.back().size()) << "nothing more goes out";
    }
}

TEST(Chunks, SeikoDecompositionSendsItsChunksATenthApart) {
    FleetWorld w;
    addSenderHooks(w.set);
    w.sender->GetDecomposeSeiko(ids(801));
    EXPECT_TRUE(chunkSizes<msg::DceDecomposeSeiko>(w, ID_DceDecomposeSeiko).empty());
    w.engine->director().advance(0.1);
    EXPECT_EQ(chunkSizes<msg::DceDecomposeSeiko>(w, ID_DceDecomposeSeiko), (std::vector<int>{400}));
    w.engine->director().advance(0.2);
    EXPECT_EQ(chunkSizes<msg::DceDecomposeSeiko>(w, ID_DceDecomposeSeiko), (std::vector<int>{400, 400, 1}));
}

TEST(Chunks, EveryChunkGoesOutEvenWhenTheScreenThatAskedCloses) {
    FleetWorld w;
    addSenderHooks(w.set);
    w.deliverText("DsePartsList", "");
    PartsSystem::instance().SetPartsSystem_Open(true);
    w.deliverText("DsePartsList", "");
    ASSERT_TRUE(PartsPanel::isOpen());
    PartsSystem::instance().DecomposeParts(ids(801));
    w.engine->director().advance(0.25);
    PartsPanel::close();
    w.engine->director().advance(1.0);
    EXPECT_EQ(chunkSizes(w, ID_DceDecomposeParts), (std::vector<int>{400, 400, 1}));
    EXPECT_EQ(w.loading().shown(), LoadingFrame::Kind::None);
}

TEST(Chunks, EachChunksReplyDropsItsIdsFromThePartsScreen) {
    FleetWorld w;
    std::string list;
    for (int i = 1; i <= 5; ++i) list += "list { id: 'p-" + std::to_string(i) + "' partsid: 10101 } ";
    PartsSystem::instance().SetPartsSystem_Open(true);
    w.deliverText("DsePartsList", "parts { " + list + "}");
    auto p = PartsPanel::panel();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->listed.size(), 5u);
    w.deliverText("DseDecomposeParts", "res: 0 partsidlist: ['p-1', 'p-2']");
    EXPECT_EQ(p->listed, (std::vector<std::string>{"p-3", "p-4", "p-5"}));
    w.deliverText("DseDecomposeParts", "res: 4 partsidlist: ['p-3']");
    EXPECT_EQ(p->listed.size(), 3u) << "a failed chunk keeps its parts";
    w.deliverText("DseDecomposeParts", "res: 0 partsidlist: ['p-5']");
    EXPECT_EQ(p->listed, (std::vector<std::string>{"p-3", "p-4"}));
}

}  // namespace
}  // namespace kh::test
