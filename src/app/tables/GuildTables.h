#pragma once
// The guild: levels, kinds of contribution, the banquet, and the guild
// sciences with their costs and effects by level.

#include <array>
#include <optional>
#include <string>

#include "app/tables/TableEngine.h"

namespace kh {

// Guild levels ("guild.txt"), keyed by level; searched from level 1 up to
// the first missing level.
class GuildDataLib : public library::TableClass<GuildDataLib> {
public:
    int level = 0;
    int exp = 0;
    int count = 0;
    int goldNum = 0;
    int pointNum = 0;
    int trainNum = 0;

    static const library::Schema<GuildDataLib>& schema();
    // The exp of the next level's row; nothing at the highest level.
    static std::optional<int> getExpByLevel(int level);
    static std::optional<int> getCountByLevel(int level);
    static Ptr getDataByLevel(int level);
};

class GuildContributeDataLib : public library::TableClass<GuildContributeDataLib> {
public:
    int id = 0;
    std::string name;
    int costType = 0;
    int costValue = 0;
    int addGuildExp = 0;
    int addGuildPoint = 0;

    static const library::Schema<GuildContributeDataLib>& schema();
    // By a scan from id 1 up to the first missing id.
    static Ptr getDataById(int id);
};

class GuildBanquetDataLib : public library::TableClass<GuildBanquetDataLib> {
public:
    int id = 0;
    int count = 0;
    int startCost = 0;
    int finishCost = 0;
    int gold = 0;
    int contribution = 0;
    int multiple = 0;

    static const library::Schema<GuildBanquetDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// The guild sciences 1 to 8 ("guildscience.txt").
class GuildScienceLib : public library::TableClass<GuildScienceLib> {
public:
    int id = 0;
    std::string name;
    std::string desc1;
    std::string desc2;
    std::string icon;
    int ratio = 0;

    static const library::Schema<GuildScienceLib>& schema();
    static Ptr getGuildScienceById(int id) { return get(id); }
    static const Map& getGuildScienceList() { return all(); }
};

// Costs and effects of the eight sciences by level ("guildscienceData.txt").
class GuildScienceDataLib : public library::TableClass<GuildScienceDataLib> {
public:
    int level = 0;
    std::array<int, 9> cost{};    // by science number 1 to 8
    std::array<int, 9> effect{};  // in ten-thousandths

    int guildscienceCost(int science) const { return at(cost, science); }
    int guildscienceEffect(int science) const { return at(effect, science); }

    static const library::Schema<GuildScienceDataLib>& schema();
    static Ptr getGuildScienceBylvl(int lvl) { return get(lvl); }
    static const Map& getGuildScienceList() { return all(); }
    // The bonus a science at a level gives on a base amount (effect / 10000);
    // 0 for a level without a row.
    static double bonusOf(int science, int level, double base);

private:
    static int at(const std::array<int, 9>& a, int science) {
        return science >= 1 && science <= 8 ? a[static_cast<std::size_t>(science)] : 0;
    }
};

}  // namespace kh
