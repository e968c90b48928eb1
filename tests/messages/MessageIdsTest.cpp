// The id table: fixed ids of the first server messages, id ranges by
// direction, uniqueness, 16-bit fit, every defined registered message has an
// id and the defined-but-unregistered ones have none.
#include <gtest/gtest.h>
#include <google/protobuf/descriptor.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MessageTable.h"
#include "TestPaths.h"

namespace {

using google::protobuf::DescriptorPool;

// Cross-checks the message id table against three other sources: a list of fixed constants, the
// descriptors linked into the program, and two text files in the proto folder. Small helpers read
// a column of names from a file, look names up in the generated pool and list the messages that
// the .proto files define. The tests then compare these as maps and sets keyed by message name, so
// table order does not matter. Nothing is shared between tests beyond constants.
struct Fixed {
    int constant;
    const char* name;
};

// The constant and the text come from the same token, so they cannot drift apart, and a name
// without an ID_ constant does not compile.
#define KH_FIXED(name) {kh::ID_##name, #name}
// The server messages with fixed ids 1001-1079, in id order.
const Fixed kFixed[] = {
    KH_FIXED(DseAccBind), KH_FIXED(DseActiveTips), KH_FIXED(DseActivity), KH_FIXED(DseActivityData),
    KH_FIXED(DseAddFriend), KH_FIXED(DseAddMail), KH_FIXED(DseAddOwnedPaper), KH_FIXED(DseAddParts),
    KH_FIXED(DseAddShip), KH_FIXED(DseAllLastID), KH_FIXED(DseApplyList), KH_FIXED(DseArenaData),
    KH_FIXED(DseArenaExchange), KH_FIXED(DseArenaList), KH_FIXED(DseAuthState), KH_FIXED(DseAutoEquipSoldier),
    KH_FIXED(DseAwardCenter), KH_FIXED(DseBattleInfo), KH_FIXED(DseBattleReview), KH_FIXED(DseBattleStart),
    KH_FIXED(DseBattleStartBySweep), KH_FIXED(DseBlackList), KH_FIXED(DseBlackListOpt), KH_FIXED(DseBroadcast),
    KH_FIXED(DseBuy), KH_FIXED(DseBuyGuard), KH_FIXED(DseBuyOil), KH_FIXED(DseCampBattleData),
    KH_FIXED(DseCampBattleMove), KH_FIXED(DseCampBattleMsg), KH_FIXED(DseCampBattleResult), KH_FIXED(DseChargePaper),
    KH_FIXED(DseChat), KH_FIXED(DseChatData), KH_FIXED(DseChatMsg), KH_FIXED(DseChatMsgLog),
    KH_FIXED(DseCheckPlayerName), KH_FIXED(DseChristmasMineral), KH_FIXED(DseChristmasMineralStart),
    KH_FIXED(DseChristmasScroeExchange), KH_FIXED(DseChritmasLogin), KH_FIXED(DseChritmasLottery),
    KH_FIXED(DseChritmasLotteryDropList), KH_FIXED(DseChritmasLotteryStart), KH_FIXED(DseClearCampBattleCD),
    KH_FIXED(DseComposeParts), KH_FIXED(DseConsumeExchange), KH_FIXED(DseConsumeExchangeData),
    KH_FIXED(DseCreateGuild), KH_FIXED(DseCreateShip), KH_FIXED(DseDayLimitFightData), KH_FIXED(DseDecomposeParts),
    KH_FIXED(DseDeleteFriend), KH_FIXED(DseDelParts), KH_FIXED(DseDelShip), KH_FIXED(DseDrawAllElectric),
    KH_FIXED(DseDrawElectric), KH_FIXED(DseEnterArena), KH_FIXED(DseEnterCampBattle), KH_FIXED(DseEnterGuard),
    KH_FIXED(DseEquipParts), KH_FIXED(DseEquipSoul), KH_FIXED(DseFriendList), KH_FIXED(DseFuncSwich),
    KH_FIXED(DseGetAward), KH_FIXED(DseGetCenterGold), KH_FIXED(DseGetDayLimitFight), KH_FIXED(DseGetGuardRank),
    KH_FIXED(DseGetMailProp), KH_FIXED(DseGetMedal), KH_FIXED(DseGetTactic), KH_FIXED(DseGetWeakCamp),
    KH_FIXED(DseGhostShip), KH_FIXED(DseGhostShipData), KH_FIXED(DseGuardStage), KH_FIXED(DseGuildApply),
    KH_FIXED(DseGuildApplyList), KH_FIXED(DseGuildApproval), KH_FIXED(DseGuildBuyGift),
};
#undef KH_FIXED

// Returns the word at a zero-based column from lines that are neither empty nor start with '#'.
// Lines with too few words are dropped silently. A file that cannot be opened gives an empty list
// rather than an error, so callers have to check the result themselves.
std::vector<std::string> readNames(const std::filesystem::path& file, int column) {
    std::vector<std::string> names;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> words;
        std::string word;
        // The added space ends the last word; without it a name at the end of a line would never
        // be pushed.
        for (char c : line + " ") {
            // isspace is undefined for negative values, which a plain char may hold, hence the
            // cast.
            if (std::isspace(static_cast<unsigned char>(c))) {
                if (!word.empty()) words.push_back(word);
                word.clear();
            } else {
                word += c;
            }
        }
        if (static_cast<int>(words.size()) > column) names.push_back(words[column]);
    }
    return names;
}

