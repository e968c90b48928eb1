#pragma once
// The chat feed: a three-line strip on the home port (and on the guild
// screen) with the newest lines and broadcasts of every channel; a touch
// opens the chat screen. Also the new-private-line mark the home port shows
// and the mark that a replay was started from the guild screen.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/kit/LayoutLoader.h"
#include "platform/ModuleSet.h"

namespace kh {

class NewChatSystem : public Module<NewChatSystem> {
public:
    static constexpr const char* kLayout = "newchat_baseui_item";
    // The space between a line's name and its text.
    static constexpr float kNameGap = 6;
    // The height of a broadcast line's clipped area below its holder's point.
    static constexpr float kBroadcastLine = 26;
    // One feed line; ChatType 1 world, 2 camp, 3 guild, 4 private.
    struct Item {
        int ChatType = 1;
        bool isRadio = false;
        long long time = 0;
        std::string name, destname, uid;
        int viplevel = 0;
        std::string content;
        // broadcast lines: the coloured runs of the echo
        std::vector<std::pair<std::string, int>> runs;
    };

    // Installs the feed: kind 1 the home port (in `parent`), any other the guild screen.
    void Init(engine::Node* parent, int kind);
    void updateChat();
    void CloseBaseUI();
    void CloseGuildNew();
    static void clipLines(LayoutNode& strip);
    // The items of the last rebuild, newest first.
    const std::vector<Item>& items() const { return SHowDataList; }
    std::shared_ptr<LayoutNode> homeStrip() const { return home_; }

    bool PersonChatFlag = false;
    bool IsGuildEmailReplay = false;

private:
    void rebuild();
    void draw(LayoutNode& strip);

    std::vector<Item> SHowDataList;
    std::shared_ptr<LayoutNode> home_, guild_, current_;
};

}  // namespace kh
