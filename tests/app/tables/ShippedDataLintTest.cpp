// The lint over the shipped sample data: every table file parses with its
// class's schema, keys are unique, every declared reference resolves, every
// localised key exists, every eager table and every shipped file has a
// class, no two rows of a table are the same apart from their key, and every
// cell keeps its field's rule (data/field_rules.txt, read by TableLint.h).
// It covers every class of the registry, so a table added there is linted as
// soon as its data ships.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "EnglishText.h"
#include "TableLint.h"
#include "app/tables/TableRegistry.h"
#include "app/shell/managers/ConfigReaders.h"
#include "app/shell/managers/LibraryManager.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/shell/utils/LocaleTextFiles.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "TestPaths.h"

using namespace kh;
using library::allTables;

namespace {

namespace fs = std::filesystem;

const fs::path kRes = fs::path(kh::test::sourceDir()) / "res";
const std::string kConfigDir = "config/";
const std::string kLocaleDir = "normal/localization/en/";

std::string readSource(const std::string& path) {
    auto bytes = platform::Files::readFile(kRes / path);
    return bytes ? *bytes : std::string{};
}

// Every registered table loaded from the shipped plain data, with the issues
// of each load.
struct ShippedWorld {
    ShippedWorld() {
        auto& libs = set.add<LibraryManager>(readSource, readSource);
        auto& locale = set.add<Config_LocaleText>();
        for (const char* file : kLocaleTextFiles)
            locale.data.merge(libs.loadTable(kLocaleDir, file));
        set.add<library::DataTables>();
        for (const auto& t : allTables().tables()) {
            if (!fs::exists(kRes / kConfigDir / t.file)) continue;
            shipped.insert(t.className);
            t.processData(kConfigDir, t.file, &issues[t.className]);
        }
    }
    ModuleSet set;
    std::vector<std::string> log;
    platform::ScopedLogSink sink{[this](platform::LogLevel, std::string_view t) { log.emplace_back(t); }};
    std::set<std::string> shipped;
    std::map<std::string, library::LoadIssues> issues;
};

// The rows of every shipped table as its file writes them, by file name,
// with the English texts of its localised columns.
std::map<std::string, test::lint::RawTable> shippedRaw(const ShippedWorld& w) {
    const auto& locale = *w.set.find<Config_LocaleText>();
    std::map<std::string, test::lint::RawTable> out;
    for (const auto& t : allTables().tables()) {
        if (!w.shipped.count(t.className)) continue;
        auto raw = test::lint::RawTable::read(t.file, readSource(kConfigDir + t.file), t.keyColumn);
        raw.localise(t.localisedColumns, [&](const std::string& key) { return locale.lang(key); });
        out.emplace(t.file, std::move(raw));
    }
    return out;
}

}  // namespace

TEST(ShippedData, EveryFileParsesWithItsSchemaAndEveryLocalisedKeyExists) {
    ShippedWorld w;
    ASSERT_FALSE(w.shipped.empty());
    for (const auto& [className, issues] : w.issues) {
        for (const auto& p : issues.problems) ADD_FAILURE() << className << ": " << p;
        for (const auto& k : issues.missingLocaleKeys) ADD_FAILURE() << className << ": no localised text for " << k;
        const auto* t = allTables().find(className);
        EXPECT_GT(t->rowCount(), 0u) << className << " ships a file without rows";
    }
}

TEST(ShippedData, EveryReferenceResolves) {
    ShippedWorld w;
    std::set<std::string> pending;
    for (const auto& t : allTables().tables()) {
        if (!w.shipped.count(t.className)) continue;
        t.refs([&](const std::string& rowKey, const std::string& field, const std::string& target, long long id) {
            const auto* other = allTables().find(target);
            if (other == nullptr) {
                // A table of the other half that is not registered yet.
                pending.insert(target);
                return;
            }
            EXPECT_TRUE(w.shipped.count(target)) << t.className << " row " << rowKey << " " << field
                                                 << " refers to " << target << ", which ships no data";
            EXPECT_TRUE(other->hasKey(id)) << t.className << " row " << rowKey << " " << field << " = " << id
                                           << ": no such row in " << target;
        });
    }
    for (const auto& p : pending) std::cout << "reference not checked yet, no class registered: " << p << "\n";
}

// A table of rows that differ only in their key (or in their names) shows one
// thing many times (placeholder rows): every row says something of its own.
// The tables of texts (rules "texts") may differ in their texts alone.
TEST(ShippedData, NoTwoRowsOfATableAreTheSameApartFromTheirKey) {
    ShippedWorld w;
    std::vector<std::string> problems;
    const auto rules = test::lint::readRules(
        platform::Files::readFile(fs::path(kh::test::sourceDir()) / "tests/app/tables/data/field_rules.txt").value_or(""), problems);
    std::set<std::string> textTables;
    for (const auto& r : rules)
        if (r.kind == "texts") textTables.insert(r.file);
    for (const auto& [file, table] : shippedRaw(w)) {
        std::vector<int> ignored;
        if (!textTables.count(file))
            for (const auto& t : allTables().tables())
                if (t.file == file) ignored = t.localisedColumns;
        for (const auto& finding : test::lint::sameRows(table, ignored)) ADD_FAILURE() << finding;
    }
}

