// Wire bytes of the fleet messages whose encoding is not the plain one:
// skipped or reused field numbers, explicit defaults other than the type's,
// and required fields that go on the wire even when they hold their default.
#include "WireTestSupport.h"
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fleet.pb.h"
#include "fleet_records.pb.h"

namespace {

using namespace kh::test;

using google::protobuf::Message;

// Supplies named builders with their expected hex to a round-trip test, which encodes a message,
// decodes the result into a fresh object of the same type and encodes that again. The remaining
// tests work without the table: they read fields that were never set, check when required fields
// count as filled, and decode a reply holding an unknown number. The table is created on the first
// call and later calls get a reference to the same vector.
const std::vector<GoldenCase>& fleetCases() {
    static const std::vector<GoldenCase> cases = {
        {"DseUpgradeCaptain carries alltactic as field 4 and has no field 3",
         [] {
             // The tags run 08, 10, 20, 2a, 30, 3a, which are numbers 1, 2, 4, 5, 6 and 7. The
             // text "12" is 2a, length 02, then the characters 31 32, while the level 3 is a plain
             // varint after 30.
             auto m = std::make_unique<kh::msg::DseUpgradeCaptain>();
             m->set_id(7);
             m->set_res(0);
             m->set_alltactic(true);
             m->add_sucids("12");
             m->add_suclevels(3);
             m->set_goldcost("100");
             return m;
         },
         "08 07 10 00 20 01 2a 02 31 32 30 03 3a 03 31 30 30"},
        {"DceUpgradeCaptain carries alltactic as field 3",
         [] {
             // The 0 and the false are still written because calling a setter marks the field as
             // present, whatever the value.
             auto m = std::make_unique<kh::msg::DceUpgradeCaptain>();
             m->set_id(0);
             m->set_all(false);
             m->set_alltactic(true);
             return m;
         },
         "08 00 10 00 18 01"},
        {"DseUseSpyItem uses fields 1, 3, 4, 5 and 7",
         [] {
             // Tag 38 is number 7 (7 times 8 is 56), so the bytes jump over both 2 and 6.
             auto m = std::make_unique<kh::msg::DseUseSpyItem>();
             m->set_id(2);
             m->set_res(1);
             m->set_tencount(true);
             m->add_paperlist(5);
             m->set_score(9);
             return m;
         },
         "08 02 18 01 20 01 28 05 38 09"},
        {"ShipRefitSlot star -1 set explicitly is written as a ten-byte varint",
         [] {
             // A negative value is sign-extended to 64 bits before encoding. A varint byte carries
             // 7 bits, so nine ff bytes hold 63 of them and the final 01 holds the last.
             auto m = std::make_unique<kh::msg::ShipRefitSlot>();
             m->set_id(1);
             m->set_star(-1);
             return m;
         },
         "08 01 10 ff ff ff ff ff ff ff ff ff 01"},
        {"FormationUnit level 1 set explicitly is written",
         [] {
             auto m = std::make_unique<kh::msg::FormationUnit>();
             m->set_level(1);
             return m;
         },
         "10 01"},
        {"DceCreateShip writes both required fields at their defaults",
         [] {
             // An empty string that was set travels as its tag and a zero length, 12 00.
             auto m = std::make_unique<kh::msg::DceCreateShip>();
             m->set_shipid(0);
             m->set_name("");
             return m;
         },
         "08 00 12 00"},
        {"DseCreateShip writes its required res at 0",
         [] {
             auto m = std::make_unique<kh::msg::DseCreateShip>();
             m->set_res(0);
             return m;
         },
         "08 00"},
        {"DceRenameShip writes both required fields at their defaults",
         [] {
             // Here shipid is text, giving tag 0a, whereas DceCreateShip has a numeric shipid with
             // tag 08.
             auto m = std::make_unique<kh::msg::DceRenameShip>();
             m->set_shipid("");
             m->set_name("");
             return m;
         },
         "0a 00 12 00"},
        {"DceRemouldShip writes its required id when empty",
         [] {
             auto m = std::make_unique<kh::msg::DceRemouldShip>();
             m->set_id("");
             return m;
         },
         "0a 00"},
        {"DceAirPlaneRemould writes its required id when empty",
         [] {
             auto m = std::make_unique<kh::msg::DceAirPlaneRemould>();
             m->set_id("");
             return m;
         },
         "0a 00"},
        {"DceAutoEquipSoldier writes its required pos at 0",
         [] {
             auto m = std::make_unique<kh::msg::DceAutoEquipSoldier>();
             m->set_pos(0);
             return m;
         },
         "08 00"},
    };
    return cases;
}

TEST(FleetGolden, EncodesAndDecodesTheIrregularCases) {
    for (const auto& c : fleetCases()) {
        SCOPED_TRACE(c.name);
        auto message = c.build();
        std::string wire;
        ASSERT_TRUE(message->SerializePartialToString(&wire));
        EXPECT_EQ(hex(wire), c.bytes);

        std::unique_ptr<Message> parsed(message->New());
        ASSERT_TRUE(parsed->ParsePartialFromString(wire));
        std::string again;
        ASSERT_TRUE(parsed->SerializePartialToString(&again));
        // Comparing with the table's hex rather than with the first output ties the second
        // encoding to the expected bytes as well.
        EXPECT_EQ(hex(again), c.bytes);
    }
}

TEST(FleetGolden, AbsentFieldsReadTheirDeclaredDefaults) {
    kh::msg::ShipRefitSlot slot;
    // 08 03 sets field 1 to 3 and nothing else, so star has to come from its default.
    ASSERT_TRUE(slot.ParsePartialFromString(std::string("\x08\x03", 2)));
    EXPECT_FALSE(slot.has_star());
    EXPECT_EQ(slot.star(), -1);  // a slot without star is not unlocked

    kh::msg::DseShipFormationInfo info;
    // The added element holds an id but no level. After the round trip its level reads 1, which
    // shows that the default comes from the declaration and not from the wire.
    info.add_data()->set_id(4);
    std::string wire;
    ASSERT_TRUE(info.SerializePartialToString(&wire));
    kh::msg::DseShipFormationInfo back;
    ASSERT_TRUE(back.ParsePartialFromString(wire));
    ASSERT_EQ(back.data_size(), 1);
    EXPECT_EQ(back.data(0).level(), 1);
    EXPECT_EQ(back.starlevel(), 0);

    kh::msg::SoldierData soldier;
    EXPECT_EQ(soldier.isreserveship(), 0);
    kh::msg::DseCaptainData data;
    EXPECT_FALSE(data.juniorfirstbuyaward());
    EXPECT_FALSE(data.seniorfirstbuyaward());
}

TEST(FleetGolden, MessagesWithRequiredFieldsAreIncompleteUntilSet) {
    // These point at the library's shared default instances, which must be neither modified nor
    // deleted; New below makes a separate object to test.
    const std::vector<const Message*> prototypes = {
        &kh::msg::DceCreateShip::default_instance(),
        &kh::msg::DseCreateShip::default_instance(),
        &kh::msg::DceRenameShip::default_instance(),
        &kh::msg::DceRemouldShip::default_instance(),
        &kh::msg::DceAirPlaneRemould::default_instance(),
        &kh::msg::DceAutoEquipSoldier::default_instance(),
    };
    for (const auto* prototype : prototypes) {
        SCOPED_TRACE(prototype->GetTypeName());
        std::unique_ptr<Message> empty(prototype->New());
        EXPECT_FALSE(empty->IsInitialized());
    }
    kh::msg::DceCreateShip ship;
    ship.set_shipid(101);
    EXPECT_FALSE(ship.IsInitialized());
    // Presence is what counts for a required field, so an empty name completes the message.
    ship.set_name("");
    EXPECT_TRUE(ship.IsInitialized());
}

TEST(FleetGolden, SkippedFieldNumbersOnTheWireAreIgnored) {
    // A reply that carries something at the unused number 3 still decodes
    // the fields around it.
    kh::msg::DseUpgradeCaptain reply;
    // 10 02 is number 2, 18 01 the unused number 3 and 20 01 number 4. The parser can step over
    // number 3 because its wire type tells it how long the value is.
    ASSERT_TRUE(reply.ParsePartialFromString(std::string("\x10\x02\x18\x01\x20\x01", 6)));
    EXPECT_EQ(reply.res(), 2);
    EXPECT_TRUE(reply.alltactic());
}

}  // namespace
