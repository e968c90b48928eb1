#pragma once
// The power a ship's figures weigh ("powerData.txt", rows 1-5: attack of
// the two attack kinds, fire defence, explosion defence, hit points), in
// tenths, as the client adds them up for a ship's power.
// ShippedRowCopiesTest reads the shipped file beside them.

namespace kh::devserver::world {

struct PowerRate {
    int id, tenths;
};
inline constexpr PowerRate kPowerRates[] = {{1, 10}, {2, 10}, {3, 5}, {4, 5}, {5, 2}};

// The part of a ship's power its attack, defences and hit points give.
inline long long figuresPower(long long attack, long long fire, long long explosion, long long hp) {
    return attack * kPowerRates[0].tenths / 10 + fire * kPowerRates[2].tenths / 10 +
           explosion * kPowerRates[3].tenths / 10 + hp * kPowerRates[4].tenths / 10;
}

}  // namespace kh::devserver::world
