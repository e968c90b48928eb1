/*
 * Turns an aircraft type id into the texts and the card that the aircraft screens share. card and
 * line are put together from name, stars and quality, so a change to one of these shows in both.
 */
#include "app/fleet/screens/PlaneTexts.h"

#include "app/fleet/PlaneSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/CaptainPlaneTables.h"
#include "app/base/ReplyScreen.h"

namespace kh::planetext {

std::string name(int typeId) {
    auto row = PlaneDataLib::getDataById(typeId);
    return row && !row->name.empty() ? row->name : std::to_string(typeId);
}

// Type 1203, for example, gives 3 stars; the table is not asked.
std::string stars(int typeId) { return reply::text("panel_plane_star", {static_cast<long long>(typeId % 100)}); }

std::string quality(int typeId) {
    auto row = PlaneDataLib::getDataById(typeId);
    return PlaneSystem::QualityStr(row ? row->quality : 0);
}

std::string line(int typeId) { return name(typeId) + "  " + stars(typeId) + "  " + quality(typeId); }

std::string teamName(int team) {
    const int formal = PlaneSystem::getNumForFormal();
    // Reserve teams are numbered from 1 again: with three formal teams, team 4 becomes reserve 1.
    return team <= formal ? reply::text("panel_plane_team_formal", {static_cast<long long>(team)})
                          : reply::text("panel_plane_team_reserve", {static_cast<long long>(team - formal)});
}

void card(LayoutNode* card, int typeId) {
    if (card == nullptr) return;
    // Sets both states, because a card hidden for type 0 may be filled again with a real type
    // later.
    card->setVisible(typeId != 0);
    if (typeId == 0) return;
    screen::label(card, "txt_name", name(typeId) + " " + stars(typeId));
    screen::label(card, "txt_quality", quality(typeId));
}

}  // namespace kh::planetext
