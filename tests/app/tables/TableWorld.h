#pragma once
// A small world for table tests: a module set with LibraryManager reading
// table texts from memory (by path), the data-table state, and optionally
// the localisation tables.

#include <map>
#include <string>
#include <vector>

#include "ModelNeedsFakes.h"

#include "app/shell/core/Config.h"
#include "app/shell/core/StartupGlobals.h"
#include "app/tables/TableEngine.h"
#include "app/shell/managers/LibraryManager.h"
#include "app/models/LimitOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/models/ServerClock.h"
#include "app/models/flags/ModelFlags.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "platform/Log.h"
#include "platform/ModuleSet.h"

namespace kh::test {

// A table line of `n` tab-separated cells, cells given by column from 1.
inline std::string tableLine(int n, const std::vector<std::pair<int, std::string>>& cells) {
    std::vector<std::string> c(static_cast<std::size_t>(n));
    for (const auto& [col, text] : cells) c[static_cast<std::size_t>(col - 1)] = text;
    std::string out;
    for (std::size_t i = 0; i < c.size(); ++i) out += (i ? "\t" : "") + c[i];
    return out + "\n";
}

class TableWorld {
public:
    TableWorld()
        : libraries(set.add<LibraryManager>(
              [this](const std::string& path) {
                  ++reads[path];
                  auto it = files.find(path);
                  return it == files.end() ? std::string{} : it->second;
              },
              nullptr)),
          locale(set.add<Config_LocaleText>()),
          sink([this](platform::LogLevel, std::string_view t) { log.emplace_back(t); }) {
        set.add<Config>();
        set.add<library::DataTables>();
    }

    // A table file under the config folder: two header lines, then `rows`.
    void file(const std::string& name, const std::string& rows) { files["config/" + name] = "h\nh\n" + rows; }
    void text(const std::string& key, const std::string& value) { locale.data.set(key, value); }
    // The player's side that some queries read: clock, channel, red dots,
    // the seven goals' state, the build's login channel.
    PlayerOptData& player() {
        if (PlayerOptData::find() == nullptr) {
            set.add<ServerClock>();
            set.add<ModelFlags>();
            set.add<PlayerOptData>();
            bindModelNeedsFakes(set);
            set.add<LimitOptData>();
            set.add<StartupGlobals>();
        }
        return PlayerOptData::instance();
    }

    ModuleSet set;
    std::map<std::string, std::string> files;
    std::map<std::string, int> reads;
    std::vector<std::string> log;
    LibraryManager& libraries;
    Config_LocaleText& locale;

private:
    platform::ScopedLogSink sink;
};

}  // namespace kh::test
