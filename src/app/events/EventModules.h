#pragma once
// The modules of the limited-time events, one adder per area, each called by
// the composition root at its place in the module order; each binds the
// ports it owns and puts its catalogue entries in the event catalogue.

#include "platform/ModuleSet.h"

namespace kh {

// Every area below, in this order: what the composition root adds.
void addEventModules(ModuleSet& set);

void addEventCatalogueModules(ModuleSet& set);  // the event catalogue behind the activity bar's event entries
void addEventShopModules(ModuleSet& set);  // alloy smelting, plane military goods, the global black market, the limited discount shop, the limited blueprint draw
void addEventRechargeModules(ModuleSet& set);  // recharge gift events, daily picks, armament exchange and daily recharge, exchanges and spend rewards
void addEventBoardModules(ModuleSet& set);  // march gacha, lucky robbery and retrieval, the dice board, Riraru chapter stages
void addEventGoodsModules(ModuleSet& set);  // military goods, the power contest, urgent recruit and dispatch, navy supply
void addEventCardModules(ModuleSet& set);  // card flips, coastal storm and thunder bombing, the anniversary review
void addEventDrawModules(ModuleSet& set);  // legendary captain and warship draws, the lucky goddess, token exploration draws with rank lists
void addEventGuildModules(ModuleSet& set);  // flower giving, captain exchange, guild pack, limit challenge and plane fly, battlefield aid and lanterns, guild donation and world cup
void addEventGiftModules(ModuleSet& set);  // login and returning-player gifts, slot machine, lucky cat and lucky wheel, super supply and the Christmas gift, the anniversary gift, double reward and reward double
// The Christmas tree and treasure, the tower event, the alloy activity and the bag's pick-one pack (called by addEventGiftModules).
void addEventSeasonalModules(ModuleSet& set);
// The battle modes of the Riraru chapter stages and of the anniversary review
// (ports/BattleModes.h), registered by addEventBoardModules and addEventCardModules.
void addEventBoardBattleModes();
void addEventCardBattleModes();
// The events' rows of the main tick (from addEventCatalogueModules).
void addEventTickRows();
// The events' answers to the changes other features tell that several areas
// answer in one order: a new server day, the general window armed (from
// addEventCatalogueModules).
void addEventListeners();
// The events' controls of the home port (from addEventGiftModules).
void addEventHomeEntries();

}  // namespace kh
