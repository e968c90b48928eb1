/*
 * Supplies config tables either from files, through the reader functions given at construction, or
 * from rows registered in memory while LibOpt is set. Data-table classes register a loader under
 * their class name, and init then calls the loaders in the order of a fixed list; a loader gets
 * its rows back through load, which relies on rowsOf. Registration therefore has to come before
 * init. Apart from loading, it records damaged files and raises a dialog for a damaged data table.
 */
#include "app/shell/managers/LibraryManager.h"

#include "app/shell/core/Alerts.h"
#include "app/shell/core/Config.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "platform/Files.h"

namespace kh {

// Does nothing without a live manager. The order of the tests matters: emplace runs before table
// is looked at, so a damaged texts file is recorded too, though it opens no dialog. A path already
// noted fails the emplace and ends here, so repeated reads of one file do not stack up dialogs.
void LibraryManager::noteDamaged(const std::string& path, const std::string& file, bool table) {
    auto* self = find();
    if (self == nullptr || !self->damaged_.emplace(path, file).second || !table) return;
    auto* alerts = Alerts::find();
    if (alerts == nullptr) return;
    const auto* files = platform::Files::find();
    const std::string name = files != nullptr ? files->nameForPlayer(file) : file;
    constexpr const char* kEnglish =
        "A game data file is damaged, so the game may miss some of its names, numbers or screens: #0#. "
        "Reinstalling the game restores it.";
    // The notice may be needed when the texts themselves are absent or lack an entry, so the
    // message, the button and the title each fall back to English on their own.
    const auto* texts = Config_LocaleText::find();
    const bool told = texts != nullptr && texts->entry("alert_table_damaged");
    auto notice = AlertRequest::buttons(told ? texts->lang("alert_table_damaged", {name})
                                             : Config_LocaleText::process(kEnglish, {name}),
                                        texts != nullptr && texts->entry("alert_ok") ? texts->lang("alert_ok") : "OK", "");
    notice.title = texts != nullptr && texts->entry("alert_title") ? texts->lang("alert_title") : "Notice";
    alerts->openDialog(std::move(notice));
}

// Either reader may be empty; the methods test it before the call and go on with an empty text.
LibraryManager::LibraryManager(Reader decryptingReader, Reader plainReader)
    : decrypting_(std::move(decryptingReader)), plain_(std::move(plainReader)) {}

std::vector<ConfigRow> LibraryManager::rowsOf(const std::string& dir, const std::string& file,
                                              const std::string& name) const {
    // While LibOpt is set the file is not tried at all: a name without registered rows gives an
    // empty table, and dir plays no part.
    if (LibOpt) {
        auto it = precompiled_.find(name);
        return it == precompiled_.end() ? std::vector<ConfigRow>{} : it->second;
    }
    // The two strings are joined as they are, so dir has to end with its separator.
    return parseConfigTable(decrypting_ ? decrypting_(dir + file) : std::string{});
}

std::string LibraryManager::tableText(const std::string& dir, const std::string& file) const {
    if (!LibOpt) return decrypting_ ? decrypting_(dir + file) : std::string{};
    // Cuts the last four characters whatever they are, as load does, so both look under the same
    // name: item.txt gives item. A shorter file name gives an empty name.
    std::string name = file.size() >= 4 ? file.substr(0, file.size() - 4) : std::string{};
    auto it = precompiled_.find(name);
    // Two header lines, then one line per row; the rows hold no tabs or line
    // feeds inside their fields.
    std::string text = "precompiled\nrows\n";
    // An unregistered table still gives the two header lines, so it reads as a table without rows.
    if (it == precompiled_.end()) return text;
    for (const auto& row : it->second) {
        // Tabs stand between fields, so empty fields keep their place: 7, empty, x becomes 7, two
        // tabs, x.
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i != 0) text += '\t';
            text += fieldText(row[i]);
        }
        // A row of one empty field would read as the end of the table.
        if (row.empty() || (row.size() == 1 && fieldText(row[0]).empty())) text += '\t';
        text += '\n';
    }
    return text;
}

