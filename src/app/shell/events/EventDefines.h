#pragma once
// The events of the event bus that several parts of the client share: one
// struct per event, carrying its data and its name for the log. Events only
// one feature dispatches and hears are declared in that feature (the battle
// scene's, the scene switch's start, the shield list's). Server messages
// travel as pointers to the registry's shared object, valid during the
// dispatch.

#include <utility>

namespace kh::msg {
class DseActivity;
class DseAllLastID;
class DseArenaData;
class DseArenaExchange;
class DseArenaList;
class DseBattleInfo;
class DseBattleStart;
class DseCheckPlayerName;
class DseStageData;
class DseStageList;
}  // namespace kh::msg

namespace kh::EventDefines {

// The start-up is over: the game begins.
struct GAME_START {
    static constexpr const char* kName = "GAME_START";
};
// A step of the first-start demo (DemoSystem's step numbers).
struct DEMO_STEP {
    static constexpr const char* kName = "DEMO_STEP";
    int step = 0;
};
// The login burst is over: the home port is entered.
struct BASE_ENTER {
    static constexpr const char* kName = "BASE_ENTER";
};
// The receiving side of a scene switch is ready: the transition resumes.
struct SCENE_SWITCH {
    static constexpr const char* kName = "SCENE_SWITCH";
};
struct FLUSH_WORLD_TIME {
    static constexpr const char* kName = "FLUSH_WORLD_TIME";
};
// The red dots of the mail button and of the home port's buttons.
struct EVENT_MAIL_FALG {
    static constexpr const char* kName = "EVENT_MAIL_FALG";
};
struct EVENT_MAIN_UI_FALG {
    static constexpr const char* kName = "EVENT_MAIN_UI_FALG";
};
// What the screens redraw from: the models of a kind have changed.
struct EVENT_MONTH_CARD_REFRESH {
    static constexpr const char* kName = "EVENT_MONTH_CARD_REFRESH";
};
struct EVENT_REFRESH_ITEM {
    static constexpr const char* kName = "EVENT_REFRESH_ITEM";
};
struct EVENT_REFERSH_USERDATA {
    static constexpr const char* kName = "EVENT_REFERSH_USERDATA";
};
struct EVENT_LUEDUOLING_REFRESH {
    static constexpr const char* kName = "EVENT_LUEDUOLING_REFRESH";
};
struct EVENT_PAPER_REFRESH {
    static constexpr const char* kName = "EVENT_PAPER_REFRESH";
};
struct EVENT_MARINE_REFRESH {
    static constexpr const char* kName = "EVENT_MARINE_REFRESH";
};
struct EVENT_REFRESH_PART_REFRESH {
    static constexpr const char* kName = "EVENT_REFRESH_PART_REFRESH";
};
struct EVENT_FRIENDS_REFRESH {
    static constexpr const char* kName = "EVENT_FRIENDS_REFRESH";
};
struct EVENT_DECORATION_REFRESH {
    static constexpr const char* kName = "EVENT_DECORATION_REFRESH";
};
struct EVENT_REFRESH_ALLOY {
    static constexpr const char* kName = "EVENT_REFRESH_ALLOY";
};
// An activity claim's reply.
struct EVENT_ACTIVITY_REFRESH {
    static constexpr const char* kName = "EVENT_ACTIVITY_REFRESH";
    const msg::DseActivity* pkg = nullptr;
};
// The answer to a name check.
struct PLAYER_CHOOSE_NAME {
    static constexpr const char* kName = "PLAYER_CHOOSE_NAME";
    const msg::DseCheckPlayerName* pkg = nullptr;
};
// The arena's state, opponent list and exchange replies.
struct ARENA_ENTER {
    static constexpr const char* kName = "ARENA_ENTER";
    const msg::DseArenaData* pkg = nullptr;
};
struct ARENA_LIST {
    static constexpr const char* kName = "ARENA_LIST";
    const msg::DseArenaList* pkg = nullptr;
};
struct ARENA_DUIHUAN {
    static constexpr const char* kName = "ARENA_DUIHUAN";
    const msg::DseArenaExchange* pkg = nullptr;
};
// A battle's start (its line-ups and verdict) and its rounds.
struct BATTLE_ENTER {
    static constexpr const char* kName = "BATTLE_ENTER";
    const msg::DseBattleStart* pkg = nullptr;
};
struct BATTLE_START {
    static constexpr const char* kName = "BATTLE_START";
    const msg::DseBattleInfo* pkg = nullptr;
};
// The battle scene has played an action out.
struct BATTLE_ACTION_END {
    static constexpr const char* kName = "BATTLE_ACTION_END";
};
// The campaign's replies: the campaigns reached, a campaign's stages, one stage.
struct MAINWORLD_ENTER {
    static constexpr const char* kName = "MAINWORLD_ENTER";
    const msg::DseAllLastID* pkg = nullptr;
};
struct MAINWORLD_OPEN_CAMPAIGN {
    static constexpr const char* kName = "MAINWORLD_OPEN_CAMPAIGN";
    const msg::DseStageList* pkg = nullptr;
};
struct MAINWORLD_UPDATE_STAGE {
    static constexpr const char* kName = "MAINWORLD_UPDATE_STAGE";
    const msg::DseStageData* pkg = nullptr;
};
// The world map is built: it shows the campaigns' progress.
struct MAINWORLD_UPDATEPROCESS {
    static constexpr const char* kName = "MAINWORLD_UPDATEPROCESS";
};
// What a stage panel hands over before a battle: the battle kind and the campaign or elite id.
struct MAINWORLD_BAKE {
    static constexpr const char* kName = "MAINWORLD_BAKE";
    int kind = 0;
    int id = 0;
};
// The campaign map shows an area; it switches between the normal and the elite stages.
struct MAINWORLD_SHOW_CAMPAIGN {
    static constexpr const char* kName = "MAINWORLD_SHOW_CAMPAIGN";
    int area = 0;
};
struct MAINWORLD_SWITCH_BATTLE {
    static constexpr const char* kName = "MAINWORLD_SWITCH_BATTLE";
    int kind = 0;
};

}  // namespace kh::EventDefines
