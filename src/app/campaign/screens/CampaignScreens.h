#pragma once
// The campaign's screens: the campaign map's head-up display, the normal and
// elite stage screens, sweeps and their results, bought attempts, the world
// campaign's stage screen and head-up display. bindCampaignScreens binds the
// names the controllers open them by and registers the head-up displays
// with scene switching.

namespace kh {

void bindCampaignScreens();

// The result of a normal or elite sweep of `fights` fights (the quick sweep
// counts them when it is open), and of a world-campaign sweep.
void showSweepResult(int fights);
void showEliteSweepResult(int fights);
void showWorldSweepResult();

}  // namespace kh
