#pragma once
// The adviser's two pages, by player level: ways to raise fleet power and
// ways to gain resources, each divided into categories (`belongType`).

#include <optional>
#include <string>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

// One category of an adviser page: its lowest order among the offered rows.
struct AdviserTypeOrder {
    int belongType = 0;
    int order = 0;
    bool operator==(const AdviserTypeOrder&) const = default;
};
// One category with the name and icon of its row of lowest order.
struct AdviserTypeData {
    int order = 0;
    int belongType = 0;
    std::string typeName;
    std::string typeIcon;
    bool operator==(const AdviserTypeData&) const = default;
};

class AdviserGainResourceDataLib : public library::TableClass<AdviserGainResourceDataLib> {
public:
    int id = 0;
    int belongType = 0;
    int itemType = 0;
    int openLevel = 0;
    int starNum = 0;
    int order = 0;
    std::string typeIcon;
    std::string typeName;
    std::string itemName;

    static const library::Schema<AdviserGainResourceDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
    // Copies of the rows of a category offered at a level (no level: level 1).
    static std::vector<AdviserGainResourceDataLib> getItemsByType(int belongType, std::optional<int> level = {});
    static std::vector<AdviserTypeOrder> getTypeMinOrder(std::optional<int> level = {});
    static std::vector<AdviserTypeData> getAllTypeData(std::optional<int> level = {});
};

class AdviserImprovePowerDataLib : public library::TableClass<AdviserImprovePowerDataLib> {
public:
    int id = 0;
    int belongType = 0;
    int itemType = 0;  // 2 medals, 3 talents, 4 science (the red-point check)
    int openLevel = 0; // 0 keeps the entry out of getItemsByType
    int starNum = 0;
    int order = 0;
    int hasRedPoint = 0;
    std::string typeIcon;
    std::string typeName;
    std::string itemName;

    static const library::Schema<AdviserImprovePowerDataLib>& schema();
    static Ptr getItemById(int id) { return get(id); }
    static const Map& getItemList() { return all(); }
    static std::vector<AdviserImprovePowerDataLib> getItemsByType(int belongType, std::optional<int> level = {});
    static std::vector<AdviserTypeOrder> getTypeMinOrder(std::optional<int> level = {});
    static std::vector<AdviserTypeData> getAllTypeData(std::optional<int> level = {});
};

}  // namespace kh
