/*
 * Holds the one ordered table that pairs a name for each reply family with the function that
 * registers its handlers. The row order is the registration order, so where two families listen to
 * the same reply, the listener in the earlier row sees it first. Two places depend on that:
 * friends stands ahead of arena and globalArena, and eventRecharge ahead of the activity rows
 * after it. Moving a row can therefore change behaviour even though no handler is touched.
 */
#include "app/client/ReplyFamilies.h"

#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh {

// Hands out a reference to the single list, so callers share it and cannot change it. A new family
// takes effect by getting a row here, at the place its listeners need relative to the others.
const std::vector<BasicWatcher::Family>& replyFamilies() {
    // Built on the first call and kept until the program ends. A static local is initialised once
    // even when several threads make the first call, and it does not depend on the construction
    // order of globals in other source files.
    static const std::vector<BasicWatcher::Family> list = {
        {"login", replies::registerLogin},
        //
        {"player", replies::registerPlayer},
        //
        {"share", replies::registerShare},
        //
        {"battle", replies::registerBattle},
        //
        {"progress", replies::registerProgress},
        //
        {"ships", replies::registerShips},
        //
        {"blueprints", replies::registerBlueprints},
        //
        {"captains", replies::registerCaptains},
        //
        {"aircraft", replies::registerAircraft},
        //
        {"seiko", replies::registerSeiko},
        //
        {"parts", replies::registerParts},
        //
        {"medals", replies::registerMedals},
        // Before the contests': the friend list the peak challenge asked for
        // is its picker's, which the friends' listener checks before the
        // peak challenge's takes it.
        {"friends", replies::registerFriends},
        //
        {"arena", replies::registerArena},
        //
        {"globalArena", replies::registerGlobalArena},
        //
        {"campaign", replies::registerCampaign},
        //
        {"plotCopy", replies::registerPlotCopy},
        //
        {"guard", replies::registerGuard},
        //
        {"crossServer", replies::registerCrossServer},
        //
        {"teamBattle", replies::registerTeamBattle},
        //
        {"bag", replies::registerBag},
        //
        {"shop", replies::registerShop},
        //
        // Before the activities': the recharge gift's data (the events') is
        // kept before the activity framework's listener reads it.
        {"eventRecharge", replies::registerEventRecharge},
        //
        {"exchange", replies::registerExchange},
        //
        {"welfare", replies::registerWelfare},
        //
        {"recharge", replies::registerRecharge},
        //
        {"guild", replies::registerGuild},
        //
        {"guildActivity", replies::registerGuildActivity},
        //
        {"campBattle", replies::registerCampBattle},
        //
        {"guildPort", replies::registerGuildPort},
        //
        {"guildTournament", replies::registerGuildTournament},
        //
        {"rushHour", replies::registerRushHour},
        //
        {"oceanBattle", replies::registerOceanBattle},
        //
        {"festival", replies::registerFestival},
        //
        {"minigames", replies::registerMinigames},
        //
        {"eventShops", replies::registerEventShops},
        //
        {"eventBoards", replies::registerEventBoards},
        //
        {"eventGoods", replies::registerEventGoods},
        //
        {"eventCards", replies::registerEventCards},
        //
        {"eventDraws", replies::registerEventDraws},
        //
        {"eventGuild", replies::registerEventGuild},
        //
        {"eventGifts", replies::registerEventGifts},
    };
    return list;
}

}  // namespace kh
