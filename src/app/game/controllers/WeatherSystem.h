#pragma once
// The weather list a battle draws its weather from: 1 sunset light, 2 storm
// rain with thunder, 3 few clouds, 4 many clouds, 5 snow. An empty list, or
// an id without an effect, gives the sunset.

#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

class WeatherSystem : public Module<WeatherSystem> {
public:
    static constexpr int SUNDOWN = 1;
    static constexpr int RAIN = 2;
    static constexpr int FEW_CLOUDS = 3;
    static constexpr int MANY_CLOUDS = 4;
    static constexpr int SNOW = 5;

    std::vector<int> RandomList;
    // The weather of the battle on screen; a replay keeps it.
    int current = SUNDOWN;

    static std::vector<int> getRandomWeather() { return {1, 2, 3, 4, 5}; }
    void clear() { RandomList.clear(); }
    // One weather from the list (pick gives an index below the size).
    template <class Pick>
    int draw(Pick pick) const {
        if (RandomList.empty()) return SUNDOWN;
        const int w = RandomList[static_cast<std::size_t>(pick(RandomList.size()))];
        return (w >= SUNDOWN && w <= SNOW) ? w : SUNDOWN;
    }
};

}  // namespace kh