// No localised text of a row stands in for its own ("About this ...", the
// table's name and the row's number).
TEST(ShippedData, NoRowShowsAPlaceholderText) {
    ShippedWorld w;
    for (const auto& [file, table] : shippedRaw(w))
        for (const auto& t : allTables().tables())
            if (t.file == file)
                for (const auto& finding : test::lint::placeholderTexts(table, t.localisedColumns)) ADD_FAILURE() << finding;
}

// Every rule of data/field_rules.txt holds on its table: the references name
// rows that exist, the numbers lie in their field's range, the lists have
// the lengths their screens show, dates and times of day are real ones, and
// what rises from row to row rises.
TEST(ShippedData, EveryCellKeepsItsFieldsRule) {
    ShippedWorld w;
    const auto raw = shippedRaw(w);
    std::vector<std::string> problems;
    const auto text = platform::Files::readFile(fs::path(kh::test::sourceDir()) / "tests/app/tables/data/field_rules.txt");
    ASSERT_TRUE(text) << "no rules file";
    const auto rules = test::lint::readRules(*text, problems);
    for (const auto& p : problems) ADD_FAILURE() << p;
    ASSERT_FALSE(rules.empty());
    auto hasKey = [&](const std::string& cls, long long key) -> std::optional<bool> {
        const auto* t = allTables().find(cls);
        if (t == nullptr || !w.shipped.count(cls)) return std::nullopt;
        return t->hasKey(key);
    };
    for (const auto& rule : rules) {
        const auto table = raw.find(rule.file);
        if (table == raw.end()) {
            ADD_FAILURE() << "rules line " << rule.line << ": no shipped table " << rule.file;
            continue;
        }
        for (const auto& finding : test::lint::check(table->second, rule, hasKey, library::dropTable)) ADD_FAILURE() << finding;
    }
}

// A world's own tables ({"tables": ...} of devserver/worlds/, which the client
// of its run reads) narrow the shipped ones: each is a shipped table, and its
// rows keep that table's field rules.
TEST(ShippedData, AWorldsOwnTablesKeepTheRulesOfTheShippedOnes) {
    ShippedWorld w;
    std::vector<std::string> problems;
    const auto rules = test::lint::readRules(
        platform::Files::readFile(fs::path(kh::test::sourceDir()) / "tests/app/tables/data/field_rules.txt").value_or(""), problems);
    auto hasKey = [&](const std::string& cls, long long key) -> std::optional<bool> {
        const auto* t = allTables().find(cls);
        if (t == nullptr || !w.shipped.count(cls)) return std::nullopt;
        return t->hasKey(key);
    };
    int tables = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(kh::test::sourceDir()) / "devserver" / "worlds")) {
        std::ifstream in(entry.path());
        const auto world = nlohmann::json::parse(in, nullptr, false);
        if (!world.is_object() || !world.contains("tables")) continue;
        for (const auto& [file, rows] : world["tables"].items()) {
            ++tables;
            const std::string where = entry.path().filename().string() + ": ";
            const library::TableInfo* info = nullptr;
            for (const auto& t : allTables().tables())
                if (t.file == file) info = &t;
            if (info == nullptr || !w.shipped.count(info->className)) {
                ADD_FAILURE() << where << file << " is no shipped table";
                continue;
            }
            const std::string shipped = readSource(kConfigDir + file);
            const auto headers = shipped.substr(0, shipped.find('\n', shipped.find('\n') + 1) + 1);
            const auto own = test::lint::RawTable::read(file, headers + rows.get<std::string>(), info->keyColumn);
            for (const auto& finding : test::lint::sameRows(own)) ADD_FAILURE() << where << finding;
            for (const auto& rule : rules)
                if (rule.file == file)
                    for (const auto& finding : test::lint::check(own, rule, hasKey, library::dropTable))
                        ADD_FAILURE() << where << finding;
        }
    }
    EXPECT_GT(tables, 0) << "no world gives tables of its own";
}

TEST(ShippedData, EagerTablesAndShippedFilesHaveTheirClasses) {
    std::set<std::string> files;
    for (const auto& t : allTables().tables()) files.insert(t.file);
    for (const auto& e : LibraryManager::eagerTables()) {
        const auto* t = allTables().find(e.className);
        if (t == nullptr) continue;  // checked below once every class is registered
        EXPECT_EQ(t->file, e.file) << e.className;
        EXPECT_TRUE(fs::exists(kRes / kConfigDir / e.file)) << "eager table " << e.className << " ships no " << e.file;
    }
    for (const auto& entry : fs::directory_iterator(kRes / kConfigDir))
        EXPECT_TRUE(files.count(entry.path().filename().string()))
            << "no table class reads " << entry.path().filename().string();
}

