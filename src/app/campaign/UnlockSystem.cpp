/*
 * Decides after a battle whether a campaign unlock is shown, plays the story talks and runs the
 * unlock show on the campaign map. What has already been shown is remembered as flags in the
 * key-value store, one key per account, kind and id. The two SectionUnlockShow methods consume the
 * battle result, write the flags and set CampaignOpen. Talks run through playTalk and showLine,
 * which share overlay_, talk_, line_ and done_. The map show needs setCampaignIcon first, then
 * addGrayPic, then CampaignUnlockAnimation.
 */
#include "app/campaign/UnlockSystem.h"
#include "app/base/TutorialManager.h"
#include "app/campaign/screens/MainWorldStageSelectNormalPanel.h"
#include "app/ports/battle/StageFight.h"
#include "app/ports/battle/StageFightKind.h"
#include "app/ports/Battle.h"
#include "platform/Places.h"

#include "app/campaign/MainWorldSystem.h"
#include "app/base/SceneSystem.h"
#include "app/connection/IODefines.h"
#include "app/tables/CampaignTables.h"
#include "app/tables/StageTables.h"
#include "app/kit/AudioManager.h"
#include "app/kit/GuiManager.h"
#include "app/models/PlayerOptData.h"
#include "app/kit/ColorLabel.h"
#include "app/campaign/CampaignMapData.h"
#include "app/campaign/MainWorldCampaignScene.h"
#include "app/kit/GlobalSystem.h"
#include "engine/Armature.h"
#include "app/base/SceneKit.h"
#include "app/kit/UiLayers.h"
#include "app/kit/LayoutLoader.h"
#include "app/base/ReplyScreen.h"
#include "engine/Director.h"
#include "engine/Engine.h"
#include "engine/LayerColor.h"
#include "engine/TouchDispatcher.h"
#include "engine/Sprite.h"
#include "platform/KeyValueStore.h"
#include "platform/Log.h"

