#pragma once
// The guild's daily activities as the server last told them: the dinner
// state, the dice state and the dice ranking, for the activity screen, the
// dinner screen and the dice screen. Each reply is kept as the server sent
// it, refused ones too.

#include "app/base/replies/ReplyConventions.h"
#include "platform/ModuleSet.h"
#include "social.pb.h"

namespace kh {

class GuildActivitySystem : public Module<GuildActivitySystem> {
public:
    reply::Kept<msg::DseGuildDinnerOpen> YanHuiData;
    reply::Kept<msg::DseGuildRoller> ShaiZiData;
    reply::Kept<msg::DseGuildRollerRank> ShaiZiDataRank;
    // The dice screen opens on the next successful state reply (eventtype 1).
    reply::OneShot ShaiZiPanelOpen;

    // The activity screen's dice row: asks for the dice state and opens the dice screen on it.
    void openShaiZi();
    // The activity screen's dinner row: asks for the dinner state with the dinner screen to open.
    void openYanHui();
};

}  // namespace kh
