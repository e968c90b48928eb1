#pragma once
// The weather over a battle: 1 sunset light, 2 storm rain with thunder,
// 3 few clouds, 4 many clouds, 5 snow. The controller sets the candidate
// list before each battle; the battle scene asks for one pick, which is
// stored (outside replays) so that a replay shows the weather its battle
// had. An empty list, or a value outside 1-5, gives the sunset. Every
// weather time is in plain seconds, whatever the replay speed.

#include <functional>
#include <optional>
#include <vector>

#include "platform/ModuleSet.h"

namespace kh {

namespace engine {
class Node;
}

class WeatherSystem : public Module<WeatherSystem> {
public:
    static constexpr int SUNDOWN = 1;
    static constexpr int STORMRAIN = 2;
    static constexpr int CLOUD_LESS = 3;
    static constexpr int CLOUD_MUCH = 4;
    static constexpr int SNOW = 5;

    std::vector<int> RandomList;
    // The weather last picked outside a replay; none before the first battle.
    std::optional<int> stored;
    // A whole number lo..hi, bounds included; tests pin it.
    std::function<int(int lo, int hi)> random;

    WeatherSystem();
    static std::vector<int> getRandomWeather() { return {1, 2, 3, 4, 5}; }
    void clear() { RandomList.clear(); }
    // Picks, stores (unless a replay is shown) and draws the weather; returns it.
    int randomWeatherByList(engine::Node& container);
    void draw(engine::Node& container, int weather);
    void sunDown(engine::Node& container);
    void stormRain(engine::Node& container);
    void cloud(engine::Node& container, int much);
    void snow(engine::Node& container);

private:
    int rand(int lo, int hi) const { return random ? random(lo, hi) : lo; }
    void thunder(engine::Node& bolt, engine::Node& flash);
};

}  // namespace kh
