/*
 * Fills the side modes' ranking rows and turns drop lists into one line of text. The protobuf and
 * vector overloads both end in the same template, so a drop list reads the same whichever
 * container holds it.
 */
#include "app/campaign/screens/PveScreenKit.h"

#include "app/kit/DropNames.h"
#include "app/campaign/PveCommon.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/base/ReplyScreen.h"
#include "engine/Button.h"
#include "engine/Label.h"
#include "platform/Log.h"

namespace kh::pvescreen {

namespace {
template <class Drops>
std::string dropsOf(const Drops& drops) {
    return dropsLine(drops);
}
}  // namespace

std::string dropsText(const google::protobuf::RepeatedPtrField<msg::DropData>& drops) { return dropsOf(drops); }
std::string dropsText(const std::vector<msg::DropData>& drops) { return dropsOf(drops); }


}  // namespace kh::pvescreen

namespace kh::pvescreen {

// The caller supplies caption and value, so one row layout serves rankings that count different
// things.
void rankRow(const LayoutNode* row, const msg::RankPlayer& r, const std::string& caption, const std::string& value) {
    label(row, "level_comment", std::to_string(r.rank()));
    label(row, "player_name", r.name());
    label(row, "player_level", text("panel_oilfiled_rank_level", {static_cast<long long>(r.level())}));
    label(row, "guild", r.guildname());
    label(row, "stage", caption);
    label(row, "stageV", value);
}

}  // namespace kh::pvescreen
