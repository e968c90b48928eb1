/*
 * Checks how the player's stores of parts, alloys, papers, captains, medals and the like sort,
 * merge and report what the server sends. Tests fill the table rows of a ModelWorld first, feed a
 * server list to a store's shared instance, and then read the store or the red-dot flags in
 * CanUseSystem. The rows have to be there before the list, because the stores match server records
 * with table rows by id. Updates of parts, alloys and jinggong are merged: a field left out keeps
 * its old value, and a field that is given replaces it.
 */
#include <gtest/gtest.h>

#include "ModelWorld.h"
#include "app/models/EVENT_MAIN_UI_FALG.h"

namespace kh::test {
namespace {

TEST(PartsOptData, UpdateReplacesRecordAndRowRemoveKeepsIndex) {
    ModelWorld w;
    for (int id = 1; id <= 6; ++id) w.rows.part[id] = {id, 1, 1};
    w.rows.part[9] = {9, 2, 5};
    google::protobuf::RepeatedPtrField<msg::PartsData> list;
    for (int i = 1; i <= 5; ++i) {
        auto* p = list.Add();
        p->set_id("p" + std::to_string(i));
        p->set_partsid(6 - i);  // p1 highest table id first
    }
    auto& m = PartsOptData::instance();
    m.processData(list);
    // Positions are fixed when the list is processed: removing p2 does not move the others, so p5
    // stays at 4 and would be at 3 if the list closed up.
    m.RemovePart("p2");
    for (const char* id : {"p1", "p3", "p4", "p5"}) EXPECT_NE(m.GetPartByServerId(id), nullptr) << id;
    EXPECT_EQ(m.GetPartByServerId("p2"), nullptr);
    EXPECT_EQ(m.indexOf("p5"), std::optional<int>(4));

    msg::PartsData up;
    up.set_id("p3");
    up.set_partsid(9);
    up.set_islocked(true);
    m.UpdatePart(up);
    // Taken once and read again after the later updates, which works because UpdatePart changes
    // this record in place. baseData has moved to row 9, quality 5, while the index stays 2: an
    // update doesn't sort again.
    const auto e = m.GetPartByServerId("p3");
    EXPECT_TRUE(e->serverData.islocked());
    EXPECT_EQ(e->baseData->quality, 5);
    EXPECT_EQ(m.indexOf("p3"), std::optional<int>(2)) << "keeps its place";

    // A later update with mounted alloys, then one that leaves alloys and lock out.
    msg::PartsData mounted = up;
    mounted.add_alloypartslist()->set_id("al1");
    m.UpdatePart(mounted);
    msg::PartsData bare;
    bare.set_id("p3");
    bare.set_partsid(9);
    bare.set_point(40);
    m.UpdatePart(bare);
    EXPECT_EQ(e->serverData.point(), 40);
    ASSERT_EQ(e->serverData.alloypartslist_size(), 1) << "the mounted alloys stay";
    EXPECT_EQ(e->serverData.alloypartslist(0).id(), "al1");
    EXPECT_TRUE(e->serverData.islocked());
    // An empty alloy list says nothing about alloys, so the old ones stayed above. islocked set to
    // false counts as given, unlike a lock that was not set, and unlocks the part.
    msg::PartsData unmounted = bare;
    unmounted.set_islocked(false);
    unmounted.add_alloypartslist()->set_id("al2");
    m.UpdatePart(unmounted);
    ASSERT_EQ(e->serverData.alloypartslist_size(), 1) << "a given list replaces the old one";
    EXPECT_EQ(e->serverData.alloypartslist(0).id(), "al2");
    EXPECT_FALSE(e->serverData.islocked());
}

TEST(PartspiecesOptData, PlaceholderAndGrouping) {
    ModelWorld w;
    w.rows.partsPiece[11] = {11, 2};
    w.rows.partsPiece[12] = {12, 3};
    w.rows.partsPiece[13] = {13, 2};
    w.rows.part[2] = {2, 1, 4};
    w.rows.part[3] = {3, 1, 4};
    w.rows.part[6] = {6, 1, 1};
    google::protobuf::RepeatedPtrField<msg::PartPieceData> list;
    for (int id : {11, 12, 13}) list.Add()->set_id(id);
    auto& m = PartspiecesOptData::instance();
    m.processData(list);
    // Pieces 11 and 13 belong to part 2 and piece 12 to part 3. Both parts have quality 4, and the
    // higher id comes first. Part 6 has quality 1 and no piece in the list, yet it gets a group
    // with one piece, id 100601.
    ASSERT_EQ(m.GetPartspiecesData().size(), 3u);
    EXPECT_EQ(m.GetPartspiecesData()[0].part_id, 3);
    EXPECT_EQ(m.GetPartspiecesData()[1].pieces.size(), 2u);
    EXPECT_EQ(m.GetPartspiecesData()[2].pieces[0].id(), 100601);
}

struct AlloyFixture {
    ModelWorld w;
    AlloyFixture() {
        // Upgrade costs by level. Entry 0 is not read; it lets exp[lv] be used directly with
        // levels from 1 to 8.
        const int exp[] = {0, 10, 20, 30, 100, 200, 300, 400, 500};
        for (int lv = 1; lv <= 8; ++lv) w.rows.alloy[lv] = {lv, "a" + std::to_string(lv), lv, lv, 0, exp[lv], 1};
    }
    // (server id, level, worth as equalexp, point, mounted)
    void load(std::vector<std::tuple<std::string, int, int, int, bool>> alloys) {
        // Each alloy gets a table row with id 100 * level + worth: level 1 worth 50 is row 150.
        // Alloys of equal level and worth share a row, but level 2 worth 400 and level 6 worth 0
        // would both be 600, so a case must not mix such pairs. "0" as partsid means not mounted.
        google::protobuf::RepeatedPtrField<msg::AlloyPartsData> list;
        for (auto& [id, lv, exp, point, mounted] : alloys) {
            w.rows.alloy[100 * lv + exp] = {100 * lv + exp, "x", 1, lv, exp, w.rows.alloy[lv].upgradeexp, 1};
            auto* a = list.Add();
            a->set_id(id);
            a->set_alloypartsid(100 * lv + exp);
            a->set_point(point);
            a->set_partsid(mounted ? "p" : "0");
        }
        AlloyOptData::instance().processData(list);
    }
};

TEST(AlloyOptData, AutomaticFeed) {
    struct Case {
        int nowLv;
        std::vector<std::tuple<std::string, int, int, int, bool>> alloys;
        int warning;
        bool levelUp;
        long long total;
        std::map<int, int> counts;
    };
    // Row by row: two level 1 alloys give 50 + 60 = 110 and the level 2 one is spared; one alloy
    // worth 300 is taken but reported with warning 3 and no level-up; a level 5 alloy is above the
    // fed one's level 3 and the other is mounted, so warning 4 comes with no cost; at level 8, the
    // top row, the one worth 20 is enough.
    const Case cases[] = {
        {3, {{"f", 3, 0, 0, false}, {"1", 1, 50, 0, false}, {"2", 1, 60, 0, false}, {"3", 2, 400, 0, false}}, 0, true, 110,
         {{1, 2}}},
        {3, {{"f", 3, 0, 0, false}, {"1", 2, 300, 0, false}}, 3, false, 300, {{2, 1}}},
        {3, {{"f", 3, 0, 0, false}, {"1", 5, 300, 0, false}, {"2", 1, 10, 0, true}}, 4, false, 0, {}},
        {8, {{"f", 8, 0, 0, false}, {"1", 2, 30, 0, false}, {"2", 1, 20, 0, false}}, 0, true, 20, {{1, 1}}},
    };
    for (const auto& c : cases) {
        AlloyFixture fx;
        fx.load(c.alloys);
        const auto r = AlloyOptData::instance().CalcTotalAutoExpByType(1, "f", c.nowLv, 0);
        EXPECT_EQ(r.warning, c.warning);
        EXPECT_EQ(r.levelUp, c.levelUp);
        EXPECT_EQ(r.total, c.total);
        std::map<int, int> counts;
        for (const auto& [lv, line] : r.costs) counts[lv] = line.count;
        EXPECT_EQ(counts, c.counts);
    }
}

TEST(AlloyOptData, ExpItemsUpdateAndPools) {
    AlloyFixture fx;
    fx.load({{"f", 3, 0, 0, false}, {"a", 1, 10, 0, false}, {"9", 1, 30, 0, false}, {"10", 1, 30, 0, false},
             {"b", 1, 20, 0, false}, {"c", 1, 40, 0, false}});
    auto& m = AlloyOptData::instance();
    std::vector<std::string> ids;
    // The three worth most, without f itself: 40, then the two worth 30. The expected order has 9
    // before 10, which comparing the ids as text would turn round.
    for (const auto& e : m.GetExpItem(1, "f")) ids.push_back(e->serverData.id());
    EXPECT_EQ(ids, (std::vector<std::string>{"c", "9", "10"}));

    msg::AlloyPartsData up;
    up.set_id("a");
    up.set_alloypartsid(8);
    up.set_islocked(true);
    up.set_partsid("p9");
    m.UpdatePart(up);
    EXPECT_TRUE(m.GetAlloyByServerId("a")->serverData.islocked());
    EXPECT_EQ(m.GetAlloyByServerId("a")->baseData->level, 8);
    msg::AlloyPartsData bare;
    bare.set_id("a");
    bare.set_alloypartsid(8);
    bare.set_point(12);
    m.UpdatePart(bare);
    EXPECT_EQ(m.GetAlloyByServerId("a")->serverData.point(), 12);
    EXPECT_EQ(m.GetAlloyByServerId("a")->serverData.partsid(), "p9") << "still mounted";
    EXPECT_TRUE(m.GetAlloyByServerId("a")->serverData.islocked());

    google::protobuf::RepeatedPtrField<msg::AlloyPoint> pools;
    auto* p = pools.Add();
    p->set_location(3);
    p->set_point(70);
    m.processExpData(pools);
    EXPECT_EQ(m.getExpByPoolType(3), std::optional<int>(70));
    // A pool the server did not send reads as 0, not as an empty optional.
    EXPECT_EQ(m.getExpByPoolType(1), std::optional<int>(0));
    m.setAutoResolve(2);
    EXPECT_FALSE(m.getAutoResolve());
}

TEST(JinggongOptData, OrderSharedTypeListsAndUpdateRefiles) {
    ModelWorld w;
    w.rows.seiko[1] = {1, "a", 1, 4};
    w.rows.seiko[2] = {2, "b", 2, 5};
    w.rows.seiko[3] = {3, "c", 3, 5};
    google::protobuf::RepeatedPtrField<msg::SeikoData> list;
    auto add = [&](const char* id, int table, bool red) {
        auto* s = list.Add();
        s->set_id(id);
        s->set_seikoid(table);
        s->set_isred(red);
    };
    add("x", 1, true);
    add("y", 2, false);
    auto& m = JinggongOptData::instance();
    m.processData(list);
    EXPECT_EQ(m.getAllList()[0]->serverData.id(), "x") << "red counts as one quality more; type 1 first";
    // Compared by address: the type list and the full list hold the same record, so an update is
    // seen in both.
    EXPECT_EQ(m.getTypeList(1)[0].get(), m.getAllList()[0].get());

    msg::SeikoData up;
    up.set_id("x");
    up.set_seikoid(3);
    for (int v : {1, 2, 3, 4, 5}) up.add_buffvaluelist(v);
    up.set_islocked(true);
    m.UpdateJingGong(up);
    const auto e = m.GetJingGongByServerId("x");
    EXPECT_EQ(e->serverData.buffvaluelist_size(), 4);
    EXPECT_TRUE(e->serverData.islocked());
    // Row 3 has type 3, so the update moves the record from one type list to the other, keeping
    // the object that e points to.
    EXPECT_TRUE(m.getTypeList(1).empty());
    ASSERT_EQ(m.getTypeList(3).size(), 1u);
    EXPECT_EQ(m.getTypeList(3)[0].get(), e.get());
    msg::SeikoData bare;
    bare.set_id("x");
    bare.set_seikoid(3);
    bare.set_upgradelevel(2);
    m.UpdateJingGong(bare);
    EXPECT_EQ(e->serverData.upgradelevel(), 2);
    EXPECT_TRUE(e->serverData.islocked()) << "left out: keeps its value";
    EXPECT_TRUE(e->serverData.isred());
    m.RemoveJingGong("x");
    EXPECT_TRUE(m.getTypeList(3).empty());
}

TEST(JinggongOptData, PieceRedDotBeforeKeepingPieces) {
    ModelWorld w;
    w.rows.seikoPiece[7] = {7, 10};
    auto& m = JinggongOptData::instance();
    // 99 can't be a real count here, so a listener that was not called would be noticed. The 0
    // expected below means that the event is sent before the new pieces are stored, so a listener
    // must not read them from the store at that moment.
    std::size_t seenPieces = 99;
    auto flags = w.events.listen<EventDefines::EVENT_MAIN_UI_FALG>(
        [&](const EventDefines::EVENT_MAIN_UI_FALG&) { seenPieces = m.getPieceData().size(); });
    msg::DseSeikoPieceList reply;
    auto* p = reply.add_seikopiecelist();
    p->set_id(7);
    p->set_count(10);
    m.setPieceData(reply);
    EXPECT_TRUE(w.ports.CanUseSystem.jingGongUseFlag);
    EXPECT_EQ(seenPieces, 0u);
    p->set_count(9);
    m.setPieceData(reply);
    EXPECT_FALSE(w.ports.CanUseSystem.jingGongUseFlag);
}

TEST(PaperOptData, PurchaseCostInWholeNumbers) {
    // The price is a percentage and a fraction isn't cut off: 7 at 50 % is 3.5 and costs 4, 3 at
    // 33 % is 0.99 and costs 1.
    const std::tuple<long long, long long, long long> cases[] = {
        {100, 110, 110}, {100, 100, 100}, {7, 50, 4}, {3, 33, 1}, {0, 120, 0}};
    for (auto [count, price, cost] : cases) EXPECT_EQ(PaperOptData::purchaseCost(count, price), cost);

    ModelWorld w;
    // The percentage depends on how often an item was bought: the first purchase costs 100 %, the
    // second 110 %, the third 150 %.
    w.rows.paperChargeCount = {{1, 100}, {2, 110}, {3, 150}};
    w.rows.paperCharge[1] = {1, 1, 0, 100};
    w.rows.paperCharge[2] = {2, 1, 0, 80};
    auto& m = PaperOptData::instance();
    google::protobuf::RepeatedPtrField<msg::PaperChargeCountData> counts;
    auto* c = counts.Add();
    c->set_id(2);
    c->set_count(2);
    m.addPieceChargeCountData(counts);
    auto [senior, junior] = m.getPaperChargeCount();
    EXPECT_FALSE(senior.has_value());
    EXPECT_EQ(junior, std::optional<long long>(100));  // 100 at 100 %, 80 at 150 % = 120
    // These purchases raise item 1 to 150 %, so it now costs 150, and item 2 at 120 becomes the
    // cheapest.
    m.addPieceChargeCountreferData(1, 1);
    m.addPieceChargeCountreferData(1, 2);
    EXPECT_EQ(m.getPieceChargeCountreferDataPriceByID(1), std::optional<int>(150));
    EXPECT_EQ(m.getPaperChargeCount().second, std::optional<long long>(120));
}

TEST(PaperOptData, ComposeRedDot) {
    ModelWorld w;
    w.rows.paper[1] = {1, "a", 1, 0, 501, 30};
    // A paper without a piece needs 0 of piece 0 and must not light the dot with that: 29 of the
    // 30 for paper 1 leave it dark.
    w.rows.paper[2] = {2, "b", 1, 0, 0, 0};
    auto& m = PaperOptData::instance();
    google::protobuf::RepeatedPtrField<msg::PaperPiece> pieces;
    auto* p = pieces.Add();
    p->set_id(501);
    p->set_count(29);
    m.addPieceData(pieces);
    EXPECT_FALSE(w.ports.CanUseSystem.veveRoeFlag);
    p->set_count(30);
    m.addPieceData(pieces);
    EXPECT_TRUE(w.ports.CanUseSystem.veveRoeFlag);
}

TEST(JianZhangOptData, OrderAndComposeOnlyForCaptainsNotOwned) {
    ModelWorld w;
    w.rows.captain[1] = {1, "a", 3, 901, 30};
    w.rows.captain[2] = {2, "b", 3, 902, 30};
    auto& m = JianZhangOptData::instance();
    google::protobuf::RepeatedPtrField<msg::CaptainPieceData> pieces;
    auto* p = pieces.Add();
    p->set_id(901);
    p->set_count(30);
    m.addPieceData(pieces);
    EXPECT_TRUE(w.ports.CanUseSystem.jianzhangUseFlag);
    google::protobuf::RepeatedPtrField<msg::CaptainData> captains;
    // Sent as 2, 1 with equal quality, so that 1 in front shows the sort by id and not the order
    // of arrival.
    captains.Add()->set_id(2);
    captains.Add()->set_id(1);
    m.processData(captains);
    EXPECT_EQ(m.getDataList()[0].serverData.id(), 1);
    m.addPieceData(pieces);
    EXPECT_FALSE(w.ports.CanUseSystem.jianzhangUseFlag);
}

TEST(ScienceOptData, HintCountsTheItemTheRowNames) {
    struct Case { int level; int bagItem; int bagCount; bool hint; };
    const Case cases[] = {
        {13, 2001, 5, false},  // below level 14
        {20, 2001, 5, true},
        {20, 1005, 5, false},  // the row asks for item 2001, not 1005
        {20, 2001, 2, false},
        {3, 2001, 5, false},   // next level above the player's
    };
    for (const auto& c : cases) {
        ModelWorld w;
        w.rows.science[1] = {1, "ammo"};
        w.rows.scienceCost[{1, 4}] = {100, 2001, 3};
        auto& player = PlayerOptData::instance();
        player.setLevel(c.level);
        player.setGold(1000.0);
        google::protobuf::RepeatedPtrField<msg::PropData> bag;
        auto* item = bag.Add();
        item->set_id(c.bagItem);
        item->set_count(c.bagCount);
        WarehouseOptData::instance().processData(bag);
        // Comes last, since the hint is read right after it and needs the level, gold and bag in
        // place.
        ScienceOptData::instance().processData({3});
        EXPECT_EQ(w.ports.CanUseSystem.scienceUseFlag, c.hint) << c.level << " " << c.bagItem << " " << c.bagCount;
    }
}

TEST(WarehouseOptData, MilitaryHint) {
    // Rank type 0 (none sent yet) is the first rank, id 10.
    struct Case { int rankType; long long gold; int honour; std::optional<bool> hasReward; bool hint; };
    // From rank 10 the next rank asks for 500 gold and 50 honour, so 499 is one short. hasReward
    // false gives the hint by itself at rank 10, whose row ends in 5. Rank 11's row ends in 0 and
    // no rank follows it, and rank 12 isn't in the table, so plenty of gold and honour gives no
    // hint there.
    const Case cases[] = {{0, 500, 50, std::nullopt, true}, {10, 500, 50, std::nullopt, true},
                          {0, 499, 50, std::nullopt, false}, {0, 0, 0, false, true},
                          {10, 0, 0, false, true}, {0, 0, 0, true, false},
                          {11, 5000, 500, false, false}, {12, 5000, 500, false, false}};
    for (const auto& c : cases) {
        ModelWorld w;
        w.rows.militaryRank[1] = {1, 10, 0, 0, 5};
        w.rows.militaryRank[2] = {2, 11, 500, 50, 0};
        FleetNeedsFake::instance().hasReward = c.hasReward;
        auto& player = PlayerOptData::instance();
        player.setMilitaryranktype(c.rankType);
        player.setGold(static_cast<double>(c.gold));
        player.setMilitaryrankhon(c.honour);
        WarehouseOptData::instance().MilitaryTips();
        EXPECT_EQ(w.ports.CanUseSystem.militaryUseFlag, c.hint) << c.rankType << " " << c.gold;
    }
}

TEST(MedalpiecesOptData, GroupsByMedalInQualityOrder) {
    ModelWorld w;
    w.rows.medalPiece[1] = {1, 10};
    w.rows.medalPiece[2] = {2, 20};
    w.rows.medalPiece[3] = {3, 10};
    w.rows.medal[10] = {10, "a", 2};
    w.rows.medal[20] = {20, "b", 2};
    google::protobuf::RepeatedPtrField<msg::SoulPieceData> list;
    for (int id : {1, 2, 3}) list.Add()->set_id(id);
    auto& m = MedalpiecesOptData::instance();
    m.processData(list);
    ASSERT_EQ(m.GetPartspiecesData().size(), 2u);
    // Pieces 1 and 3 share medal 10. Both medals have quality 2, so the higher id, 20, comes first
    // although piece 1 was sent first.
    EXPECT_EQ(m.GetPartspiecesData()[0].medal_id, 20);
    EXPECT_EQ(m.GetPartspiecesData()[1].pieces.size(), 2u);
}

}  // namespace
}  // namespace kh::test