TEST(ShippedData, EveryEagerTableIsRegistered) {
    std::vector<std::string> missing;
    for (const auto& e : LibraryManager::eagerTables())
        if (allTables().find(e.className) == nullptr) missing.emplace_back(e.className);
    // Until the classes from M to Z are registered, only this half is checked.
    library::TableRegistry laterHalf;
    library::addTablesMZ(laterHalf);
    if (laterHalf.tables().empty()) GTEST_SKIP() << missing.size() << " eager classes of the later half not yet built";
    EXPECT_EQ(missing, std::vector<std::string>{});
}

TEST(ShippedData, TheEagerSetLoadsFromTheEncipheredPackageWithoutAWarning) {
    const fs::path package = fs::path(kh::test::binaryDir()) / "package";
    ASSERT_TRUE(fs::exists(package / "res" / kConfigDir / "item.txt")) << "the build enciphers the tables";
    ModuleSet set;
    auto& files = set.add<platform::Files>(fs::path(kh::test::binaryDir()) / "no-writable", package);
    files.addSearchPath(package / "res");
    auto key = platform::ConfigCipher::keyFromHex("6b68656c686176656e2d6465762d7461626c652d6b65792d6e6f742d73656372");
    auto& libs = set.add<LibraryManager>(makeDecryptingReader(files, platform::ConfigCipher(*key)), makePlainReader(files));
    set.add<library::DataTables>();
    library::registerTables(libs);
    std::vector<std::string> warnings;
    platform::ScopedLogSink sink([&](platform::LogLevel level, std::string_view t) {
        if (level >= platform::LogLevel::Warning) warnings.emplace_back(t);
    });
    libs.init(kConfigDir);
    for (const auto& line : warnings) {
        // Classes of the later half that are not built yet are the only
        // warnings allowed.
        bool laterHalf = line.find("no table class ") != std::string::npos;
        if (laterHalf) {
            for (const auto& t : allTables().tables())
                EXPECT_EQ(line.find("no table class " + t.className + " "), std::string::npos) << line;
        } else {
            ADD_FAILURE() << line;
        }
    }
    EXPECT_TRUE(platform::ConfigCipher::isEnciphered(*platform::Files::readFile(package / "res" / kConfigDir / "item.txt")));
}

// Feature branches append to the two text files and merge by keeping both
// sides' lines, so a key can land twice; the second text would silently win.
TEST(ShippedData, EveryLocalisedKeyIsListedOnce) {
    for (const char* file : kLocaleTextFiles) {
        std::map<std::string, int> lines;
        std::string text = readSource(kLocaleDir + file);
        std::size_t at = 0, n = 0;
        while (at < text.size()) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            std::string line = text.substr(at, end - at);
            ++n;
            std::size_t tab = line.find('\t');
            if (tab != std::string::npos && tab > 0 && n > 1) {
                auto [it, fresh] = lines.emplace(line.substr(0, tab), static_cast<int>(n));
                EXPECT_TRUE(fresh) << file << ": key " << it->first << " on line " << n << " is already on line " << it->second;
            }
            at = end + 1;
        }
        EXPECT_GT(lines.size(), 100u) << file;
    }
}

// The countries have two key families (the captain detail's country line and
// the opening of a captain's country bonus); both name the same eight
// countries, in the same words.
TEST(ShippedData, BothCountryNameFamiliesNameTheSameCountries) {
    ShippedWorld w;
    for (int country = 1; country <= 8; ++country) {
        SCOPED_TRACE(country);
        const std::string detail = kh::test::english("panel_jianzhang_detail_guojia_" + std::to_string(country));
        const std::string bonus = kh::test::english("panel_jianzhang_shuxing1_guojia_" + std::to_string(country));
        EXPECT_FALSE(detail.empty());
        EXPECT_EQ(detail, bonus);
    }
}

// No English text names a thing by the protocol's and the tables' own word
// for it, which a player never learns: the game's English names stand
// instead ("Upgrade seiko" read on the fleet screen).
TEST(ShippedData, NoEnglishTextUsesTheProtocolsOwnWordForAThing) {
    const struct {
        const char* word;
        const char* english;  // what the texts call it
    } words[] = {
        {"seiko", "precision equipment"},
        {"jinggong", "precision equipment"},
        {"zhanbao", "battle report"},
        {"biwu", "weekly tournament"},
        {"lueduo", "plunder"},
        {"jianzhang", "captain"},
    };
    for (const char* file : kLocaleTextFiles) {
        const auto& table = test::shippedTextFile(file);
        for (const auto& e : table.entries()) {
            std::string text(table.text(e));
            for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            for (const auto& w : words)
                if (text.find(w.word) != std::string::npos)
                    ADD_FAILURE() << file << ": " << table.key(e) << " says \"" << w.word << "\" for " << w.english << ": "
                                  << table.text(e);
        }
    }
}
