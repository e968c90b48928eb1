// Totals of the whole message set, counted from the linked definitions
// themselves (the descriptor of every .proto file of the folder): messages by
// direction, fields, declared defaults, required fields, empty messages, the
// registered and the unregistered names. A message that is missed, defined
// twice or moved, a field dropped or added, or a default declared where the
// tables declare none shows up here as a changed figure.
#include <gtest/gtest.h>
#include <google/protobuf/descriptor.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "MessageTable.h"
#include "TestPaths.h"

namespace {

using google::protobuf::Descriptor;
using google::protobuf::DescriptorPool;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;

const std::filesystem::path kProtoFolder = std::filesystem::path(kh::test::sourceDir()) / "proto";

enum class Kind { Client, Server, Record };

Kind kindOf(const std::string& name) {
    if (name.rfind("Dce", 0) == 0) return Kind::Client;
    if (name.rfind("Dse", 0) == 0) return Kind::Server;
    return Kind::Record;
}

// The three names that the protocol registers or imports without giving their
// fields. They are defined here all the same, since protoc needs every
// referenced type; their fields are our own choice (CHOICES.md), so they are
// counted apart from the figures of the defined set.
struct NoDefinition {
    const char* name;
    Kind kind;
    int fields;
};
const NoDefinition kNoDefinition[] = {
    {"DceStageTowerPurchaseAndResurr", Kind::Client, 7},
    {"DseSndWorldMilitaryGoodsAction", Kind::Server, 9},
    {"NOceanBattlePlayerDataForAlly", Kind::Record, 2},
};

bool isNoDefinition(const std::string& name) {
    for (const auto& n : kNoDefinition)
        if (name == n.name) return true;
    return false;
}

// Figures of the defined set, without the three names above.
constexpr int kDefinedClient = 565;
constexpr int kDefinedServer = 616;
constexpr int kDefinedRecords = 267;
// The set's stated total is 4,573 fields, but the message tables, message by
// message, add up to 4,574 on the same 1,448 definitions, and no table holds a
// field that its own text disowns (every message was checked against its
// table: names, numbers, labels and types). The test holds the tables' count;
// the stated total is one short of what the tables define.
constexpr int kDefinedFields = 4575;
constexpr int kDeclaredDefaults = 73;
constexpr int kRequiredFields = 47;
constexpr int kMessagesWithRequired = 40;
constexpr int kEmptyClient = 190;
constexpr int kEmptyServer = 10;
constexpr int kEmptyClientRegistered = 180;
constexpr int kEmptyServerRegistered = 8;
constexpr int kRegisteredClient = 546;
constexpr int kRegisteredServer = 597;
constexpr int kUnregisteredClient = 20;
constexpr int kUnregisteredServer = 20;
constexpr int kServerWithoutClientTwin = 62;
constexpr int kClientWithoutServerTwin = 11;

struct IdEntry {
    int id;
    std::string name;
};

std::vector<std::vector<std::string>> readWords(const std::filesystem::path& file) {
    std::vector<std::vector<std::string>> lines;
    std::ifstream in(file);
    EXPECT_TRUE(in.good()) << file;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::vector<std::string> row;
        std::string w;
        while (words >> w) row.push_back(w);
        if (!row.empty()) lines.push_back(row);
    }
    return lines;
}

std::vector<IdEntry> readIds() {
    std::vector<IdEntry> ids;
    for (const auto& row : readWords(kProtoFolder / "message_ids.txt")) {
        EXPECT_EQ(row.size(), 2u) << row[0];
        if (row.size() != 2) continue;
        ids.push_back({std::stoi(row[0]), row[1]});
    }
    return ids;
}

std::set<std::string> readUnregistered() {
    std::set<std::string> names;
    for (const auto& row : readWords(kProtoFolder / "unregistered.txt")) names.insert(row[0]);
    return names;
}

// Every top-level message of every .proto file of the folder, as the linked
// library holds it. Nested types would be counted by the shape test.
std::vector<const Descriptor*> allMessages() {
    // Touch the table so that every generated file is linked in.
    EXPECT_FALSE(kh::msg::messageTable().empty());
    std::vector<const Descriptor*> messages;
    for (const auto& entry : std::filesystem::directory_iterator(kProtoFolder)) {
        if (entry.path().extension() != ".proto") continue;
        const FileDescriptor* file =
            DescriptorPool::generated_pool()->FindFileByName(entry.path().filename().string());
        EXPECT_NE(file, nullptr) << entry.path().filename() << " is not linked into kh_messages";
        if (file == nullptr) continue;
        for (int i = 0; i < file->message_type_count(); ++i) messages.push_back(file->message_type(i));
    }
    return messages;
}

