#pragma once
// The areas and campaigns of the campaign world map, and the stages, rank
// rewards and score rewards of the cartoon-stage event.

#include <string>
#include <vector>

#include "app/tables/TableEngine.h"

namespace kh {

// Areas 1, 2, 3 ... ("areaData.txt"); the map places an area at (x, -y).
class AreaDataLib : public library::TableClass<AreaDataLib> {
public:
    int id = 0;
    std::string name;
    std::string icon;
    std::string desc;
    double posX = 0;
    double posY = 0;

    static const library::Schema<AreaDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// Campaigns 1, 2, 3 ... ("campaignData.txt").
class CampaignDataLib : public library::TableClass<CampaignDataLib> {
public:
    int id = 0;
    std::string name;
    std::string team;
    std::string icon;  // the pressed image adds "_h"
    std::string desc;
    double posX = 0, posY = 0;
    double iconX = 0, iconY = 0;
    std::string arrowIcon;  // empty: no arrow
    double arrowIconX = 0, arrowIconY = 0;
    int flipType = 0;  // 1 mirrored left to right, 2 top to bottom
    double angle = 0;
    int count = 0;
    // Speaker of each line of the unlock dialogue ("1" the guide); empty: none.
    library::List<std::string> unlockpicture;
    std::vector<std::string> unlocktalk;

    static const library::Schema<CampaignDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
};

// Cartoon-stage stages ("CartoonstageData.txt"), keyed by chapter * 100 + stage.
class CartoonstageDataLib : public library::TableClass<CartoonstageDataLib> {
public:
    int roundid = 0;
    int chapter = 0;
    std::string roundname;
    int pos1 = 0, pos2 = 0, pos3 = 0, pos4 = 0, pos5 = 0, pos6 = 0, pos7 = 0, pos8 = 0;
    int points = 0;
    library::List<std::string> buff1;  // buff id, value
    library::List<std::string> buff2;
    int ChapterReward = 0;
    int paperid = 0;
    std::string finalBuff;
    std::string finalBuffValue;
    int CostOil = 0;
    int WinReward = 0;
    int WinExp = 0;
    int WinGold = 0;
    std::string remarks;
    int CartoonCounts = 0;

    static const library::Schema<CartoonstageDataLib>& schema();
    static Ptr getDataById(int id) { return get(id); }
    static const Map& getData() { return all(); }
};

class CartoonstageRankDataLib : public library::TableClass<CartoonstageRankDataLib> {
public:
    int rankStart = 0;
    int rankEnd = 0;
    int giftid = 0;

    static const library::Schema<CartoonstageRankDataLib>& schema();
    static Ptr getDataById(int rankStart) { return get(rankStart); }
    static const Map& getData() { return all(); }
};

class CartoonstageScoreDataLib : public library::TableClass<CartoonstageScoreDataLib> {
public:
    int socre = 0;
    int socregift = 0;

    static const library::Schema<CartoonstageScoreDataLib>& schema();
    static Ptr getDataById(int socre) { return get(socre); }
    static const Map& getData() { return all(); }
};

}  // namespace kh
