#pragma once
// The reward windows every feature opens (the places of ports/rewards/, which
// addRewardWindows registers), each a screen of its own:
// - the reward display of drops (BagTenOpenPanel.h): a line per drop, its
//   name and count, under a title naming the bag item whose batch use gave
//   them;
// - the chest display (BagChestOpenPanel.h): what a chest, a find or a claim
//   gave, one row per obtained item with its name, count and description. A
//   second open while it is shown replaces the rows (the newest drops are the
//   ones the player must see). A stamp given with the drops (a grade
//   obtained) is pressed over them;
// - the gift display (VipBagOpenPanel, BagChestOpenPanel.h, with the chest
//   display's rows): what an opened gift pack, or a gift a screen previews,
//   holds, one row per item with its name, count and description. A second
//   open while it is shown replaces the rows.
// The registration is apart from the screens, so that the module order and
// the test worlds that register the windows do not compile the screens.

namespace kh {

// Registers the reward windows' places.
void addRewardWindows();

}  // namespace kh
