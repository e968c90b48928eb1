// Wire details the client relies on: declared defaults that differ from their
// type's, skipped and out-of-order field numbers, presence of fields set to
// their default, empty messages, partial (required-less) serialisation and
// golden bytes. Rows name messages by their name; a row whose message is not
// defined in the linked library is skipped, so the table covers every family
// as it lands.
#include "WireTestSupport.h"
#include <gtest/gtest.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/util/message_differencer.h>

#include <memory>
#include <string>
#include <vector>

#include "MessageTable.h"
#include "battle.pb.h"
#include "common.pb.h"
#include "login.pb.h"

namespace {

using namespace kh::test;

using google::protobuf::Descriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::MessageFactory;

const Descriptor* find(const std::string& name) {
    return google::protobuf::DescriptorPool::generated_pool()->FindMessageTypeByName("kh.msg." + name);
}

std::unique_ptr<Message> make(const Descriptor* d) {
    return std::unique_ptr<Message>(MessageFactory::generated_factory()->GetPrototype(d)->New());
}

std::string serialise(const Message& m) {
    std::string wire;
    EXPECT_TRUE(m.SerializePartialToString(&wire));
    return wire;
}

struct DefaultRow {
    const char* message;
    const char* field;
    const char* value;  // text form of the default
};

// The declared defaults that differ from the default of their type.
const DefaultRow kDefaults[] = {
    {"BattleShip", "id", "0"},
    {"BattleUnit", "reserveshipindex", "-1"},
    {"DseLoginPokerOpen", "today", "1"},
    {"FormationUnit", "level", "1"},
    {"ShipRefitSlot", "star", "-1"},
};

TEST(WireForm, DeclaredDefaultsAreReadWhileTheFieldIsAbsent) {
    for (const auto& row : kDefaults) {
        const auto* d = find(row.message);
        if (d == nullptr) continue;  // family not defined yet
        SCOPED_TRACE(row.message);
        const auto* f = d->FindFieldByName(row.field);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->has_default_value());
        auto m = make(d);
        const auto* r = m->GetReflection();
        std::string read;
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
            read = r->GetString(*m, f);
        } else {
            ASSERT_EQ(f->cpp_type(), FieldDescriptor::CPPTYPE_INT32);
            read = std::to_string(r->GetInt32(*m, f));
        }
        EXPECT_EQ(read, row.value);
        EXPECT_FALSE(r->HasField(*m, f));
        EXPECT_EQ(serialise(*m), "");
    }
}

struct NumbersRow {
    const char* message;
    std::vector<int> numbers;  // in declaration order
};

// Messages whose field numbers skip or run out of order.
const NumbersRow kNumbers[] = {
    {"ChapterReward", {7}},
    {"DseChat", {2, 3}},
    {"DseCombineProto", {2}},
    {"DseGlobalArenaBattle", {1, 2, 4, 5, 6}},
    {"DseGlobalGuildBattleChamptionMember", {5}},
    {"DseLoginPokerOpen", {1, 2, 3, 5, 6}},
    {"DseLuckyGoddessForCharge", {1, 2, 4}},
    {"DseUpgradeCaptain", {1, 2, 4, 5, 6, 7}},
    {"DseUseSpyItem", {1, 3, 4, 5, 7}},
    {"RechargeLoginDayInfo", {1, 3, 4, 5}},
    {"DseUpgradeSeiko", {1, 2, 4, 3, 5, 6, 7, 8, 9}},
};

TEST(WireForm, IrregularFieldNumbersAreDeclaredAsTheyTravel) {
    for (const auto& row : kNumbers) {
        const auto* d = find(row.message);
        if (d == nullptr) continue;
        SCOPED_TRACE(row.message);
        std::vector<int> numbers;
        for (int i = 0; i < d->field_count(); ++i) numbers.push_back(d->field(i)->number());
        EXPECT_EQ(numbers, row.numbers);
    }
}

TEST(WireForm, FieldsArriveInEitherOrder) {
    const auto* d = find("DseUpgradeSeiko");
    if (d == nullptr) GTEST_SKIP() << "DseUpgradeSeiko is not defined yet";
    ASSERT_EQ(d->FindFieldByName("allseiko")->number(), 4);
    ASSERT_EQ(d->FindFieldByName("res")->number(), 3);
    // Encode each of the two fields alone, then join them in both orders.
    auto encodeOne = [&](int number) {
        auto m = make(d);
        google::protobuf::TextFormat::Parser parser;
        parser.AllowPartialMessage(true);
        const auto* f = d->FindFieldByNumber(number);
        const std::string value =
            f->cpp_type() == FieldDescriptor::CPPTYPE_STRING ? "\"7\"" : (f->cpp_type() == FieldDescriptor::CPPTYPE_BOOL ? "true" : "7");
        EXPECT_TRUE(parser.ParseFromString(f->name() + ": " + value, m.get()));
        return serialise(*m);
    };
    const std::string three = encodeOne(3), four = encodeOne(4);
    auto a = make(d), b = make(d);
    ASSERT_TRUE(a->ParsePartialFromString(three + four));
    ASSERT_TRUE(b->ParsePartialFromString(four + three));
    EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*a, *b));
}