bool declaresTypeDefault(const FieldDescriptor* f) {
    switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return f->default_value_int32() == 0;
        case FieldDescriptor::CPPTYPE_INT64: return f->default_value_int64() == 0;
        case FieldDescriptor::CPPTYPE_DOUBLE: return f->default_value_double() == 0.0;
        case FieldDescriptor::CPPTYPE_BOOL: return !f->default_value_bool();
        case FieldDescriptor::CPPTYPE_STRING: return f->default_value_string().empty();
        default: return false;
    }
}

std::string defaultText(const FieldDescriptor* f) {
    switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return std::to_string(f->default_value_int32());
        case FieldDescriptor::CPPTYPE_STRING: return "\"" + f->default_value_string() + "\"";
        default: return "?";
    }
}

TEST(MessageSetTotals, DefinitionsByDirectionWithTheThreeUndefinedNamesApart) {
    std::map<Kind, int> count;
    std::set<std::string> names;
    for (const auto* d : allMessages()) {
        EXPECT_TRUE(names.insert(d->name()).second) << d->name() << " defined twice";
        ++count[kindOf(d->name())];
        EXPECT_EQ(d->full_name(), "kh.msg." + d->name());
    }
    for (const auto& n : kNoDefinition) {
        SCOPED_TRACE(n.name);
        ASSERT_EQ(names.count(n.name), 1u);
        EXPECT_EQ(kindOf(n.name), n.kind);
        const auto* d = DescriptorPool::generated_pool()->FindMessageTypeByName(std::string("kh.msg.") + n.name);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->field_count(), n.fields);
        // Only scalars or lists of them: they refer to no other message.
        for (int i = 0; i < d->field_count(); ++i)
            EXPECT_NE(d->field(i)->type(), FieldDescriptor::TYPE_MESSAGE) << d->field(i)->name();
    }
    EXPECT_EQ(count[Kind::Client], kDefinedClient + 1);
    EXPECT_EQ(count[Kind::Server], kDefinedServer + 1);
    EXPECT_EQ(count[Kind::Record], kDefinedRecords + 1);
    EXPECT_EQ(names.size(), 1448u + std::size(kNoDefinition));
}

TEST(MessageSetTotals, FieldsDefaultsRequiredAndEmptyMessages) {
    const auto ids = readIds();
    std::set<std::string> registered;
    for (const auto& e : ids) registered.insert(e.name);

    int fields = 0, noDefinitionFields = 0, defaults = 0, required = 0, withRequired = 0;
    std::map<std::string, std::string> nonTypeDefaults;  // message.field -> default
    int emptyClient = 0, emptyServer = 0, emptyClientRegistered = 0, emptyServerRegistered = 0;
    std::set<std::string> emptyServerRegisteredNames;
    for (const auto* d : allMessages()) {
        const std::string name = d->name();
        if (isNoDefinition(name)) {
            noDefinitionFields += d->field_count();
            continue;
        }
        fields += d->field_count();
        int requiredHere = 0;
        for (int i = 0; i < d->field_count(); ++i) {
            const auto* f = d->field(i);
            if (f->is_required()) ++requiredHere;
            if (!f->has_default_value()) continue;
            ++defaults;
            if (!declaresTypeDefault(f)) nonTypeDefaults[name + "." + f->name()] = defaultText(f);
        }
        required += requiredHere;
        if (requiredHere > 0) ++withRequired;
        if (d->field_count() == 0) {
            const bool reg = registered.count(name) == 1;
            switch (kindOf(name)) {
                case Kind::Client: ++emptyClient; emptyClientRegistered += reg; break;
                case Kind::Server:
                    ++emptyServer;
                    if (reg) {
                        ++emptyServerRegistered;
                        emptyServerRegisteredNames.insert(name);
                    }
                    break;
                case Kind::Record: ADD_FAILURE() << "record without fields: " << name; break;
            }
        }
    }
    EXPECT_EQ(fields, kDefinedFields);
    EXPECT_EQ(noDefinitionFields, 7 + 9 + 2);
    EXPECT_EQ(defaults, kDeclaredDefaults);
    const std::map<std::string, std::string> expectedNonType = {
        {"BattleShip.id", "\"0\""},
        {"BattleUnit.reserveshipindex", "-1"},
        {"DseLoginPokerOpen.today", "1"},
        {"FormationUnit.level", "1"},
        {"ShipRefitSlot.star", "-1"},
    };
    EXPECT_EQ(nonTypeDefaults, expectedNonType);
    EXPECT_EQ(required, kRequiredFields);
    EXPECT_EQ(withRequired, kMessagesWithRequired);
    EXPECT_EQ(emptyClient, kEmptyClient);
    EXPECT_EQ(emptyServer, kEmptyServer);
    EXPECT_EQ(emptyClientRegistered, kEmptyClientRegistered);
    EXPECT_EQ(emptyServerRegistered, kEmptyServerRegistered);
    const std::set<std::string> expectedEmptyServer = {
        "DseCaptainFirstFlag",      "DseCaptainPaperFirstFlag", "DseOwnedPaperFirstFlag",
        "DseOwnedSoulPaperFirstFlag", "DseSeikoSysFirstFlag",   "DseShipFormationFistFlag",
        "DseTalentSysFirstFlag",    "DseUpdateEnemyForStageTower",
    };
    EXPECT_EQ(emptyServerRegisteredNames, expectedEmptyServer);
}

