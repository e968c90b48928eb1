#pragma once
// What the fleet's screens share beyond ReplyScreen: they redraw from the
// models whenever one of the list events they follow is dispatched (so a
// list that arrives after the screen opened, or out of the order the screen
// expected, still shows), and they remove their own listeners when they
// close. Rows are loaded from their own layout tables.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/managers/EventManager.h"
#include "app/models/ShipOptData.h"
#include "app/shell/utils/Config_LocaleText.h"
#include "app/base/EventScreen.h"
#include "app/base/ReplyScreen.h"

namespace kh {

namespace fleetui {

// A row or cell built from its layout table; nullptr (and a log line) when it cannot be.
std::shared_ptr<LayoutNode> row(const std::string& layoutName);
// The grade letter of a quality (the empty text outside 1-6), tinted in the label's colour.
void quality(LayoutNode* parent, const std::string& name, int quality);
// Shows or hides the child `name`.
void show(LayoutNode* parent, const std::string& name, bool visible);
// The ship of the player's ship list with this instance id (the line-up's
// own records carry less); nullptr when it is not in the list.
std::shared_ptr<ShipOptData::Entry> ownedShip(const std::string& id);
// A ship rises no higher than the commander's level: true when this owned
// ship has reached it (the server refuses its upgrade with code 2).
bool shipAtCommanderLevel(const std::string& id);
// Upgrades one ship by a level, or, at the commander's level, sends nothing
// and shows the refusal the server would give (an upgrade a request taker
// wants always goes out).
void upgradeShip(const std::string& id);
// A ship's name: the one the server gives, else its table name.
std::string shipName(const ShipOptData::Entry& ship);
// A localised text with arguments.
std::string text(const std::string& key, std::initializer_list<LangArg> args = {});

}  // namespace fleetui

template <class Self>
using FleetScreen = EventScreen<Self>;

}  // namespace kh
