// Wire bytes of the world and PvE messages whose encoding is not the plain one:
// the plane-stage reward record numbers its only field 7, and repeated numbers
// go out unpacked, one tag per element.
#include "WireTestSupport.h"
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "world.pb.h"

namespace {

using namespace kh::test;

using google::protobuf::Message;

// The table is a function-local static, built on the first call, so it is ready whether the
// suite's instantiation or a test body asks first. Both use the same rows, which is why an index
// is enough as a parameter.
const std::vector<GoldenCase>& worldCases() {
    static const std::vector<GoldenCase> cases = {
        {"ChapterReward writes its drop list as field 7",
         [] {
             // Tag 3a is field 7 with a length (7 << 3 | 2), followed by 8 bytes. Inside, 0a 06
             // opens the one drop, and 08 01, 10 02, 18 03 are its three numbers.
             auto m = std::make_unique<kh::msg::ChapterReward>();
             auto* drop = m->mutable_droplist()->add_droplist();
             drop->set_type(1);
             drop->set_id(2);
             drop->set_count(3);
             return m;
         },
         "3a 08 0a 06 08 01 10 02 18 03"},
        {"ChapterReward with an empty drop list still writes field 7",
         [] {
             // Calling the mutable accessor is enough to mark the field as present, so it goes out
             // with length 0.
             auto m = std::make_unique<kh::msg::ChapterReward>();
             m->mutable_droplist();
             return m;
         },
         "3a 00"},
        {"DseDayLimitFightData writes each goal id with its own tag",
         [] {
             // Packed, the first two ids would be 0a 02 01 02; here tag 08 is repeated before
             // each.
             auto m = std::make_unique<kh::msg::DseDayLimitFightData>();
             m->add_daylimitfight(1);
             m->add_daylimitfight(2);
             m->add_daylimitfight_received(1);
             return m;
         },
         "08 01 08 02 10 01"},
        {"DseAirPlaneStageOpt nests the reward records under field 9",
         [] {
             // The result is written although it is 0, because it was set explicitly: 40 00. Then
             // 4a (9 << 3 | 2) holds the two bytes 3a 00 of an empty reward.
             auto m = std::make_unique<kh::msg::DseAirPlaneStageOpt>();
             m->set_result(0);
             m->add_rewardlist()->mutable_droplist();
             return m;
         },
         "40 00 4a 02 3a 00"},
    };
    return cases;
}

class WorldGolden : public ::testing::TestWithParam<size_t> {};

TEST_P(WorldGolden, EncodesAndDecodesTheGivenBytes) {
    const GoldenCase& c = worldCases()[GetParam()];
    SCOPED_TRACE(c.name);
    auto built = c.build();
    std::string wire;
    // The partial calls accept messages whose required fields are unset, as a row fills only what
    // it needs.
    ASSERT_TRUE(built->SerializePartialToString(&wire));
    EXPECT_EQ(hex(wire), c.bytes);

    // New() makes an empty message of the same concrete type, so one test body serves every row.
    std::unique_ptr<Message> parsed(built->New());
    ASSERT_TRUE(parsed->ParsePartialFromString(unhex(c.bytes)));
    EXPECT_EQ(parsed->SerializePartialAsString(), wire);
}

INSTANTIATE_TEST_SUITE_P(Cases, WorldGolden,
                         ::testing::Range<size_t>(0, worldCases().size()));

// An unknown field is no parse error, so the parse must succeed while the drop list stays unset.
// Reading the unset list gives the default instance, with size 0.
TEST(WorldGolden, ChapterRewardIgnoresADropListUnderFieldOne) {
    kh::msg::ChapterReward reward;
    // A drop list with one drop, sent under field 1 instead of 7.
    ASSERT_TRUE(reward.ParsePartialFromString(unhex("0a 08 0a 06 08 01 10 02 18 03")));
    EXPECT_FALSE(reward.has_droplist());
    EXPECT_EQ(reward.droplist().droplist_size(), 0);
}

TEST(WorldGolden, NoRepeatedFieldIsPacked) {
    // A packed repeated field would change the bytes the server expects.
    const auto* file = kh::msg::DseStageList::descriptor()->file();
    // Walks the top-level messages of the schema file, so one added there later is checked without
    // a change here.
    for (int i = 0; i < file->message_type_count(); ++i) {
        const auto* type = file->message_type(i);
        for (int f = 0; f < type->field_count(); ++f) {
            SCOPED_TRACE(type->field(f)->full_name());
            EXPECT_FALSE(type->field(f)->is_packed());
        }
    }
}

}  // namespace
