#pragma once
// The operations of the player services: radio, chat, mail and battle reports, notifications, supply, names and shares, friends, the adviser, bag, shops, warehouse and guilds (not built yet)
// that other features and the layers below call. Each is a typed port (see
// platform/Port.h) named "Owner.operation", grouped by its owner; the owner
// binds it when the composition root registers the owner, and until then the
// call does its least behaviour.

#include "platform/ModuleSet.h"
#include "platform/Port.h"

namespace kh::ports {

class Services : public Module<Services> {
public:
};

inline Services& services() { return Services::instance(); }

}  // namespace kh::ports
