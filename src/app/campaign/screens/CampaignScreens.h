#pragma once
// The campaign's screens: the campaign map's head-up display, the normal and
// elite stage screens, sweeps and their results, bought attempts, the world
// campaign's stage screen and head-up display. bindCampaignScreens binds the
// names the controllers open them by and registers the head-up displays
// with scene switching.

namespace kh {

void bindCampaignScreens();

}  // namespace kh