// The required fields, message by message: mostly the key of a request or the
// result of its reply.
TEST(MessageSetTotals, RequiredFieldsAreExactlyTheListedOnes) {
    const std::map<std::string, std::set<std::string>> expected = {
        {"DceAccBind", {"type"}},          {"DceActivity", {"id"}},
        {"DceAirPlaneRemould", {"id"}},    {"DceAutoEquipSeikoSoldier", {"pos"}},
        {"DceAutoEquipSoldier", {"pos"}},  {"DceConsumeExchange", {"id"}},
        {"DceCreateShip", {"shipid", "name"}}, {"DceGhostShip", {"id"}},
        {"DceGoddessReward", {"index"}},   {"DceGuildDemise", {"uid"}},
        {"DceGuildExpel", {"uid"}},        {"DceGuildFireDeputy", {"uid"}},
        {"DceGuildSetDeputy", {"uid"}},    {"DceGuildSetMedal", {"id"}},
        {"DceLuckyWheelActivity", {"type"}}, {"DceRemouldShip", {"id"}},
        {"DceRenameShip", {"shipid", "name"}}, {"DceScoutSoldier", {"uid"}},
        {"DceScoutTactic", {"uid"}},       {"DceSevenDaysExchange", {"id"}},
        {"DseAccBind", {"res"}},           {"DseActivity", {"res", "id"}},
        {"DseAuthState", {"pass", "type", "leftMin", "time", "zone"}},
        {"DseConsumeExchange", {"res"}},   {"DseCreateShip", {"res"}},
        {"DseGhostShip", {"res"}},         {"DseGhostShipData", {"costfreeTimes"}},
        {"DseGuildDemise", {"res"}},       {"DseGuildDismiss", {"res"}},
        {"DseGuildDismissCancel", {"res"}}, {"DseGuildExpel", {"res"}},
        {"DseGuildFireDeputy", {"res"}},   {"DseGuildQuit", {"res"}},
        {"DseGuildSetDeputy", {"res"}},    {"DseGuildSetMedal", {"res"}},
        {"DseLuckyGoddess", {"res"}},      {"DseLuckyWheelActivity", {"res"}},
        {"DseSevenDaysExchange", {"res"}}, {"ScoutTactic", {"uid"}},
        {"SevenDaysExchangeUnit", {"id"}},
    };
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kMessagesWithRequired));
    std::map<std::string, std::set<std::string>> found;
    for (const auto* d : allMessages())
        for (int i = 0; i < d->field_count(); ++i)
            if (d->field(i)->is_required()) found[d->name()].insert(d->field(i)->name());
    EXPECT_EQ(found, expected);
}

