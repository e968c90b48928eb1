#pragma once
// The reply families each feature defines (src/app/<feature>/replies/), in
// the order the production list registers them (replyFamilies() of the
// composition root): what a feature's test world gives its reply table. Each
// feature's list is a function of its own, so an executable names only the
// families of the features it links. A test that needs other features'
// families is a test of how the features meet and takes the production list
// (worldFamilies() below).

#include <utility>
#include <vector>

#include "app/base/replies/BasicWatcher.h"
#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh::test::families {

using List = std::vector<BasicWatcher::Family>;
using namespace kh::replies;

// The production list, once a test of how the features meet installed it
// for its executable (tests/app/client/ProductionReplies.h); else nullptr.
inline const List*& productionList() {
    static const List* list = nullptr;
    return list;
}
inline void useProduction(const List& list) { productionList() = &list; }
// What a test world registers: the production list where it is installed,
// else the world's own.
inline List worldFamilies(List own) { return productionList() != nullptr ? *productionList() : std::move(own); }

inline List home() { return {{"login", registerLogin}, {"player", registerPlayer}}; }
inline List login() { return {{"share", registerShare}}; }
inline List battle() { return {{"battle", registerBattle}}; }
inline List fleet() {
    return {{"progress", registerProgress}, {"ships", registerShips},       {"blueprints", registerBlueprints},
            {"captains", registerCaptains}, {"aircraft", registerAircraft}, {"seiko", registerSeiko},
            {"parts", registerParts},       {"medals", registerMedals}};
}
inline List campaign() {
    return {{"globalArena", registerGlobalArena}, {"campaign", registerCampaign}, {"plotCopy", registerPlotCopy},
            {"guard", registerGuard},             {"festival", registerFestival}, {"minigames", registerMinigames}};
}
inline List contests() {
    return {{"arena", registerArena},
            {"crossServer", registerCrossServer},
            {"teamBattle", registerTeamBattle},
            {"guildTournament", registerGuildTournament},
            {"rushHour", registerRushHour}};
}
inline List services() {
    return {{"bag", registerBag},
            {"shop", registerShop},
            {"guild", registerGuild},
            {"guildActivity", registerGuildActivity},
            {"friends", registerFriends}};
}
inline List activities() { return {{"exchange", registerExchange}, {"welfare", registerWelfare}, {"recharge", registerRecharge}}; }
inline List mapwars() {
    return {{"campBattle", registerCampBattle}, {"guildPort", registerGuildPort}, {"oceanBattle", registerOceanBattle}};
}
inline List events() {
    return {{"eventShops", registerEventShops}, {"eventRecharge", registerEventRecharge},
            {"eventBoards", registerEventBoards}, {"eventGoods", registerEventGoods},
            {"eventCards", registerEventCards}, {"eventDraws", registerEventDraws},
            {"eventGuild", registerEventGuild}, {"eventGifts", registerEventGifts}};
}

}  // namespace kh::test::families
