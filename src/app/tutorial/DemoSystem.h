#pragma once
// The first-start demo: a step machine driven by DEMO_STEP (its data is the
// next step). Before the login it may play the opening video and then starts
// the version check; after the first login data of a level-1 commander it
// plays the title video, the scripted first battle, the prologue lines, the
// camp and role choice (ChooseSystem) and finally the first campaign stage,
// sent as the first tutorial checkpoint. The narrator dialogues that the
// battle shows (DemoNarrator.cpp) and the end of the demo (`clearSystem`)
// belong here too.
//
// Videos play through the native bridge; where no native player answers
// (the desktop) the end callback reports a skip, which leads where a
// finished video does. Narrator and prologue nodes sit on the root scene's
// "ui" layer, placed in pixels from the screen centre.

#include <functional>
#include <string>

#include "app/shell/managers/EventManager.h"
#include "engine/Node.h"
#include "platform/ModuleSet.h"

namespace kh {

class DemoSystem : public Module<DemoSystem> {
public:
    static constexpr int DEMO_VIDEO = 1, DEMO_VIRTUAL = 2, DEMO_WORDS = 3, DEMO_SELECT = 4, DEMO_FIRST = 5,
                         CHECK_VERSION = 6, DEMO_CG = 7;
    static constexpr const char* kVideo = "res/normal/video/cg.mp4";
    static constexpr const char* kTitleVideo = "res/normal/video/title.mp4";
    static constexpr const char* kFirstStage = "100101";
    static constexpr int kAgainStage = 10010;
    static constexpr int kFirstStageType = 1;  // a main campaign battle
    static constexpr int kFirstCampaign = 1;
    // The prologue: its lines fade in from 1 s and the last is gone 17.5 s
    // after the black fade of 1 s.
    static constexpr float kBlackFade = 1.0f, kWordsEnd = 17.5f;
    static constexpr const char* kAndroidPlayer = "com/morrowdale/games/keelhaven/Keelhaven";

    // Registers the DEMO_STEP listener and notes whether the opening video exists.
    void init();
    // The native player's end of a video: "0" ended, anything else skipped;
    // both lead on the same way.
    void movieCallBack(const std::string& type = "0");

    // The prologue lines; their end, or the skip button, gives DEMO_SELECT.
    void showWords();

    // Narrator dialogues, each dismissed by the first touch anywhere:
    // 1 goes on with the battle (BATTLE_ACTION_END), 2 gives DEMO_WORDS, 3
    // ends the demo and goes on with the battle.
    void showGirlWords1();
    void showGirlWords2();
    void showGirlWords3();
    // The paged dialogue from page `index` (4 shows 4 and 5, 6 shows 6 and 7,
    // any other one page); callback when it closes.
    void showVirtualChat(int index, std::function<void()> callback);
    // Ends the demo: RUNNING false and the step machine off for good.
    void clearSystem();

    bool CG_EXIST = false;
    bool isPlayCG = false;
    bool ISREPEAT = false;
    bool RUNNING = false;  // the first campaign stage of the demo is under way

    // What is shown (nullptr when nothing): the narrator's touch layer and the
    // prologue's cover, for the screens' tests.
    engine::Node* narrator() const { return narrator_.get(); }
    engine::Node* prologue() const { return words_.get(); }
    bool listening() const { return static_cast<bool>(listener_); }
    const std::string& narratorPortrait() const { return portrait_; }

private:
    void onStep(int step);
    // The native player takes the video; false where there is none.
    bool playVideo(const std::string& file);
    void startVirtual();
    void startFirstStage();
    void mark(const char* key, const char* event);
    // Prologue helpers.
    void startWords(int run);
    void endWords(int run);
    // A one-touch narrator dialogue of a text key with a portrait.
    void girlWords(const std::string& key, const std::string& portrait, std::function<void()> action);
    engine::Node* openNarrator(const std::string& key, const std::string& portrait);
    void closeNarrator();
    void chatPage(const std::string& key, const std::string& portrait);

    Subscription listener_;
    engine::Node::Ptr narrator_, words_;
    int wordsRun_ = 0;  // the prologue shown; a skip or end moves it on so late actions do nothing
    int chatIndex_ = 0;
    std::function<void()> chatDone_;
    std::string portrait_;  // the narrator's portrait frame shown
};

}  // namespace kh