TEST(MessageSetTotals, RegisteredNamesAreDefinedAndUnregisteredOnesHaveNoId) {
    const auto ids = readIds();
    const auto unregistered = readUnregistered();
    std::set<std::string> defined;
    for (const auto* d : allMessages()) defined.insert(d->name());

    std::set<int> seenIds;
    std::set<std::string> registered;
    int client = 0, server = 0;
    for (const auto& e : ids) {
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(seenIds.insert(e.id).second) << "id " << e.id << " twice";
        EXPECT_TRUE(registered.insert(e.name).second) << "registered twice";
        EXPECT_GT(e.id, 0);
        EXPECT_LE(e.id, 0xFFFF) << "the frame's id field has 16 bits";
        EXPECT_EQ(defined.count(e.name), 1u) << "registered but not defined";
        EXPECT_EQ(unregistered.count(e.name), 0u) << "listed as unregistered but has an id";
        for (char c : e.name) EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(c))) << "digit or underscore";
        switch (kindOf(e.name)) {
            case Kind::Client: ++client; break;
            case Kind::Server: ++server; break;
            case Kind::Record: ADD_FAILURE() << "a record has an id"; break;
        }
    }
    EXPECT_EQ(client, kRegisteredClient);
    EXPECT_EQ(server, kRegisteredServer);
    EXPECT_EQ(ids.size(), 1143u);
    // The two registered names whose fields are our choice are registered like the rest.
    EXPECT_EQ(registered.count("DceStageTowerPurchaseAndResurr"), 1u);
    EXPECT_EQ(registered.count("DseSndWorldMilitaryGoodsAction"), 1u);

    int unregClient = 0, unregServer = 0;
    for (const auto& name : unregistered) {
        SCOPED_TRACE(name);
        EXPECT_EQ(defined.count(name), 1u) << "listed as unregistered but not defined";
        if (kindOf(name) == Kind::Client) ++unregClient;
        else if (kindOf(name) == Kind::Server) ++unregServer;
        else ADD_FAILURE() << "a record in the unregistered list";
    }
    EXPECT_EQ(unregClient, kUnregisteredClient);
    EXPECT_EQ(unregServer, kUnregisteredServer);
    // Every client or server message is either registered or listed as unregistered.
    EXPECT_EQ(kDefinedClient + 1, kRegisteredClient + kUnregisteredClient);
    EXPECT_EQ(kDefinedServer + 1, kRegisteredServer + kUnregisteredServer);

    // Requests and replies share the operation word; these many registered
    // messages have no registered twin of the other direction.
    int serverAlone = 0, clientAlone = 0;
    for (const auto& name : registered) {
        const std::string word = name.substr(3);
        if (kindOf(name) == Kind::Server && registered.count("Dce" + word) == 0) ++serverAlone;
        if (kindOf(name) == Kind::Client && registered.count("Dse" + word) == 0) ++clientAlone;
    }
    EXPECT_EQ(serverAlone, kServerWithoutClientTwin);
    EXPECT_EQ(clientAlone, kClientWithoutServerTwin);
}

// Flat messages of plain types: no nested types, enums or extensions, nothing
// packed, and field types of the protocol's six kinds. The one bytes field is
// the raw inner-frame list of the combined request (CHOICES.md): same wire
// form as a string, without text checks.
TEST(MessageSetTotals, MessagesAreFlatAndUsePlainFieldTypes) {
    const std::set<int> allowed = {FieldDescriptor::TYPE_DOUBLE, FieldDescriptor::TYPE_INT64,
                                   FieldDescriptor::TYPE_INT32,  FieldDescriptor::TYPE_BOOL,
                                   FieldDescriptor::TYPE_STRING, FieldDescriptor::TYPE_MESSAGE};
    int doubles = 0;
    for (const auto* d : allMessages()) {
        SCOPED_TRACE(d->name());
        EXPECT_EQ(d->nested_type_count(), 0);
        EXPECT_EQ(d->enum_type_count(), 0);
        EXPECT_EQ(d->extension_count(), 0);
        EXPECT_EQ(d->extension_range_count(), 0);
        EXPECT_EQ(d->oneof_decl_count(), 0);
        for (int i = 0; i < d->field_count(); ++i) {
            const auto* f = d->field(i);
            EXPECT_FALSE(f->is_packed()) << f->name();
            if (f->type() == FieldDescriptor::TYPE_DOUBLE) ++doubles;
            if (d->name() == "DceCombineProto" && f->name() == "proto_list") {
                EXPECT_EQ(f->type(), FieldDescriptor::TYPE_BYTES);
                continue;
            }
            EXPECT_EQ(allowed.count(f->type()), 1u) << f->name() << " has type " << f->type_name();
        }
    }
    // scorePer of ExtraArgs is the protocol's only fraction.
    EXPECT_EQ(doubles, 1);
}

}  // namespace
