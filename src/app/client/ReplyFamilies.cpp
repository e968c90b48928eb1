#include "app/client/ReplyFamilies.h"

#include "app/base/replies/BasicWatcherFamilies.h"

namespace kh {

const std::vector<BasicWatcher::Family>& replyFamilies() {
    static const std::vector<BasicWatcher::Family> list = {
        {"login", replies::registerLogin},
        //
        {"player", replies::registerPlayer},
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
        {"friends", replies::registerFriends},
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
        {"eventRecharge", replies::registerEventRecharge},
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