const std::filesystem::path kProtoDir = std::filesystem::path(kh::test::sourceDir()) / "proto";

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The generated pool knows just the types linked into this program, so false means that the
// message is not built in, whatever the text files say.
bool isDefined(const std::string& name) {
    return DescriptorPool::generated_pool()->FindMessageTypeByName("kh.msg." + name) != nullptr;
}

// Every message of every .proto file of the folder, as the linked library defines it.
std::vector<std::string> definedMessages() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(kProtoDir)) {
        if (entry.path().extension() != ".proto") continue;
        // The lookup uses the bare file name, so it matches files registered without a folder
        // prefix.
        const auto* file = DescriptorPool::generated_pool()->FindFileByName(entry.path().filename().string());
        // A fatal ASSERT needs a function returning void, so this one records the failure and the
        // loop skips the file.
        EXPECT_NE(file, nullptr) << entry.path().filename() << " is not linked into kh_messages";
        if (file == nullptr) continue;
        // This walks top-level messages; nested ones are not listed.
        for (int i = 0; i < file->message_type_count(); ++i) names.push_back(file->message_type(i)->name());
    }
    return names;
}

TEST(MessageIds, FixedServerIdsAreTheFirstSeventyNineInOrder) {
    ASSERT_EQ(std::size(kFixed), 79u);
    std::map<std::string, int> tableIds;
    for (const auto& e : kh::msg::messageTable()) tableIds[e.name] = e.id;
    for (std::size_t i = 0; i < std::size(kFixed); ++i) {
        // Position decides the id: index 0 must be 1001 and index 78 must be 1079. Inserting a
        // name in the middle would shift those after it and fail here.
        EXPECT_EQ(kFixed[i].constant, 1001 + static_cast<int>(i)) << kFixed[i].name;
        if (i > 0) {
            // Order ignores case: DseDeleteFriend comes before DseDelParts because e sorts before
            // p, while a plain byte comparison would put the capital P first. The strict
            // comparison also rejects a repeated name.
            EXPECT_LT(lower(kFixed[i - 1].name), lower(kFixed[i].name));
        }
        // A fixed message whose family has not landed yet is simply not in the table.
        if (!isDefined(kFixed[i].name)) continue;
        auto it = tableIds.find(kFixed[i].name);
        // This must be fatal, since the next line dereferences the iterator.
        ASSERT_NE(it, tableIds.end()) << kFixed[i].name;
        EXPECT_EQ(it->second, kFixed[i].constant) << kFixed[i].name;
    }
}

TEST(MessageIds, IdsAreUniqueSixteenBitAndInTheirDirectionsRange) {
    std::set<int> ids;
    std::set<std::string> fixedNames;
    for (const auto& f : kFixed) fixedNames.insert(f.name);
    for (const auto& e : kh::msg::messageTable()) {
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(ids.insert(e.id).second) << "id " << e.id << " twice";
        EXPECT_GT(e.id, 0);
        EXPECT_LE(e.id, 0xFFFF);
        // Catches an entry whose name is paired with the prototype of another message.
        EXPECT_EQ(e.prototype().GetDescriptor()->name(), e.name);
        std::string name = e.name;
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        if (name.rfind("Dce", 0) == 0) {
            EXPECT_GE(e.id, 3001);
        } else {
            ASSERT_EQ(name.rfind("Dse", 0), 0u) << "a record has an id";
            // Fixed names sit below 1080 and are checked by the test above, so they are exempt;
            // other Dse ids must lie from 1080 to 3000.
            if (fixedNames.count(name) == 0) {
                EXPECT_GE(e.id, 1080);
                EXPECT_LT(e.id, 3001);
            }
        }
    }
}

TEST(MessageIds, EveryDefinedRegisteredMessageHasAnIdAndNoUnregisteredOneHas) {
    const auto unregisteredList = readNames(kProtoDir / "unregistered.txt", 0);
    // The exact count also catches an absent or truncated file, which would otherwise read as a
    // shorter list. Changing the file means updating this number.
    ASSERT_EQ(unregisteredList.size(), 40u);
    std::set<std::string> unregistered(unregisteredList.begin(), unregisteredList.end());
    std::set<std::string> inTable;
    for (const auto& e : kh::msg::messageTable()) inTable.insert(e.name);
    const auto idFileNames = readNames(kProtoDir / "message_ids.txt", 1);
    std::set<std::string> inIdFile(idFileNames.begin(), idFileNames.end());

    const auto defined = definedMessages();
    // With no definitions the loop below would pass without checking anything.
    ASSERT_FALSE(defined.empty());
    for (const auto& name : defined) {
        const bool registeredKind = name.rfind("Dce", 0) == 0 || name.rfind("Dse", 0) == 0;
        if (registeredKind && unregistered.count(name) == 0) {
            EXPECT_EQ(inTable.count(name), 1u) << name << " is registered but has no id";
        } else {
            // This branch takes both plain records, which have neither prefix, and the names
            // listed as unregistered.
            EXPECT_EQ(inTable.count(name), 0u) << name << " must have no id";
        }
    }
    // Goes through the list itself rather than the definitions, so a listed name that no .proto
    // file defines is checked too.
    for (const auto& name : unregistered) EXPECT_EQ(inIdFile.count(name), 0u) << name << " must have no id";
}

}  // namespace
