#pragma once
// The peak challenge's record detail (one team battle of the records: the two
// teams, the duels and the result values, with its replay) and the matching
// notice (shown while the player's team is matching, counting the time up
// each second, with the cancel button).

#include <memory>
#include <string>

#include "app/contests/screens/ContestScreen.h"
#include "crossserver.pb.h"

namespace kh {

class DianFengTiaozhanBattleInfoDescPanel : public ContestScreen<DianFengTiaozhanBattleInfoDescPanel> {
public:
    static constexpr const char* kLayout = "dianfengtiaozhan_battle_info_desc_panel";
    static constexpr const char* kName = "DianFengTiaozhanBattleInfoDescPanel";
    // Opens on record `index` (1-based) of the controller's records.
    static std::shared_ptr<DianFengTiaozhanBattleInfoDescPanel> open(int index);
    // The record shown, or nullptr when the panel is closed or its record is gone.
    static const msg::TeamBattleRecord* getShowData();
    int shown() const { return index_; }
    // The lines of a record's duels, in their order ("1. won", "2. lost" ...).
    static std::string duelLines(const msg::TeamBattleRecord& r);

    void wire() override;
    void draw() override;

private:
    int index_ = 0;
};

class DianFengTiaozhanZuDuiPiPeiPanel : public ContestScreen<DianFengTiaozhanZuDuiPiPeiPanel> {
public:
    static constexpr const char* kLayout = "alert_dianfengtiaozhan_pipei";
    static constexpr const char* kName = "DianFengTiaozhanZuDuiPiPeiPanel";
    // The notice follows the state record: open while the team matches, closed once it stops.
    static void follow();
    // Once a second: the matching time goes up by one; a match no longer on closes it.
    static void tick();
    int seconds() const { return seconds_; }
    // The matching time as minutes and seconds ("01:05").
    static std::string clock(int seconds);

    void wire() override;
    void draw() override;

private:
    int seconds_ = 0;
};

}  // namespace kh
