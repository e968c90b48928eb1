#pragma once
// The event types of the event bus. Each constant holds its own name as its key,
// so keys are distinct and readable in logs; none equals the literal type
// "ShieldData", which the shield controller dispatches.

#include <string_view>

namespace kh::EventDefines {

inline constexpr std::string_view GAME_START = "GAME_START";
inline constexpr std::string_view DEMO_STEP = "DEMO_STEP";
inline constexpr std::string_view BASE_ENTER = "BASE_ENTER";
inline constexpr std::string_view SCENE_SWITCH = "SCENE_SWITCH";
inline constexpr std::string_view SCENE_SWITCH_START = "SCENE_SWITCH_START";
inline constexpr std::string_view FLUSH_WORLD_TIME = "FLUSH_WORLD_TIME";
inline constexpr std::string_view EVENT_MAIL_FALG = "EVENT_MAIL_FALG";
inline constexpr std::string_view EVENT_MAIN_UI_FALG = "EVENT_MAIN_UI_FALG";
inline constexpr std::string_view EVENT_MONTH_CARD_REFRESH = "EVENT_MONTH_CARD_REFRESH";
inline constexpr std::string_view EVENT_REFRESH_ITEM = "EVENT_REFRESH_ITEM";
inline constexpr std::string_view EVENT_REFERSH_USERDATA = "EVENT_REFERSH_USERDATA";
inline constexpr std::string_view EVENT_LUEDUOLING_REFRESH = "EVENT_LUEDUOLING_REFRESH";
inline constexpr std::string_view EVENT_PAPER_REFRESH = "EVENT_PAPER_REFRESH";
inline constexpr std::string_view EVENT_MARINE_REFRESH = "EVENT_MARINE_REFRESH";
inline constexpr std::string_view EVENT_REFRESH_PART_REFRESH = "EVENT_REFRESH_PART_REFRESH";
inline constexpr std::string_view EVENT_FRIENDS_REFRESH = "EVENT_FRIENDS_REFRESH";
inline constexpr std::string_view EVENT_ACTIVITY_REFRESH = "EVENT_ACTIVITY_REFRESH";
inline constexpr std::string_view EVENT_DECORATION_REFRESH = "EVENT_DECORATION_REFRESH";
inline constexpr std::string_view EVENT_REFRESH_ALLOY = "EVENT_REFRESH_ALLOY";
inline constexpr std::string_view PLAYER_CHOOSE_NAME = "PLAYER_CHOOSE_NAME";
inline constexpr std::string_view ARENA_ENTER = "ARENA_ENTER";
inline constexpr std::string_view ARENA_LIST = "ARENA_LIST";
inline constexpr std::string_view ARENA_DUIHUAN = "ARENA_DUIHUAN";
inline constexpr std::string_view BATTLE_ENTER = "BATTLE_ENTER";
inline constexpr std::string_view BATTLE_START = "BATTLE_START";
inline constexpr std::string_view BATTLE_ACTION_START = "BATTLE_ACTION_START";
inline constexpr std::string_view BATTLE_ACTION_END = "BATTLE_ACTION_END";
inline constexpr std::string_view BATTLE_CAPTAIN_SKILL = "BATTLE_CAPTAIN_SKILL";
inline constexpr std::string_view BATTLE_SHIP_HIT = "BATTLE_SHIP_HIT";
inline constexpr std::string_view BATTLE_SHIP_HP = "BATTLE_SHIP_HP";
inline constexpr std::string_view BATTLE_EXCHANGE_BENCH = "BATTLE_EXCHANGE_BENCH";
inline constexpr std::string_view BATTLE_SKILLBACK_REMOVE = "BATTLE_SKILLBACK_REMOVE";
inline constexpr std::string_view MAINWORLD_ENTER = "MAINWORLD_ENTER";
inline constexpr std::string_view MAINWORLD_OPEN_CAMPAIGN = "MAINWORLD_OPEN_CAMPAIGN";
inline constexpr std::string_view MAINWORLD_UPDATE_STAGE = "MAINWORLD_UPDATE_STAGE";
inline constexpr std::string_view MAINWORLD_UPDATEPROCESS = "MAINWORLD_UPDATEPROCESS";
inline constexpr std::string_view MAINWORLD_BAKE = "MAINWORLD_BAKE";
inline constexpr std::string_view MAINWORLD_SHOW_CAMPAIGN = "MAINWORLD_SHOW_CAMPAIGN";
inline constexpr std::string_view MAINWORLD_SWITCH_BATTLE = "MAINWORLD_SWITCH_BATTLE";

// Every constant above, for checks over the whole set.
inline constexpr std::string_view kAll[] = {
    GAME_START,
    DEMO_STEP,
    BASE_ENTER,
    SCENE_SWITCH,
    SCENE_SWITCH_START,
    FLUSH_WORLD_TIME,
    EVENT_MAIL_FALG,
    EVENT_MAIN_UI_FALG,
    EVENT_MONTH_CARD_REFRESH,
    EVENT_REFRESH_ITEM,
    EVENT_REFERSH_USERDATA,
    EVENT_LUEDUOLING_REFRESH,
    EVENT_PAPER_REFRESH,
    EVENT_MARINE_REFRESH,
    EVENT_REFRESH_PART_REFRESH,
    EVENT_FRIENDS_REFRESH,
    EVENT_ACTIVITY_REFRESH,
    EVENT_DECORATION_REFRESH,
    EVENT_REFRESH_ALLOY,
    PLAYER_CHOOSE_NAME,
    ARENA_ENTER,
    ARENA_LIST,
    ARENA_DUIHUAN,
    BATTLE_ENTER,
    BATTLE_START,
    BATTLE_ACTION_START,
    BATTLE_ACTION_END,
    BATTLE_CAPTAIN_SKILL,
    BATTLE_SHIP_HIT,
    BATTLE_SHIP_HP,
    BATTLE_EXCHANGE_BENCH,
    BATTLE_SKILLBACK_REMOVE,
    MAINWORLD_ENTER,
    MAINWORLD_OPEN_CAMPAIGN,
    MAINWORLD_UPDATE_STAGE,
    MAINWORLD_UPDATEPROCESS,
    MAINWORLD_BAKE,
    MAINWORLD_SHOW_CAMPAIGN,
    MAINWORLD_SWITCH_BATTLE,
};

// The one event type that is a literal text rather than a constant.
inline constexpr std::string_view SHIELD_DATA_LITERAL = "ShieldData";

}  // namespace kh::EventDefines
