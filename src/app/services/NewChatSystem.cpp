/*
 * Shows the three newest entries of the world, camp, guild and personal channels in a small strip,
 * one on the home screen and one on the guild screen. Init loads a strip on first use and
 * updateChat refreshes those that exist. Both run rebuild before draw, because draw only reads the
 * shared SHowDataList and would otherwise show the older feed. A click on the strip opens the chat
 * screen.
 */
#include "app/services/NewChatSystem.h"

#include <algorithm>

#include "app/base/CanUseSystem.h"
#include "app/base/ReplyScreen.h"
#include "app/base/SceneKit.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/connection/IODefines.h"
#include "app/models/ChatOptData.h"
#include "app/models/PlayerOptData.h"
#include "app/kit/AudioManager.h"
#include "app/kit/ColorLabel.h"
#include "app/services/RadioSystem.h"
#include "app/services/screens/ChatNewPanel.h"
#include "app/services/screens/GuildScreens.h"
#include "engine/Label.h"

namespace kh {

namespace {

// The last four entries of a channel list as feed items.
void newChatTake(const ChatList& list, int chatType, std::vector<NewChatSystem::Item>& out) {
    const std::size_t n = list.size();
    // The comparison comes before the subtraction because the size is unsigned and n - 4 would
    // wrap for a short list. Ten entries give indexes 6 to 9, three entries give all three.
    for (std::size_t k = n > 4 ? n - 4 : 0; k < n; ++k) {
        const auto& entry = list[k];
        NewChatSystem::Item item;
        item.ChatType = chatType;
        if (const auto* c = entry.chat()) {
            item.time = c->data.time();
            item.name = c->data.name();
            item.destname = c->data.destname();
            item.uid = c->data.uid();
            item.viplevel = c->data.viplevel();
            item.content = c->data.content();
        } else {
            const auto& record = std::get<RadioRecord>(entry.value);
            // A record in the personal list (4) is not marked as a broadcast, so draw shows its
            // plain content as a chat line and not its coloured runs.
            item.isRadio = chatType != 4;
            item.time = record.time;
            item.content = record.content;
            if (auto e = RadioSystem::instance().makeEntry(record))
                    for (const auto& run : RadioSystem::runs(*e)) item.runs.emplace_back(run.text, run.rgb);
        }
        out.push_back(std::move(item));
    }
}

// Splits 0xRRGGBB into its bytes: 0xFF8432 becomes 255, 132, 50.
engine::Color3B newChatColor(int rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16 & 0xFF), static_cast<std::uint8_t>(rgb >> 8 & 0xFF),
            static_cast<std::uint8_t>(rgb & 0xFF)};
}

void newChatOpen() {
    // The guild screen takes precedence over the chat flag. A player who is no longer in a guild
    // while that screen is still open gets the toast and no chat screen.
    if (GuildNewPanel::IsOpen()) {
        if (!PlayerOptData::instance().getHaveGuild()) {
            reply::toast("GuildNewPanel_wind_1");
            return;
        }
        ChatNewPanel::open(1);
    } else if (CanUseSystem::instance().getChatUseFlag()) {
        ChatNewPanel::open(2);
    } else {
        ChatNewPanel::open(0);
    }
}

}  // namespace

void NewChatSystem::Init(engine::Node* parent, int kind) {
    auto& strip = kind == 1 ? home_ : guild_;
    // Loading, placing and clipping happen once per strip. A later call for the same kind ignores
    // the parent and only redraws, which also keeps clipLines from wrapping the lines a second
    // time.
    if (!strip) {
        if (!parent) return;
        strip = LayoutLoader::load(screen::layoutPath() + kLayout);
        if (!strip) return;
        strip->setPosition(-6, -5);
        clipLines(*strip);
        parent->addChild(strip);
    }
    current_ = strip;
    rebuild();
    draw(*strip);
    scenekit::onClick(strip->getChild("chatBg").get(), [] {
        AudioManager::playSound(SOUND_BTN);
        newChatOpen();
    });
}

