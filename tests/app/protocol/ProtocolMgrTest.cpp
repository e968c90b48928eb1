/*
 * Checks that constructing a ProtocolMgr fills a new registry from the message table and puts it
 * in a slot which all managers read. The fixture adds that slot to the module set before a test
 * constructs its first manager.
 */
#include "app/protocol/ProtocolMgr.h"

#include <gtest/gtest.h>

#include "MessageTable.h"
#include "login.pb.h"

namespace {

class ProtocolMgrTest : public ::testing::Test {
protected:
    kh::ModuleSet modules;
    void SetUp() override { modules.add<kh::ProtocolSlot>(); }
};

TEST_F(ProtocolMgrTest, RegistersOneObjectPerMessageOfTheTable) {
    kh::ProtocolMgr mgr;
    auto map = mgr.GetPkgMap();
    ASSERT_NE(map, nullptr);
    const auto& table = kh::msg::messageTable();
    // Equal sizes together with the lookups below show that each table row got its own entry and
    // nothing else was added.
    EXPECT_EQ(map->size(), table.size());
    for (const auto& entry : table) {
        auto* pkg = map->GetPkg(entry.id);
        ASSERT_NE(pkg, nullptr) << entry.name;
        EXPECT_EQ(kh::pkgName(*pkg), entry.name);
        EXPECT_EQ(map->GetPkgType(*pkg), entry.id);
        EXPECT_EQ(pkg->ByteSizeLong(), 0u) << "a fresh registry holds empty objects";
        EXPECT_EQ(map->GetPkgHandler(entry.id), nullptr);
    }
    auto& beat = map->GetPkg<kh::msg::DceHeartbeat>();
    EXPECT_EQ(map->GetPkgType(beat), kh::ID_DceHeartbeat);
}

TEST_F(ProtocolMgrTest, LatestConstructionOwnsTheSlot) {
    kh::ProtocolMgr first;
    // Keeps the first registry alive once the slot moves on; oldStep refers into it and is used to
    // the end of the test.
    auto firstMap = first.GetPkgMap();
    auto& oldStep = firstMap->GetPkg<kh::msg::DceGuideStep>();
    oldStep.set_guidestep(34);

    kh::ProtocolMgr second;
    // Asked of first on purpose: a manager answers with the slot's current registry, not with the
    // one it built.
    auto secondMap = first.GetPkgMap();
    EXPECT_NE(secondMap, firstMap);
    EXPECT_EQ(secondMap, second.GetPkgMap());
    // The new registry's objects are new: the old object is not registered there.
    EXPECT_EQ(secondMap->GetPkgType(oldStep), std::nullopt);
    EXPECT_FALSE(secondMap->GetPkg<kh::msg::DceGuideStep>().has_guidestep());
    // A holder of the old registry still finds its objects there.
    EXPECT_EQ(firstMap->GetPkgType(oldStep), kh::ID_DceGuideStep);
    EXPECT_EQ(oldStep.guidestep(), 34);
}

}  // namespace