TEST(WireForm, ScorePerCarriesAFraction) {
    const auto* d = find("ExtraArgs");
    if (d == nullptr) GTEST_SKIP() << "ExtraArgs is not defined yet";
    const auto* f = d->FindFieldByName("scorePer");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->type(), FieldDescriptor::TYPE_DOUBLE);
    auto m = make(d);
    m->GetReflection()->SetDouble(m.get(), f, 0.375);
    auto back = make(d);
    ASSERT_TRUE(back->ParsePartialFromString(serialise(*m)));
    EXPECT_EQ(back->GetReflection()->GetDouble(*back, f), 0.375);
}

struct GoldenRow {
    const char* message;
    const char* text;  // fields set, in text form
    const char* wire;  // the bytes, in hex
};

const GoldenRow kGolden[] = {
    // Empty messages, and messages with nothing set, are zero bytes.
    {"DceHeartbeat", "", ""},
    {"DseTalentSysFirstFlag", "", ""},
    // A required field that is missing neither crashes nor fails.
    {"DseAuthState", "", ""},
    {"DseAuthState", "pass: true", "0801"},
    // A field set to its default is present on the wire.
    {"DceGuideStep", "guidestep: 0", "0800"},
    {"DceBattleStart", "targetID: \"\"", "0a00"},
    {"DceChallengeTaskData", "opcode: 1 all: false", "08011000"},
    {"BattleShip", "id: \"0\"", "0a0130"},
    {"BattleUnit", "reserveshipindex: -1", "40ffffffffffffffffff01"},
    // The reply whose only field is number 2.
    {"DseCombineProto", "res: 1", "1001"},
    // Repeated scalars are not packed: one tag per element.
    {"DceEstablishKey", "pub_key: 1 pub_key: 255", "080108ff01"},
    // Raw bytes pass unchanged.
    {"DceCombineProto", "proto_list: \"\\000\\200\\377\"", "0a030080ff"},
    // 64-bit values keep their high bits.
    {"CommonRank", "time: 1099511627776", "20808080808020"},
    // A server message inside another one.
    {"DseBattleStartBySweep", "battlelist { result: 1 }", "0a021001"},
    // A record nested two levels deep.
    {"DseBattleInfo", "info { roundlist { roundid: 3 } }", "0a040a020803"},
};

TEST(WireForm, GoldenBytes) {
    for (const auto& row : kGolden) {
        const auto* d = find(row.message);
        if (d == nullptr) continue;
        SCOPED_TRACE(std::string(row.message) + " { " + row.text + " }");
        auto m = make(d);
        google::protobuf::TextFormat::Parser parser;
        parser.AllowPartialMessage(true);
        ASSERT_TRUE(parser.ParseFromString(row.text, m.get()));
        const std::string wire = serialise(*m);
        EXPECT_EQ(hexCompact(wire), row.wire);

        auto back = make(d);
        ASSERT_TRUE(back->ParsePartialFromString(wire));
        EXPECT_TRUE(google::protobuf::util::MessageDifferencer::Equals(*m, *back));
        EXPECT_EQ(hexCompact(serialise(*back)), row.wire);

        m->Clear();
        EXPECT_EQ(serialise(*m), "");
    }
}

TEST(WireForm, EveryRegisteredMessageWithoutFieldsIsZeroBytes) {
    for (const auto& entry : kh::msg::messageTable()) {
        if (entry.prototype().GetDescriptor()->field_count() != 0) continue;
        SCOPED_TRACE(entry.name);
        std::unique_ptr<Message> m(entry.prototype().New());
        EXPECT_EQ(serialise(*m), "");
        EXPECT_TRUE(m->ParsePartialFromString(""));
    }
}

TEST(WireForm, ClearAndParseMakeFieldsAbsentAgain) {
    kh::msg::DseNewDay day;
    day.set_res(false);
    day.set_time(0);
    EXPECT_TRUE(day.has_res());
    EXPECT_EQ(hexCompact(serialise(day)), "08001000");
    ASSERT_TRUE(day.ParsePartialFromString(""));
    EXPECT_FALSE(day.has_res());
    EXPECT_FALSE(day.has_time());

    kh::msg::DseScienceList science;
    science.add_levels(4);
    science.add_levels(5);
    ASSERT_TRUE(science.ParsePartialFromString(std::string("\x08\x09", 2)));
    ASSERT_EQ(science.levels_size(), 1);
    EXPECT_EQ(science.levels(0), 9);
}

TEST(WireForm, ReadsThroughAbsentRecordsYieldDefaults) {
    const kh::msg::DseBattleStart start;
    EXPECT_EQ(start.campbattle().morale(), 0);
    EXPECT_EQ(start.atktac().shiplist_size(), 0);
    EXPECT_FALSE(start.has_campbattle());

    kh::msg::TacticInfo side;
    side.add_shiplist();  // an empty slot: no id on the wire, reads "0"
    EXPECT_EQ(side.shiplist(0).id(), "0");
    kh::msg::TacticInfo back;
    ASSERT_TRUE(back.ParsePartialFromString(serialise(side)));
    ASSERT_EQ(back.shiplist_size(), 1);
    EXPECT_FALSE(back.shiplist(0).has_id());
    EXPECT_EQ(back.shiplist(0).id(), "0");
}

}  // namespace