// LibOpt has no effect here; these tables come from the plain reader even while precompiled rows
// are in use.
KeyValueTable LibraryManager::loadTable(const std::string& dir, const std::string& file) const {
    return KeyValueTable::parse(plain_ ? plain_(dir + file) : std::string{});
}

// The name is the file name without its ending, item for item.txt, as that is what the lookups
// use. Rows set earlier under the name are replaced.
void LibraryManager::setPrecompiledRows(const std::string& tableName, std::vector<ConfigRow> rows) {
    precompiled_[tableName] = std::move(rows);
}

// The class names are matched exactly, case included, against those given to registerTable, so a
// changed spelling here makes init pass the table over with a warning. Built on the first call and
// kept for the rest of the program.
const std::vector<LibraryManager::EagerTable>& LibraryManager::eagerTables() {
    static const std::vector<EagerTable> tables = {
        {"BuildingLib", "building.txt"},
        {"ScienceLib", "science.txt"},
        {"MilitaryRankDataLib", "MilitaryRank.txt"},
        {"PlayerNameDataLib", "namePlayerData.txt"},
        {"CampBattleBaseDataLib", "campBattleBaseData.txt"},
        {"GlobalCampBattleBaseDataLib", "globalCampBattleBaseData.txt"},
        {"globalGuildBattleBaseDataLib", "globalGuildBattleBaseData.txt"},
        {"ViplDataLib", "vip.txt"},
        {"GlobalArenaBaseDataLib", "GlobalArenaBaseData.txt"},
        {"GlobalArenaStepDataLib", "GlobalArenaStep.txt"},
        {"globalGuildBattleStepDataLib", "globalGuildBattleStep.txt"},
        {"PaperChargeDataLib", "paperChargeData.txt"},
        {"PaperChargeCountDataLib", "paperChargeCount.txt"},
        {"ScienceDataLib", "scienceData.txt"},
        {"ItemDataLib", "item.txt"},
        {"CaptainDataLib", "captainData.txt"},
        {"TelentDataLib", "Talent.txt"},
        {"SeikopieceDataLib", "seikopiece.txt"},
        {"SystemCastDataLib", "systembroadcast.txt"},
        {"everydayTaskRewardDataLib", "everydayTaskReward.txt"},
        {"bigSevenDataLib", "bigSeven.txt"},
        {"everydayTaskPointRewardDataLib", "everydayTaskScoreGift.txt"},
        {"achievementDataLib", "achievement.txt"},
        {"SeikoDataLib", "seiko.txt"},
        {"ShipDataLib", "shipData.txt"},
        {"ShipModelDataLib", "shipModelData.txt"},
        {"PartDataLib", "parts.txt"},
        {"PaperDataLib", "paperData.txt"},
        {"UserExpDataLib", "exp.txt"},
        {"ManualDataLib", "manual.txt"},
        {"ManualUpdateDataLib", "manualupdate.txt"},
        {"MedalDecDataLib", "medalData.txt"},
        {"MedalDecExpDataLib", "medalexpData.txt"},
        {"SkillDataLib", "skillData.txt"},
    };
    return tables;
}

// Only stores the function. A class registered after init has run is not loaded until init is
// called again.
void LibraryManager::registerTable(const std::string& className, ProcessData processData) {
    tables_[className] = std::move(processData);
}

void LibraryManager::init(const std::string& configDir) {
    std::string dir = configDir;
    if (dir.empty()) dir = Config::instance().CONFIG_PATH;
    platform::logInfo("LibraryManager init start");
    for (const auto& table : eagerTables()) {
        auto it = tables_.find(table.className);
        // An empty function counts as unregistered, since calling one would throw
        // std::bad_function_call.
        if (it == tables_.end() || !it->second) {
            platform::logWarning(std::string("LibraryManager init: no table class ") + table.className + " for " +
                                 table.file);
            continue;
        }
        it->second(dir, table.file);
    }
    platform::logInfo("LibraryManager init end");
}

// Only logs. load calls it before storing the new row over the earlier one, and passes the table's
// name without its file ending.
void LibraryManager::reportRepeatedKey(const std::string& name, const std::string& key) {
    platform::logWarning("##########Error:Key is not only, fileName:" + name + ", id:" + key);
}

}  // namespace kh
