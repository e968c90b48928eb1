#pragma once
// What the medal screens share: the exploration kinds (how many medals an
// exploration type draws and what it costs), the text of a medal kind and of
// a medal record, and the result text of an exploration.

#include <functional>
#include <optional>
#include <string>

#include "app/kit/LayoutLoader.h"
#include "app/fleet/DecorationDataSystem.h"
#include "equipment.pb.h"

namespace kh::medalui {

// One exploration type as the screens offer it. Types 1 (the exploration
// view), 2, 5, 7 (quick) and 3, 4, 6 (senior).
struct ExploreKind {
    int type = 0;
    int count = 0;  // medals drawn: 1, 10 or 50
    int cost = 0;   // gold (ordinary and quick) or gems (senior)
};
std::optional<ExploreKind> exploreKind(int type);

// The name of a medal kind ("Medal <kind>" when the table has no name for it).
std::string kindName(int soulid);
// "Lv.<level>/<cap>" of a record.
std::string levelText(const DecorationDataSystem::Record& r);
// The record's property with its value ("<property name> +<value>").
std::string propertyText(const DecorationDataSystem::Record& r);

// An exploration that failed shows "panel_dec_generate_res_" + code and
// returns false; a successful one returns true.
bool generateSucceeded(const msg::DseSoul& pkg);

// A confirmation dialog's frame: its title, the confirm caption
// ("btn_ok_txt") and the cancel button ("btn_cancel", "btn_cancel_txt").
void wireConfirmation(LayoutNode* root, std::function<void()> cancel, const std::string& titleKey,
                      const std::string& okKey);

// Sends exploration `type` through the controller that owns it.
void generate(int type);

}  // namespace kh::medalui
