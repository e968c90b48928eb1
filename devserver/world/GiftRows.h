#pragma once
// The gift packages as the local server keeps them ("giftData.txt": each
// line a drop of one gift, kind 1 an item, 3 gold, 4 gems, 10 and 12 the
// gear's kinds, in index order) and the tiers of the general welfare
// ("GeneralWelfare.txt": the free gift and the recharge gift of each tier),
// and the seven-day exchange's days ("Sevendaysexchange.txt": the common
// item and count, the VIP item and count, the VIP and player levels the VIP
// reward needs), the super supply's days and the five-day recharge's
// gifts. ShippedRowCopiesTest reads the shipped files beside them.

namespace kh::devserver::world {

struct GiftLine {
    int gift, type, item, count;
};
inline constexpr GiftLine kGiftLines[] = {
    {5001, 3, 0, 20000}, {5001, 1, 1004, 2}, {5002, 3, 0, 50000}, {5002, 1, 1005, 1}, {5002, 1, 1003, 2},
    {5003, 4, 0, 50},    {5003, 1, 1006, 1}, {5004, 4, 0, 100},   {5004, 1, 1007, 1}, {5004, 12, 2101, 5},
    {5005, 4, 0, 200},   {5005, 1, 1009, 1}, {5005, 10, 1577, 5}, {5006, 4, 0, 300},  {5006, 1, 1002, 2},
    {5006, 10, 1578, 5}, {5006, 12, 2105, 10}, {5201, 1, 1004, 5}, {5201, 1, 1005, 2}, {5201, 1, 1010, 3},
};

// The super supply's daily rewards ("SuperSupply.txt": the gift of each day
// in pack 0 and in pack 1; day 20 is the final reward, one line of its gift
// chosen).
struct SuperSupplyRow {
    int day, gift0, gift1;
};
inline constexpr SuperSupplyRow kSuperSupplyRows[] = {
    {1, 5001, 5002},  {2, 5003, 5004},  {3, 5005, 5006},  {4, 5001, 5002},  {5, 5003, 5004},
    {6, 5005, 5006},  {7, 5001, 5002},  {8, 5003, 5004},  {9, 5005, 5006},  {10, 5001, 5002},
    {11, 5003, 5004}, {12, 5005, 5006}, {13, 5001, 5002}, {14, 5003, 5004}, {15, 5005, 5006},
    {16, 5001, 5002}, {17, 5003, 5004}, {18, 5005, 5006}, {19, 5001, 5002}, {20, 5002, 5006},
};

// The five-day recharge's days ("RechargeLoginData.txt": the login gift
// and each purchase slot's gift, the second number of its "cash id, gift
// id" cell; 0 where the cell names none).
struct RechargeLoginRow {
    int day, loginGift, slotGifts[5];
};
inline constexpr RechargeLoginRow kRechargeLoginRows[] = {
    {1, 1, {0, 0, 0, 0, 0}}, {2, 1, {0, 0, 0, 0, 0}}, {3, 1, {0, 0, 0, 0, 0}}};

// The daily tasks' gifts ("everydayTaskReward.txt": a task's gift by its id,
// the task's place in the list).
struct DailyTaskGiftRow {
    int task, gift;
};
inline constexpr DailyTaskGiftRow kDailyTaskGifts[] = {
    {1, 5001},  {2, 5001},  {3, 5001},  {4, 5001},  {5, 5001},  {6, 5001},  {7, 5001},  {8, 5001},
    {9, 5001},  {10, 5001}, {11, 5001}, {12, 5001}, {13, 5001}, {14, 5001}, {15, 5001}, {16, 5001}};

// The login gift's days ("LoginBigGiftId.txt": a day's gift, the day from
// 1) and the holiday packs ("HolidayPack.txt": a pack's gift).
struct IdGiftRow {
    int id, gift;
};
inline constexpr IdGiftRow kLoginDayGifts[] = {{1, 5001}, {2, 5002}, {3, 5003}, {4, 5004},
                                               {5, 5005}, {6, 5006}, {7, 5001}};
inline constexpr IdGiftRow kHolidayPackGifts[] = {{1, 5001}, {2, 5002}};

struct WelfareTierRow {
    int id, freeGift, rechargeGift;
};
inline constexpr WelfareTierRow kWelfareTiers[] = {{1, 5001, 5002}, {2, 5002, 5003}, {3, 5003, 5004}};

struct SevenDayRow {
    int id, item, count, vipItem, vipCount, vipLevel, level;
};
inline constexpr SevenDayRow kSevenDays[] = {
    {1, 1004, 2, 1005, 1, 1, 1}, {2, 1010, 1, 1003, 3, 1, 1}, {3, 1006, 1, 1007, 1, 1, 1}};

}  // namespace kh::devserver::world
