#pragma once
// The plane stages' screens: the chapter screen (six stages with their stars,
// the day's attacks, resets and clearing rewards), the missions of one stage
// and the collected rewards.

#include <memory>
#include <vector>

#include "app/kit/List.h"
#include "app/base/ReplyScreen.h"
#include "arena.pb.h"
#include "common.pb.h"
#include "world.pb.h"

namespace kh {

class LeytebayMainPanel : public ReplyScreen<LeytebayMainPanel> {
    friend class ReplyScreen<LeytebayMainPanel>;  // its redrawOpen calls redraw
public:
    static constexpr const char* kLayout = "leytebay_main_panel";
    static std::shared_ptr<LeytebayMainPanel> open();
    static void refresh();
    void closePanel() override;
    int chapter = 1;  // the chapter shown
    std::string panelName() const override { return "LeytebayMainPanel"; }

private:
    void redraw();
};

class LeytebayStagePanel : public ReplyScreen<LeytebayStagePanel> {
public:
    static constexpr const char* kLayout = "leytebay_list_panel";
    static constexpr const char* kRow = "leytebay_mission_item";
    static std::shared_ptr<LeytebayStagePanel> open(int chapterStageId, int missionId);
    static void refresh();
    void closePanel() override;
    int chapterStageId = 0;
    std::string panelName() const override { return "LeytebayStagePanel"; }

private:
    void redraw();
    std::shared_ptr<List> list_;
};

class LeytebaySweepAwardPanel : public ReplyScreen<LeytebaySweepAwardPanel> {
public:
    static constexpr const char* kLayout = "leytebay_list_panel";
    static constexpr const char* kRow = "leytebay_mission_item";
    static std::shared_ptr<LeytebaySweepAwardPanel> open(const std::vector<msg::ChapterReward>& rewards);
    std::vector<msg::ChapterReward> rewards;
    std::string panelName() const override { return "LeytebaySweepAwardPanel"; }

private:
    std::shared_ptr<List> list_;
};

// The plane stages' ranking (rank type 19): a row per player with the
// rank, name and stars.
class LeyteBayRankPanel : public ReplyScreen<LeyteBayRankPanel> {
public:
    static constexpr const char* kLayout = "leytebay_list_panel";
    static constexpr const char* kRow = "leytebay_mission_item";
    static std::shared_ptr<LeyteBayRankPanel> open(const msg::DseRankList& pkg);
    std::vector<msg::RankPlayer> players;
    std::string panelName() const override { return "LeyteBayRankPanel"; }

private:
    std::shared_ptr<List> list_;
};

// Refreshes the chapter and stage screens that are open.
struct LeytebayScreens {
    static void refreshInfo() {
        LeytebayMainPanel::refresh();
        LeytebayStagePanel::refresh();
    }
};

}  // namespace kh