// A broadcast line is one run 1800 wide: each line's holder stands in a
// clipped area that ends at the feed's frame, so the run is cut there
// instead of running on under the buttons beside the feed.
void NewChatSystem::clipLines(LayoutNode& strip) {
    auto frame = strip.getChild("chatBg");
    if (!frame) return;
    const engine::Rect box = frame->getBoundingBox();
    for (int i = 1; i <= 3; ++i) {
        auto holder = strip.getChild("txt_label" + std::to_string(i));
        if (!holder || !holder->getParent()) continue;
        const engine::Vec2 at = holder->getPosition();
        // The holder hangs its line below its point, one line high.
        auto clip = clippingNode({at.x, at.y - kBroadcastLine, box.getMaxX() - at.x, kBroadcastLine});
        clip->setName("txt_label" + std::to_string(i) + "_area");
        holder->getParent()->addChild(clip);
        holder->removeFromParent();
        clip->addChild(holder);
    }
    // A chat line's text stays on its own line: unwrapped, it would spill
    // over the lines above and below it. It is cut at the frame's edge too,
    // from wherever its name ends.
    for (int i = 1; i <= 3; ++i) {
        auto content = strip.getChildAs<engine::Label>("txt_content" + std::to_string(i));
        auto name = strip.getChild("txt_name" + std::to_string(i));
        if (!content || !content->getParent()) continue;
        const float h = content->getDimensions().height;
        // The area starts at the name, not at the text, because draw later moves the text to
        // wherever the name ends; without a name label the text's own position serves.
        const float from = name ? name->getPositionX() : content->getPositionX();
        const float y = content->getPositionY();
        content->setDimensions(0, h);
        // The text is centred on y, so the area begins half a height below it: y 60 and height 24
        // cover 48 to 72.
        auto clip = clippingNode({from, y - h / 2, box.getMaxX() - from, h});
        clip->setName("txt_content" + std::to_string(i) + "_area");
        content->getParent()->addChild(clip);
        content->removeFromParent();
        clip->addChild(content);
    }
}

void NewChatSystem::rebuild() {
    SHowDataList.clear();
    auto* chat = ChatOptData::find();
    if (!chat) return;
    newChatTake(chat->getWorldChat(), 1, SHowDataList);
    newChatTake(chat->getCampChat(), 2, SHowDataList);
    newChatTake(chat->getGuildChat(), 3, SHowDataList);
    newChatTake(chat->getPersonalChat(), 4, SHowDataList);
    // Newest first across the channels. The sort is stable, so entries with equal times keep the
    // order of the calls above, world before camp before guild before personal.
    std::stable_sort(SHowDataList.begin(), SHowDataList.end(), [](const Item& a, const Item& b) { return a.time > b.time; });
}

