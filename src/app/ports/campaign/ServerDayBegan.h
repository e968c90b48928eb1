#pragma once

namespace kh::ports {

// The server's weekday has turned (the main tick's day check): what the open
// screens show is asked for again.
struct ServerDayBegan {
    static constexpr const char* kName = "ServerDayBegan";
};

// The day's requests go out in one order, whoever asks: each listener of
// ServerDayBegan listens at its place (listen<E>(fn, place)). The shop's
// and the guild tournament's requests go before the event is told.
namespace dayturn {
inline constexpr int kEventDraws = 10;       // the first events: the flash sale, the new-year wish, the March draw
inline constexpr int kFullAssault = 20;
inline constexpr int kEventScreens = 30;     // the navy's centenary, the black market, the review, the storm
inline constexpr int kRushHour = 40;
inline constexpr int kEventShops = 50;       // the annual recharge, the limited shop, the Christmas gift, the captains' exchange
inline constexpr int kRaceShip = 60;
inline constexpr int kEventFlowers = 70;
inline constexpr int kOceanWorship = 80;
inline constexpr int kArmamentPages = 90;    // while the general activity window is open
inline constexpr int kPlaneStages = 100;
inline constexpr int kEventThunder = 110;
}  // namespace dayturn

}  // namespace kh::ports
