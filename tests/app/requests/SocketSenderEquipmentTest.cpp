// Requests of precision equipment, parts, plunder, medals, runes and alloys,
// and the chunked bulk requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MessageIds.h"
#include "RequestFixture.h"
#include "app/requests/RequestEvents.h"
#include "equipment.pb.h"

namespace {

using kh::test::runRequestTable;
using kh::test::runSequenceTable;
using kh::test::World;

// Ids reach the wire as text even when the caller has a number: DceSeikoLockOpt(55, true) sends id
// "55". The flags differ in type between requests, so GetRemouldSeiko sends all: true while
// GetUpgradeSeiko sends all: 1, and the latter adds allseiko: false when its third argument is
// left out.
TEST(SocketSenderEquipment, PrecisionEquipment) {
    // An empty list given to GetDecomposeSeiko still sends a message, with no ids in it, and shows
    // the frame. GetReductionSeikoInfo accepts a single id here and a list in the chunk tests
    // below.
    runRequestTable({
        {"list", [](auto& s) { s.GetSeikoList(); }, kh::ID_DceSeikoList, "", false, "show 1"},
        {"pieces", [](auto& s) { s.GetSeikoPieceList(); }, kh::ID_DceSeikoPieceList, "", false, "show 1"},
        {"equip", [](auto& s) { s.GetEquipSeiko("k1", 2); }, kh::ID_DceEquipSeiko, "seikoid: \"k1\" pos: 2", false,
         "show 1"},
        {"auto equip", [](auto& s) { s.GetAutoEquipSeikoSoldier(2); }, kh::ID_DceAutoEquipSeikoSoldier, "pos: 2",
         false, "show 1"},
        {"unequip", [](auto& s) { s.GetUnEquipSeiko("k1", 2); }, kh::ID_DceUnEquipSeiko, "id: \"k1\" pos: 2", false,
         "show 1"},
        {"remould", [](auto& s) { s.GetRemouldSeiko("k1", true); }, kh::ID_DceRemouldSeiko, "id: \"k1\" all: true",
         false, "show 1"},
        {"upgrade with two arguments", [](auto& s) { s.GetUpgradeSeiko("k1", 1); }, kh::ID_DceUpgradeSeiko,
         "id: \"k1\" all: 1 allseiko: false", false, "show 1"},
        {"forge", [](auto& s) { s.GetForgeSeiko("k1", 2, 0); }, kh::ID_DceForgeSeiko, "id: \"k1\" type: 2 all: 0",
         false, "show 1"},
        {"save forge", [](auto& s) { s.GetSaveForge("k1", true); }, kh::ID_DceSaveForge, "id: \"k1\" save: true",
         false, "show 1"},
        {"decompose empty list", [](auto& s) { s.GetDecomposeSeiko({}); }, kh::ID_DceDecomposeSeiko, "", true,
         "show 1"},
        {"reduce", [](auto& s) { s.GetReductionSeiko("k1"); }, kh::ID_DceReductionSeiko, "seikoid: \"k1\"", false,
         "show 1"},
        {"preview of one part", [](auto& s) { s.GetReductionSeikoInfo("k1", 2); }, kh::ID_DceReductionSeikoInfo,
         "id: \"k1\" type: 2", true, "show 1"},
        {"compose", [](auto& s) { s.GetComposeSeiko(40, true); }, kh::ID_DceComposeSeiko, "id: 40 all: true", false,
         "show 1"},
        {"lock, numeric id", [](auto& s) { s.DceSeikoLockOpt(55, true); }, kh::ID_DceSeikoLockOpt,
         "id: \"55\" lock: true", false, "show 1"},
        {"tower shop", [](auto& s) { s.SeikoShopData(); }, kh::ID_DceSeikoShopData, "", false, "show 1"},
        {"tower shop handle", [](auto& s) { s.SeikoShopHandle(1, 3); }, kh::ID_DceSeikoShopHandle, "type: 1 pos: 3",
         false, "show 1"},
        {"box score", [](auto& s) { s.DceSeiKoScore(); }, kh::ID_DceSeiKoScore, "", false, "show 1"},
        {"box exchange", [](auto& s) { s.DceSeiKoExchange(3, 2); }, kh::ID_DceSeiKoExchange, "type: 3 number: 2",
         false, "show 1"},
        {"material exchange", [](auto& s) { s.DceMaterialExchange(3, 2); }, kh::ID_DceMaterialExchange,
         "id: 3 count: 2"},
    });
}

// A position left out is not sent as zero and not cleared: the message keeps the value of the
// previous call.
TEST(SocketSenderEquipment, ShopHandleWithoutPositionRepeatsThePrevious) {
    runSequenceTable({
        {"shop handle without a position repeats it",
         [](auto& s) {
             // The first call leaves pos 3 behind; the second sets type 2 alone, giving type: 2
             // pos: 3.
             s.SeikoShopHandle(1, 3);
             s.SeikoShopHandle(2);
         },
         kh::ID_DceSeikoShopHandle, "type: 2 pos: 3"},
    });
}

// RecollectParts and RevolveParts share one message and are told apart by optype, 1 and 0.
// RevolveParts takes a single id but still sends it in the list field. DecomposeParts takes a type
// as second argument that does not appear on the wire, and numeric part ids such as 12 are sent as
// text.
TEST(SocketSenderEquipment, PartsAndPlunder) {
    runRequestTable({
        {"list", [](auto& s) { s.getPartsList(); }, kh::ID_DcePartsList, ""},
        {"upgrade all", [](auto& s) { s.UpgradeAllParts(); }, kh::ID_DceUpgradeParts,
         "id: \"\" all: false alltactic: true"},
        {"remould", [](auto& s) { s.TransformParts("p1", false); }, kh::ID_DceRemouldParts,
         "id: \"p1\" all: false"},
        {"decompose: no frame, type not sent", [](auto& s) { s.DecomposeParts({"p1", "p2"}, 1); },
         kh::ID_DceDecomposeParts, "partsidlist: \"p1\" partsidlist: \"p2\"", true},
        {"recollect", [](auto& s) { s.RecollectParts({"p1", "p2"}); }, kh::ID_DcePartsOperation,
         "partsidlist: \"p1\" partsidlist: \"p2\" optype: 1", "partsidlist"},
        {"revolve", [](auto& s) { s.RevolveParts("p3"); }, kh::ID_DcePartsOperation,
         "partsidlist: \"p3\" optype: 0", "partsidlist"},
        {"equip", [](auto& s) { s.EquipParts(12, 1); }, kh::ID_DceEquipParts, "partsid: \"12\" pos: 1", false,
         "show 1"},
        {"unequip", [](auto& s) { s.UnEquipParts("p1", 1); }, kh::ID_DceUnEquipParts, "partsid: \"p1\" pos: 1"},
        {"lock", [](auto& s) { s.DcePartsLockOpt("p1", false); }, kh::ID_DcePartsLockOpt,
         "id: \"p1\" lock: false", false, "show 1"},
        {"reduce", [](auto& s) { s.sendDceReductionParts("p1"); }, kh::ID_DceReductionParts, "partid: \"p1\""},
        {"reduce preview", [](auto& s) { s.sendDceReductionPartsInfo("p1"); }, kh::ID_DceReductionPartsInfo,
         "partid: \"p1\""},
        {"plunder targets without a screen", [](auto& s) { s.GetRobberyList("3301"); }, kh::ID_DceRobberyList,
         "partpieceid: 3301 type: 1"},
        {"medal piece targets",
         [](auto& s) {
             // The target type comes from the current part type, not from an argument. With
             // partType 5 the same piece id 3301 is sent with type 2, where the row above gets
             // type 1. It is set inside the call so that it is in place just before the request
             // reads it.
             kh::test::SenderNeedsFake::instance().partType = 5;
             s.GetRobberyList(3301);
         },
         kh::ID_DceRobberyList, "partpieceid: 3301 type: 2"},
        {"compose part, text ids", [](auto& s) { s.DceComposeParts("33", "1"); }, kh::ID_DceComposeParts,
         "id: 33 all: 1"},
        {"compose medal", [](auto& s) { s.DceComposeSouls(44, 0); }, kh::ID_DceComposeSouls, "soulid: 44 type: 0"},
        {"one-key plunder", [](auto& s) { s.DceRobberyOneKey(1, 3301, true, false); }, kh::ID_DceRobberyOneKey,
         "type: 1 id: 3301 drawfriend: true autouseprop: false"},
        {"one-key compose", [](auto& s) { s.DceCaptureOneKeyCompose(); }, kh::ID_DceCaptureOneKeyCompose, ""},
    });
}

// UpgradeAllParts sets alltactic to true in the message that UpgradeParts also uses. A later
// single upgrade has to turn it off, or it would go out as an upgrade of everything.
TEST(SocketSenderEquipment, PartCarriedFields) {
    // The single upgrade changes alltactic according to what the previous
    // upgrade left, so it is checked here rather than over a stale object.
    runSequenceTable({
        {"upgrade one", [](auto& s) { s.UpgradeParts(12, true); }, kh::ID_DceUpgradeParts, "id: \"12\" all: true"},
        {"upgrade one after a single upgrade leaves alltactic alone",
         [](auto& s) {
             // With no upgrade-all before them, neither call introduces alltactic, so the field
             // stays absent instead of being sent as false.
             s.UpgradeParts(11, false);
             s.UpgradeParts(12, true);
         },
         kh::ID_DceUpgradeParts, "id: \"12\" all: true"},
    });
    // A new world gives a message with no history, so the upgrade-all below is what sets the flag.
    World w;
    w.sender->UpgradeAllParts();
    w.sender->UpgradeParts("p1", false);
    // Here alltactic appears as false, unlike in the table above, because the previous message had
    // it set to true.
    EXPECT_EQ(w.sink->lastText(), "id: \"p1\" all: false alltactic: false");
    std::vector<std::string> thirty;
    // Thirty ids make leftovers obvious: if the list were not emptied, the revolve would send
    // thirty-one ids instead of one.
    for (int i = 0; i < 30; ++i) thirty.push_back("p" + std::to_string(i));
    w.sender->RecollectParts(thirty);
    w.sender->RevolveParts("q");
    EXPECT_EQ(w.sink->lastText(), "partsidlist: \"q\" optype: 0");
}

// Three calls share DceSoulEat. DecUpgrade sends no op_type, DceSoulZhuanHua sends 0 and
// DceSoulUpGrade sends 1 by default, so a value left over from one would change the meaning of
// another.
TEST(SocketSenderEquipment, MedalsRunesAndAlloys) {
    // Mixed arguments are brought to the type of the field: the list {"a", 10} is sent as texts,
    // and the positions "2" and "3" as numbers. RequestAlloyOpt sends partsid even when it is an
    // empty string.
    runRequestTable({
        {"medal list", [](auto& s) { s.DecList(); }, kh::ID_DceSoulList, ""},
        {"generate keeps the last flag", [](auto& s) { s.DecGenerate(2); }, kh::ID_DceSoul, "type: 2", false,
         "show 7"},
        {"feed: no op_type", [](auto& s) { s.DecUpgrade(9, {"a", 10}); }, kh::ID_DceSoulEat,
         "soullist: \"a\" soullist: \"10\" id: \"9\"", true, "show 7"},
        {"fit medal, text positions", [](auto& s) { s.DecChange("d1", "2", "3"); }, kh::ID_DceEquipSoul,
         "soulid: \"d1\" soldierpos: 2 pos: 3", false, "show 7"},
        {"remove medal", [](auto& s) { s.DecUnEquip("d1", 3); }, kh::ID_DceUnEquipSoul, "soulid: \"d1\" pos: 3"},
        {"medal lock", [](auto& s) { s.DceSoulLockOpt("d1", true); }, kh::ID_DceSoulLockOpt,
         "id: \"d1\" lock: true", false, "show 1"},
        {"decompose", [](auto& s) { s.DceSoulDecompose({"d1", "d2"}); }, kh::ID_DceSoulDecompose,
         "id: \"d1\" id: \"d2\"", true},
        {"restore", [](auto& s) { s.DceSoulRestore("d1"); }, kh::ID_DceSoulRestore, "id: \"d1\""},
        {"convert three", [](auto& s) { s.DceSoulZhuanHua({"a", "b", "c"}); }, kh::ID_DceSoulEat,
         "op_type: 0 soullist: \"a\" soullist: \"b\" soullist: \"c\"", true},
        {"upgrade, op_type 1 by default", [](auto& s) { s.DceSoulUpGrade("d1", 2); }, kh::ID_DceSoulEat,
         "op_type: 1 id: \"d1\" up_type: 2", true},
        {"auto equip", [](auto& s) { s.DceAutoEquipSoul(2); }, kh::ID_DceAutoEquipSoul, "soldierpos: 2", false,
         "show 1"},
        {"auto unequip", [](auto& s) { s.DceUnAutoEquipSoul(2); }, kh::ID_DceUnAutoEquipSoul, "soldierpos: 2", false,
         "show 1"},
        {"gift: count 1", [](auto& s) { s.DceUseSoulGift(70, 3); }, kh::ID_DceUseSoulGift,
         "giftid: 70 selectid: 3 count: 1", false, "show 1", true},
        {"rune", [](auto& s) { s.DceRunesUpgrade("s1", 2); }, kh::ID_DceRunesUpgrade, "shipid: \"s1\" index: 2", false,
         "noimg 1"},
        {"rune one-key", [](auto& s) { s.DceRunesUpgradeOnekey("s1"); }, kh::ID_DceRunesUpgradeOnekey,
         "shipid: \"s1\"", false, "noimg 1"},
        {"alloys", [](auto& s) { s.RequestAlloyList(); }, kh::ID_DceAlloyPartsList, ""},
        {"alloy feed", [](auto& s) { s.RequestAlloyOpt(2, "a1", "", std::vector<kh::NumText>{"a2", 3}); },
         kh::ID_DceAlloyPartsOpt, "cmd: 2 alloypartsid: \"a1\" alloylist: \"a2\" alloylist: \"3\" partsid: \"\"",
         "alloylist"},
    });
}

// Covers two list rules: a shorter request must not inherit entries from a longer one, and a
// conversion has an upper limit on how many ids it sends.
TEST(SocketSenderEquipment, MedalAndAlloyLists) {
    World w;
    std::vector<std::string> five{"a", "b", "c", "d", "e"};
    // RequestAlloyOpt takes NumText entries, so the texts are converted one by one through the
    // iterator range.
    std::vector<kh::NumText> fed(five.begin(), five.end());
    w.sender->RequestAlloyOpt(2, "a1", "", fed);
    // No list is passed this time, and none of the five earlier ids may remain in the text below.
    w.sender->RequestAlloyOpt(3, "a1", "");
    EXPECT_EQ(w.sink->lastText(), "cmd: 3 alloypartsid: \"a1\" partsid: \"\"");
    // 500 is above the limit on purpose. The last message holds 400 ids, so the list is cut;
    // splitting it into chunks would have left 100 in the last one.
    std::vector<std::string> many(500, "m");
    w.sender->DceSoulZhuanHua(many);
    kh::msg::DceSoulEat eat;
    // Partial parsing accepts a message whose required fields are unset, so the test depends on
    // the list alone.
    ASSERT_TRUE(eat.ParsePartialFromString(w.sink->sent.back().wire));
    EXPECT_EQ(eat.soullist_size(), 400);
}

// Runs the scheduled chunk sends when the test says so, like the mode screen's
// actions would.
struct Scheduled {
    // In seconds; the tests multiply by 1000 to compare milliseconds.
    double at;
    std::function<void()> run;
};

// Numbers run from k0 to k(n-1), so an id tells its place in the list: with chunks of 400, the
// second one must begin with k400.
std::vector<std::string> ids(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("k" + std::to_string(i));
    return out;
}

// Returns the number of list entries per sent message of the given id, in sending order. Msg must
// be the type that belongs to id, as the bytes are parsed as Msg without a further check.
template <class Msg>
std::vector<int> chunkSizes(const World& w, int id) {
    std::vector<int> sizes;
    for (const auto& f : w.sink->sent) {
        if (f.id != id) continue;
        Msg m;
        EXPECT_TRUE(m.ParsePartialFromString(f.wire));
        // The list field has a different name in each type, and if constexpr keeps the accessors
        // of the other types from being compiled. A type that reaches the last branch must have a
        // partsidlist field, so a new one with another name needs its own branch.
        if constexpr (std::is_same_v<Msg, kh::msg::DceDecomposeSeiko>) sizes.push_back(m.seikoidlist_size());
        else if constexpr (std::is_same_v<Msg, kh::msg::DceReductionSeikoInfo>) sizes.push_back(m.id_size());
        else sizes.push_back(m.partsidlist_size());
    }
    return sizes;
}

// Lists of up to 400 ids go out directly, longer ones as chunks of 400 at steps of 0.1 seconds.
// Even the first chunk of a long list is scheduled and not sent at once. Decomposing and
// previewing follow the same rule, so both run through the same cases.
TEST(SocketSenderEquipment, ChunkedBulkRequests) {
    struct Case {
        const char* what;
        int count;
        // Expected time of each scheduled chunk; empty when the list is sent without scheduling.
        std::vector<long> delaysMs;
        std::vector<int> sizes;
    };
    // The cases sit on the boundaries: 400 just fits, 401 leaves a chunk of one, and 1200 divides
    // evenly and must not produce an empty fourth chunk.
    const Case seiko[] = {
        {"400 ids: one message at once", 400, {}, {400}},
        {"401 ids: two chunks", 401, {100, 200}, {400, 1}},
        {"1200 ids: three chunks", 1200, {100, 200, 300}, {400, 400, 400}},
    };
    for (const auto& c : seiko) {
        SCOPED_TRACE(c.what);
        for (bool preview : {false, true}) {
            // Made anew for each run, so messages, frames and pending chunks of one request do not
            // count in the next.
            World w;
            std::vector<Scheduled> pending;
            // The hook stores the closures instead of running them, which lets the test look at
            // the state before any chunk has been sent.
            w.needs->schedule = [&](double at, std::function<void()> run) { pending.push_back({at, std::move(run)}); };
            if (preview) {
                w.sender->GetReductionSeikoInfo(ids(c.count), 1);
            } else {
                w.sender->GetDecomposeSeiko(ids(c.count));
            }
            std::vector<long> delays;
            // Times are compared as whole milliseconds because sums of 0.1 are not exact in
            // floating point.
            for (const auto& p : pending) delays.push_back(std::lround(p.at * 1000));
            EXPECT_EQ(delays, c.delaysMs);
            // One frame covers the whole request, however many chunks follow.
            EXPECT_EQ(w.frames(), "show 1");
            if (preview) {
                // The count is the number of scheduled chunks, so it is 0 for 400 ids, which go
                // out as one direct message, and 3 for 1200.
                EXPECT_EQ(w.sender->getSendCount(), static_cast<int>(c.delaysMs.size()));
            }
            // Run in the order they were scheduled, which for these cases is also the order of
            // their times.
            for (auto& p : pending) p.run();
            auto sizes = preview ? chunkSizes<kh::msg::DceReductionSeikoInfo>(w, kh::ID_DceReductionSeikoInfo)
                                 : chunkSizes<kh::msg::DceDecomposeSeiko>(w, kh::ID_DceDecomposeSeiko);
            EXPECT_EQ(sizes, c.sizes);
        }
    }
}

// Chunks have to carry their own ids and type. If they read them from the shared message when they
// run, the preview sent in between would change them.
TEST(SocketSenderEquipment, ChunksKeepListOrderAndPreviewCountResets) {
    World w;
    std::vector<Scheduled> pending;
    w.needs->schedule = [&](double at, std::function<void()> run) { pending.push_back({at, std::move(run)}); };
    // 801 ids split into 400, 400 and 1, all still waiting when the count is read.
    w.sender->GetReductionSeikoInfo(ids(801), 1);
    EXPECT_EQ(w.sender->getSendCount(), 3);
    // Another preview of the same type in between does not disturb the chunks.
    w.sender->GetReductionSeikoInfo("single", 2);
    // The single preview resets the count even though the three chunks have not run yet.
    EXPECT_EQ(w.sender->getSendCount(), 0);
    for (auto& p : pending) p.run();
    kh::msg::DceReductionSeikoInfo last;
    ASSERT_TRUE(last.ParsePartialFromString(w.sink->sent.back().wire));
    ASSERT_EQ(last.id_size(), 1);
    EXPECT_EQ(last.id(0), "k800");
    // Type 1 comes from the chunked request; a 2 here would mean that the single preview had
    // leaked into the chunks.
    EXPECT_EQ(last.type(), 1);
    kh::msg::DceReductionSeikoInfo second;
    // Index 0 is the single preview, which went out at once, and index 1 is the chunk from k0, so
    // index 2 is the second chunk.
    ASSERT_TRUE(second.ParsePartialFromString(w.sink->sent[2].wire));
    EXPECT_EQ(second.id(0), "k400");
}

// Unlike the precision equipment chunks, parts use steps of 0.2 seconds, and the sender itself
// takes the frame down after the last chunk. Listeners hear true when the stepping starts and
// false when it ends.
TEST(SocketSenderEquipment, ChunkedPartDecompositionHoldsTheFlag4FrameUntilTheLastChunk) {
    World w;
    std::vector<Scheduled> pending;
    w.needs->schedule = [&](double at, std::function<void()> run) { pending.push_back({at, std::move(run)}); };
    std::vector<bool> stepped;
    kh::Subscription heard;
    kh::listen<kh::PartsResolvingInSteps>(heard, [&](const kh::PartsResolvingInSteps& e) { stepped.push_back(e.running); });
    w.sender->DecomposeParts(ids(401), 2);
    // An assertion that stops the test, because the lines below index both entries.
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_DOUBLE_EQ(pending[0].at, 0.2);
    EXPECT_DOUBLE_EQ(pending[1].at, 0.4);
    EXPECT_EQ(w.frames(), "show 4");
    EXPECT_EQ(stepped, std::vector<bool>{true});
    pending[0].run();
    // One chunk is still waiting, so the frame must stay up after the first.
    EXPECT_EQ(w.frame->shown(), kh::LoadingFrame::Kind::Framed);
    pending[1].run();
    EXPECT_EQ(w.frames(), "show 4, stop, hide");
    EXPECT_EQ(w.frame->shown(), kh::LoadingFrame::Kind::None);
    // Exactly one start and one end: the first chunk must not report anything by itself.
    EXPECT_EQ(stepped, (std::vector<bool>{true, false}));
    EXPECT_EQ(chunkSizes<kh::msg::DceDecomposeParts>(w, kh::ID_DceDecomposeParts), (std::vector<int>{400, 1}));
}

// No schedule hook is set here, so nothing could run a delayed chunk later. The chunks are sent
// during the call itself, and the split into 400 and 1 still applies.
TEST(SocketSenderEquipment, WithoutAScreenChunksGoAtOnce) {
    World w;
    w.sender->GetDecomposeSeiko(ids(401));
    EXPECT_EQ(chunkSizes<kh::msg::DceDecomposeSeiko>(w, kh::ID_DceDecomposeSeiko), (std::vector<int>{400, 1}));
}

}  // namespace