void NewChatSystem::draw(LayoutNode& strip) {
    const std::string me = IODefines::instance().uid;
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        auto title = strip.getChildAs<engine::Label>("txt_title" + n);
        auto holder = strip.getChild("txt_label" + n);
        auto name = strip.getChildAs<engine::Label>("txt_name" + n);
        auto content = strip.getChildAs<engine::Label>("txt_content" + n);
        // With fewer than three entries the remaining lines get a null item, which hides their
        // nodes and leaves their old text unseen.
        const Item* item = static_cast<std::size_t>(i) <= SHowDataList.size() ? &SHowDataList[i - 1] : nullptr;
        for (engine::Node* node : {static_cast<engine::Node*>(title.get()), holder.get(),
                                   static_cast<engine::Node*>(name.get()), static_cast<engine::Node*>(content.get())})
            if (node) node->setVisible(item != nullptr);
        if (!item) continue;
        static const std::map<int, std::pair<const char*, int>> titles = {
            {1, {"panel_newchat_comment_2", 0xFDDB24}}, {2, {"panel_newchat_comment_3", 0xFF8432}},
            {3, {"panel_newchat_comment_4", 0x00CCFF}}, {4, {"panel_newchat_comment_5", 0x66FF00}}};
        // The pair is copied, so the next line can change it without touching the static table. A
        // type missing from the table would throw; rebuild produces only 1 to 4.
        auto [key, rgb] = titles.at(item->ChatType);
        if (item->ChatType == 1 && item->isRadio) key = "panel_newchat_comment_1", rgb = 0xFF0000;
        if (title) {
            scenekit::setLabelText(*title, scenekit::text(key));
            title->setColor(newChatColor(rgb));
        }
        // The line drawn last time goes first, for chat entries too, or an old broadcast would
        // remain under the new text.
        if (holder) holder->removeAllChildren();
        if (item->isRadio) {
            if (name) name->setVisible(false);
            if (content) content->setVisible(false);
            if (!holder) continue;
            auto line = ColorLabel::create(1800, 16, 20);
            // The pieces the frame has room for, the last ending at a whole word.
            auto frame = strip.getChild("chatBg");
            float room = frame ? frame->getBoundingBox().getMaxX() - holder->getPositionX() - kNameGap : 1800;
            for (const auto& [text, colour] : item->runs) {
                // With room for 300, a piece 200 wide fits and leaves 100; a next piece of 150 is
                // shortened to fit 100 and ends the loop, so nothing is added after a cut.
                const float wide = ColorLabel::widthOf(text, scenekit::uiFont(), 20);
                const bool fits = wide <= room;
                const std::string shown = fits ? text : ColorLabel::fitOneLine(text, {scenekit::uiFont(), 20}, room);
                line->addString(shown, scenekit::uiFont(), newChatColor(colour), false, std::nullopt, false);
                if (!fits) break;
                room -= wide;
            }
            if (line->layer) holder->addChild(line->layer);
            continue;
        }
        // A personal line names the person written to, behind a prefix text; the other channels
        // name the sender.
        const std::string who = item->ChatType == 4 ? scenekit::text("panel_newchat_comment_7") + item->destname + ":"
                                                    : item->name + ":";
        if (name) {
            scenekit::setLabelText(*name, who);
            // The player's own name colour wins over the VIP colour, and white is left for the
            // rest.
            name->setColor(newChatColor(item->uid == me ? 0x00CCFF : item->viplevel > 0 ? 0xFF8432 : 0xFFFFFF));
        }
        if (content) {
            // The full text is set first and stays if the strip has no frame; otherwise the
            // shortened text replaces it below, measured from the position that the name's width
            // has just given.
            scenekit::setLabelText(*content, item->content);
            // The line goes on right after the name's own text (the name's box
            // is wider than most names), never under it.
            if (name) content->setPositionX(name->getPositionX() + ColorLabel::getStrWidth(who, 18) + kNameGap);
            // What the feed's frame has room for, ending at a whole word.
            if (auto frame = strip.getChild("chatBg"))
                scenekit::setLabelText(*content, ColorLabel::fitOneLine(item->content, content->getFont(),
                                                                      frame->getBoundingBox().getMaxX() -
                                                                          content->getPositionX() - kNameGap));
        }
    }
}

void NewChatSystem::updateChat() {
    if (!home_ && !guild_) return;
    rebuild();
    if (home_) current_ = home_, draw(*home_);
    if (guild_) current_ = guild_, draw(*guild_);
}

void NewChatSystem::CloseBaseUI() {
    if (current_) current_->removeAllChildren();
    if (home_) home_->removeFromParent();
    current_.reset();
    // The empty handle makes updateChat pass this strip over and makes the next Init load a new
    // one, for which it needs a parent.
    home_.reset();
}

void NewChatSystem::CloseGuildNew() {
    if (current_) current_->removeAllChildren();
    if (guild_) guild_->removeFromParent();
    current_.reset();
    guild_.reset();
}

}  // namespace kh