namespace kh {

void UnlockSystem::startEliteBattle(int stage) {
    // Kept because SpecialSectionUnlockShow later derives the stage to unlock from it, as this id
    // plus 1.
    instance().specialStageId = stage;
    places::open(ports::StageFight{.kind = ports::StageFightKind::Elite, .stage = stage});
}

namespace {

const char* suffix(UnlockSystem::Flag f) {
    switch (f) {
        case UnlockSystem::Flag::CampaignLock: return "CampaignLock";
        case UnlockSystem::Flag::SpecialCampaignLock: return "SpecialCampaignLock";
        case UnlockSystem::Flag::CampaignTalk: return "CampaignTalk";
        case UnlockSystem::Flag::StageTalk: return "StageTalk";
    }
    return "";
}

std::string uid() { return IODefines::instance().uid; }

platform::KeyValueStore& store() { return platform::KeyValueStore::instance(); }

// Presence is what counts: any non-empty text reads as set, even "false".
bool isTrue(const std::string& v) { return !v.empty(); }

std::vector<std::string> splitBar(const std::string& s) {
    std::vector<std::string> out;
    std::size_t from = 0;
    // The bound includes size() so that the part after a trailing bar is still looked at; being
    // empty, it is dropped. "a||b|" gives "a" and "b", and an empty text gives no parts.
    while (from <= s.size()) {
        const std::size_t at = s.find('|', from);
        std::string part = s.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (!part.empty()) out.push_back(std::move(part));
        if (at == std::string::npos) break;
        from = at + 1;
    }
    return out;
}

std::vector<std::string> nonEmpty(const std::vector<std::string>& in) {
    std::vector<std::string> out;
    for (const auto& s : in)
        if (!s.empty()) out.push_back(s);
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Runs of a talk line: white outside marks, "#RRGGBB" text up to the next "#" in that colour.
std::vector<std::pair<std::string, engine::Color3B>> colourRuns(const std::string& line) {
    std::vector<std::pair<std::string, engine::Color3B>> runs;
    std::size_t i = 0;
    while (i < line.size()) {
        const std::size_t mark = line.find('#', i);
        if (mark == std::string::npos) {
            runs.emplace_back(line.substr(i), engine::Color3B{255, 255, 255});
            break;
        }
        if (mark > i) runs.emplace_back(line.substr(i, mark - i), engine::Color3B{255, 255, 255});
        // A colour mark needs six characters after the "#". The loop below stops at the first one
        // that is no hex digit, so the reads stay inside the line.
        bool hex = mark + 7 <= line.size();
        int rgb[6] = {};
        for (int k = 0; hex && k < 6; ++k) hex = (rgb[k] = hexDigit(line[mark + 1 + k])) >= 0;
        if (!hex) {
            // A "#" without a valid colour is drawn as it stands, and scanning resumes right
            // behind it: "#1 ship" gives a white "#" and a white "1 ship".
            runs.emplace_back("#", engine::Color3B{255, 255, 255});
            i = mark + 1;
            continue;
        }
        // The closing "#" is consumed, so "Go #FF0000now# sir" gives white "Go ", red "now" and
        // white " sir". It cannot open the next colour too: in "#FF0000a#00FF00b" the tail is
        // white text. Without a closing mark the colour runs to the end of the line.
        const std::size_t end = line.find('#', mark + 7);
        const engine::Color3B c{static_cast<std::uint8_t>(rgb[0] * 16 + rgb[1]), static_cast<std::uint8_t>(rgb[2] * 16 + rgb[3]),
                                static_cast<std::uint8_t>(rgb[4] * 16 + rgb[5])};
        runs.emplace_back(line.substr(mark + 7, end == std::string::npos ? std::string::npos : end - mark - 7), c);
        i = end == std::string::npos ? line.size() : end + 1;
    }
    return runs;
}

}  // namespace

// ---- storage flags ----

std::string UnlockSystem::key(Flag f, const std::vector<long long>& parts) {
    // For uid 77 and parts 1, 2, 3 the key is "77_1_2_3_CampaignLock". The separators keep parts
    // {1, 23} and {12, 3} apart. The uid is read on each call, so it must be set before flags are
    // read or written.
    std::string k = uid();
    for (long long p : parts) k += "_" + std::to_string(p);
    return k + "_" + suffix(f);
}

std::string UnlockSystem::oldKey(Flag f, const std::vector<long long>& parts) {
    // Gives "77123CampaignLock" for the same parts. Keep this form exactly, since isWritten finds
    // stored flags by it.
    std::string k = uid();
    for (long long p : parts) k += std::to_string(p);
    return k + suffix(f);
}

bool UnlockSystem::isWritten(Flag f, const std::vector<long long>& parts) {
    auto& kv = store();
    const std::string k = key(f, parts);
    if (isTrue(kv.getStringForKey(k))) return true;
    // A flag written by an earlier build under the joined key: taken over once.
    if (!isTrue(kv.getStringForKey(oldKey(f, parts)))) return false;
    // This makes a query write to the store. The old entry stays, but later calls are answered by
    // the first lookup.
    kv.setStringForKey(k, "true");
    return true;
}

void UnlockSystem::write(Flag f, const std::vector<long long>& parts) {
    auto& kv = store();
    // Makes repeated calls cheap for the LocalAdd methods, which pass whole lists: a flag already
    // set is not stored again.
    if (isTrue(kv.getStringForKey(key(f, parts)))) return;
    kv.setStringForKey(key(f, parts), "true");
}

std::vector<long long> UnlockSystem::stageParts(long long stageId) {
    const auto p = MainWorldSystem::splitStage(stageId);
    return {p.area, p.campaign, p.index};
}

bool UnlockSystem::campaignHasTalk(int campaign) {
    const auto row = CampaignDataLib::getDataById(campaign);
    // Pictures alone decide whether there is a talk, matching playTalk, which ends at once when
    // there are none.
    return row && !nonEmpty(row->unlockpicture).empty();
}

bool UnlockSystem::stageHasTalk(int stageId) {
    const auto row = StageDataLib::getDataById(stageId);
    return row && !nonEmpty(row->unlockpicture).empty();
}

void UnlockSystem::LocalAddCampaignLock(const std::vector<int>& stageIds) {
    for (int id : stageIds) write(Flag::CampaignLock, stageParts(id));
}

void UnlockSystem::LocalAddSpecialCampaignLock(const google::protobuf::RepeatedPtrField<msg::StageData>& records) {
    // Keyed by the bare stage id, not by stageParts; SpecialSectionUnlockShow asks with the same
    // single part, so the two must stay alike.
    for (const auto& r : records) write(Flag::SpecialCampaignLock, {r.stageid()});
}

void UnlockSystem::LocalAddCampaignTalk(const std::vector<int>& stageIds) {
    for (int id : stageIds) {
        // Several stages of one campaign lead to the same flag; the repeats end in write's early
        // return.
        const int c = MainWorldSystem::splitStage(id).campaign;
        if (campaignHasTalk(c)) write(Flag::CampaignTalk, {c});
    }
}

void UnlockSystem::LocalAddCampaignTalk_Current(int campaign) { write(Flag::CampaignTalk, {campaign}); }

void UnlockSystem::LocalAddStageTalk(const std::vector<MainStageOptData::Entry>& entries) {
    // Stages with at least one star count as having had their talk, so Stage_Talk_Check does not
    // offer it again for them.
    for (const auto& e : entries)
        if (e.serverData && e.serverData->star() >= 1 && stageHasTalk(e.baseData.id))
            write(Flag::StageTalk, {e.baseData.id});
}

void UnlockSystem::LocalAddStageTalk_Current(int stageId) { write(Flag::StageTalk, {stageId}); }

bool UnlockSystem::Campaign_Talk_Check(int campaign) const {
    // Asking does not mark the talk as shown. The answer stays true until
    // LocalAddCampaignTalk_Current, or another writer of this flag, has set it.
    return campaignHasTalk(campaign) && !isWritten(Flag::CampaignTalk, {campaign});
}

bool UnlockSystem::Stage_Talk_Check(int stageId) const {
    return stageHasTalk(stageId) && !isWritten(Flag::StageTalk, {stageId});
}

// ---- talks ----

UnlockSystem::Talk UnlockSystem::campaignTalk(int campaign) {
    const auto row = CampaignDataLib::getDataById(campaign);
    if (!row) return {};
    return {nonEmpty(row->unlockpicture), nonEmpty(row->unlocktalk)};
}

UnlockSystem::Talk UnlockSystem::stageTalk(int stageId) {
    const auto row = StageDataLib::getDataById(stageId);
    if (!row) return {};
    // A stage keeps its lines in one text parted by "|", while a campaign row already holds a
    // list; both end as the same Talk.
    return {nonEmpty(row->unlockpicture), splitBar(row->unlocktalk)};
}

void UnlockSystem::Campaign_talk(int campaign, std::function<void()> done) {
    engine::Node* parent = UiLayers::instance().layer(UiLayers::Scene);
    playTalk(campaignTalk(campaign), std::move(done), parent);
}

void UnlockSystem::Stage_talk(int stageId, std::function<void()> done) {
    engine::Node* parent = UiLayers::instance().layer(UiLayers::Win);
    playTalk(stageTalk(stageId), std::move(done), parent);
}

void UnlockSystem::playTalk(Talk talk, std::function<void()> done, engine::Node* parent) {
    // With nothing to show, done still runs, and at once, so a caller can put its next step there
    // without first checking for a talk.
    if (talk.pictures.empty() || !parent) {
        if (done) done();
        return;
    }
    if (overlay_) overlay_->removeFromParent();
    GuiManager::addResource({scenekit::uiPath() + "panel_tutorial"});
    talk_ = std::move(talk);
    done_ = std::move(done);
    line_ = 0;
    const auto visible = engine::Engine::currentOrNull() ? engine::Engine::current().director().getVisibleSize()
                                                         : engine::Size{1136, 640};
    auto layer = engine::LayerColor::create({0, 0, 0, 100}, visible);
    layer->setName("talk_overlay");
    // Shifts the cover by half its size so that it is centred on the parent's origin: 1136 by 640
    // goes to (-568, -320).
    layer->setPosition(-visible.width / 2, -visible.height / 2);
    overlay_ = layer;
    parent->addChild(overlay_, 1000);
    engine::TouchListener l;
    l.swallow = true;
    l.hitTest = false;
    l.onBegan = [this](const engine::Touch&) {
        // Each touch moves on one line, and showLine decides whether that line exists or the talk
        // is over. The listener captures this controller, which therefore has to outlive the
        // cover.
        ++line_;
        showLine();
        return true;
    };
    overlay_->addTouchListener(std::move(l));
    showLine();
}

void UnlockSystem::showLine() {
    if (!overlay_) return;
    // Pictures without lines: the dark cover alone, closed by the first touch.
    const bool coverOnly = talk_.lines.empty();
    if ((coverOnly && line_ > 0) || (!coverOnly && line_ >= static_cast<int>(talk_.lines.size()))) {
        // Both members are moved out before done runs, so done may start another talk without this
        // one clearing its cover or callback. The local pointer also keeps the node alive while
        // its listener is removed from within that listener's own callback.
        auto cover = std::move(overlay_);
        cover->setVisible(false);
        if (auto* e = engine::Engine::currentOrNull()) e->touch().removeAllFor(cover.get());
        cover->removeFromParent();
        auto done = std::move(done_);
        if (done) done();
        return;
    }
    if (coverOnly) return;
    // Each line gets a fresh box under the same name, so the previous one has to go first or the
    // texts would pile up.
    if (auto* old = overlay_->getChildByName("talk")) old->removeFromParent();
    auto holder = LayoutLoader::load(screen::layoutPath() + "panel_tutorial");
    engine::Node::Ptr box = holder;
    if (!box) box = engine::Node::create();
    box->setName("talk");
    const auto size = overlay_->getContentSize();
    box->setPosition(size.width / 2, size.height / 2 - 150);
    overlay_->addChild(box, 1);
    // Pictures pair with lines by index. When there are fewer pictures than lines, the rest fall
    // back to "1", the speaker on the left.
    const std::string code = line_ < static_cast<int>(talk_.pictures.size()) ? talk_.pictures[line_] : "1";
    const bool adviser = code == "1";
    // Only the last two digits choose the portrait: a head of 1203 gives "person-3.png".
    const int head = PlayerOptData::instance().getHead() % 100;
    auto portrait = scenekit::image(adviser ? "tutorial_3.png" : "person-" + std::to_string(head) + ".png");
    portrait->setName(adviser ? "portrait_left" : "portrait_right");
    portrait->setPosition(adviser ? -380 : 380, 60);
    box->addChild(portrait, 0);
    auto text = ColorLabel::create(450, 150, 20);
    for (const auto& [run, colour] : colourRuns(talk_.lines[line_])) text->addString(run, scenekit::uiFont(), colour);
    engine::Node* anchor = holder ? holder->getChild("text").get() : nullptr;
    // Without the layout or its "text" child the line hangs on the box itself, so the talk still
    // shows its words.
    if (!anchor) anchor = box.get();
    text->layer->setName("line");
    text->layer->setPosition(-225, 75);
    anchor->addChild(text->layer, 2);
}

// ---- unlock decisions ----

bool UnlockSystem::campaignOpen() { return CampaignMapData::instance().CampaignOpen; }

void UnlockSystem::setCampaignOpen(bool v) {
    CampaignMapData::instance().CampaignOpen = v;
}

bool UnlockSystem::tutorialKeepsPanel() const {
    const auto* t = TutorialManager::find();
    if (!t) return false;
    const long long step = t->step;
    // Steps 1 to 81 and step 85 hold the panel, as does any non-zero branch; step 82 with branch 0
    // does not. Without a tutorial manager nothing is held.
    return (step > 0 && step < 82) || step == 85 || t->branch_type != 0;
}

bool UnlockSystem::SectionUnlockShow() {
    // True means there is no unlock to show, false that a campaign has just been opened. Only the
    // stage whose index equals StageCount turns it false, and each later step can only turn it
    // back to true.
    bool result = true;
    setCampaignOpen(false);
    // A battle of no campaign stage (a scripted one) unlocks nothing.
    if (!StageId || *StageId <= 0) {
        BattleWin = false;
        return true;
    }
    const long long stage = StageId.value_or(0);
    const auto p = MainWorldSystem::splitStage(stage);
    if (StageCount == p.index) result = false;
    const bool next = nextStageFight || ports::Battle::get().isNextStage();
    // The request to go on to the next stage is used up here, so it affects one decision only.
    nextStageFight = false;
    if (next && NextStageID) {
        // Going straight to the next stage skips the show, so its lock flag and its campaign's
        // talk flag are written now and neither comes up later.
        write(Flag::CampaignLock, stageParts(*NextStageID));
        const int c = MainWorldSystem::splitStage(*NextStageID).campaign;
        if (campaignHasTalk(c)) write(Flag::CampaignTalk, {c});
        result = true;
    }
    if (!result && tutorialKeepsPanel()) result = true;
    if (!result && BattleWin) {
        // The first win of the last stage writes the flag and leaves false; a repeated win finds
        // it and gives true. When the tutorial held the panel above, this step is skipped and the
        // flag stays unwritten, so a later win can still show the unlock.
        if (isWritten(Flag::CampaignLock, stageParts(stage))) result = true;
        else write(Flag::CampaignLock, stageParts(stage));
    }
    // The win is consumed: asking again without a new one gives true.
    if (!BattleWin) result = true;
    else BattleWin = false;
    if (!result) {
        setCampaignOpen(true);
        MainWorldStageSelectNormalPanel::setstageindex();
    }
    return result;
}

bool UnlockSystem::SpecialSectionUnlockShow() {
    bool result = false;
    setCampaignOpen(false);
    // Special stages are taken to be numbered in sequence: after stage 12 the one to unlock is 13.
    // Without a row for that id there is nothing left to open.
    const int nextId = specialStageId.value_or(0) + 1;
    const auto nextRow = StageSpecialDataLib::getDataById(nextId);
    if (!nextRow) return true;
    if (ports::Battle::get().isNextStage()) {
        // The player is already on the way into the next stage, so it is marked as unlocked
        // without a show.
        write(Flag::SpecialCampaignLock, {nextId});
        result = true;
    }
    if (!result && tutorialKeepsPanel()) result = true;
    if (!result && BattleWin) {
        if (isWritten(Flag::SpecialCampaignLock, {nextId})) result = true;
        else write(Flag::SpecialCampaignLock, {nextId});
    }
    if (!BattleWin) result = true;
    else BattleWin = false;
    bool reached = false;
    // The next stage names a required stage in reqStage; unless that id is in the list, no unlock
    // is shown.
    for (int id : MainWorldSystem::instance().getAllLastList()) reached = reached || id == nextRow->reqStage;
    if (!reached) result = true;
    if (!result) setCampaignOpen(true);
    return result;
}

namespace {

// The live campaign map's drawn elements, or nullptr.
engine::Node* mapElements() {
    // The cast gives null when another scene is current, and the callers then leave the map alone.
    auto* map = dynamic_cast<MainWorldCampaignScene*>(SceneSystem::instance().currentScene.get());
    return map && map->elements ? map->elements.get() : nullptr;
}

}  // namespace

void UnlockSystem::setCampaignIcon(int campaign) {
    campaignIcon = campaign;
    // An unknown campaign changes only campaignIcon; the name and position of the previous one
    // stay in place.
    if (const auto row = CampaignDataLib::getDataById(campaignIcon)) {
        campaign_name = row->name;
        iconX = static_cast<float>(row->iconX);
        iconY = static_cast<float>(row->iconY);
    }
}

void UnlockSystem::addGrayPic() {
    auto* elements = mapElements();
    if (!elements) return;
    auto grey = scenekit::label(campaign_name, 24, {204, 204, 204}, {300, 35.7f}, engine::TextHAlign::Center, 3);
    // CampaignUnlockAnimation finds and removes the grey label by this name, so the two must
    // match.
    grey->setName("unlock_grey_name");
    // The table's y is negated for the node's position, and the label sits 70 above the icon: 200
    // and 300 give (200, -230).
    grey->setPosition(iconX, -iconY + 70);
    if (auto* name = elements->getChildByName("name_" + std::to_string(campaignIcon))) name->setVisible(false);
    elements->addChild(grey, 101);
    if (auto* icon = elements->getChildByName("icon_" + std::to_string(campaignIcon))) icon->setVisible(false);
}

void UnlockSystem::CampaignUnlockAnimation() {
    // The toast and the sound do not depend on the map, so they come even when another scene is
    // current and the rest is skipped.
    scenekit::toast(scenekit::text("panel_unlock_txt_1") + campaign_name);
    AudioManager::playSound(SOUND_GUAKAJIESUO);
    auto* elements = mapElements();
    if (!elements) return;
    if (auto* icon = elements->getChildByName("icon_" + std::to_string(campaignIcon))) icon->setVisible(true);
    if (auto* name = elements->getChildByName("name_" + std::to_string(campaignIcon))) name->setVisible(true);
    if (auto* grey = elements->getChildByName("unlock_grey_name")) grey->removeFromParent();
    // A cover that swallows every touch while the show plays.
    auto cover = engine::Node::create();
    cover->setName("unlock_cover");
    engine::TouchListener l;
    l.swallow = true;
    l.hitTest = false;
    l.onBegan = [](const engine::Touch&) { return true; };
    cover->addTouchListener(std::move(l));
    elements->addChild(cover, 1000);
    // The map may take the cover with it before the animation ends. A weak pointer lets
    // removeCover find that out and do nothing.
    std::weak_ptr<engine::Node> weakCover = cover;
    auto removeCover = [weakCover] {
        if (auto c = weakCover.lock()) c->removeFromParent();
    };
    const std::string top = scenekit::worldPath() + "guankakaiqishangceng";
    auto upper = GlobalSystem::addAnimationByBone(top + scenekit::resFormat(), top + ".plist", top + ".xml",
                                                  "guankakaiqishangceng", false, removeCover);
    if (upper) {
        upper->setPosition(iconX, -iconY);
        elements->addChild(upper, 200);
        upper->getAnimation().play("normal", 1);
    } else {
        // Without the upper animation nothing else would call removeCover, and the cover would go
        // on swallowing the map's touches.
        removeCover();
    }
    const std::string low = scenekit::worldPath() + "guankakaiqi";
    engine::Node* holder = elements->getChildByTag(105);
    // The lower animation prefers the child with tag 105 as its parent; without one it goes
    // straight onto the elements, at a low order there, while the upper one sits at 200.
    if (!holder) holder = elements;
    if (auto a = GlobalSystem::addAnimationByBone(low + scenekit::resFormat(), low + ".plist", low + ".xml",
                                                  "guankakaiqi", false)) {
        a->setPosition(iconX, -iconY);
        holder->addChild(a, 1);
        a->getAnimation().play("normal", 1);
    }
}

}  // namespace kh
