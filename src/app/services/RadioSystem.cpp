#include "app/services/RadioSystem.h"

#include <algorithm>
#include <cstdlib>
#include <random>

#include "app/base/BroadcastSlots.h"
#include "app/base/ModeScreen.h"
#include "app/base/ReplyScreen.h"
#include "app/base/SceneKit.h"
#include "app/base/SceneObject.h"
#include "app/base/SceneSystem.h"
#include "app/tables/ItemTables.h"
#include "app/tables/TextTables.h"
#include "app/models/ChatOptData.h"
#include "app/models/ServerClock.h"
#include "app/kit/GlobalSystem.h"
#include "app/kit/LayoutLoader.h"
#include "app/kit/UiLayers.h"
#include "app/ports/services/BroadcastStarted.h"
#include "app/ports/services/WarBroadcast.h"
#include "app/shell/managers/EventManager.h"
#include "engine/Animation.h"
#include "engine/CompositeActions.h"
#include "engine/InstantActions.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"

namespace kh {

void RadioSystem::addRadio(const msg::DseBroadcast& pkg) {
    RadioRecord r;
    r.content = pkg.content();
    r.type = pkg.type();
    r.id = pkg.id();
    r.param.assign(pkg.param().begin(), pkg.param().end());
    r.time = serverNow();
    addRadio(r);
}

namespace {

// The war screen shown, if any: each takes only its own war's broadcasts.
enum class RadioWar { None, Camp, GlobalCamp, Guild };

RadioWar radioOpenWar() {
    const auto* scenes = SceneSystem::find();
    if (!scenes) return RadioWar::None;
    if (scenes->shows(SceneClass::CampBattleUI)) return RadioWar::Camp;
    if (scenes->shows(SceneClass::GlobalCampBattleUI)) return RadioWar::GlobalCamp;
    if (scenes->shows(SceneClass::GuildBattleUI)) return RadioWar::Guild;
    return RadioWar::None;
}

bool radioIn(std::initializer_list<int> ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The broadcasts a war screen accepts (the camp wars share theirs).
bool radioWarAccepts(RadioWar war, int id) {
    if (war == RadioWar::Guild) return id >= 48 && id <= 52;
    return radioIn({11, 12, 13, 14, 15, 17, 18, 19, 20}, id);
}

// Those of them that cross the war screen's marquee and enter its chat; a port's fall (15)
// only when the port is the thirty-first.
bool radioWarEchoes(RadioWar war, const RadioRecord& r) {
    if (war == RadioWar::Guild) return radioIn({48, 49, 50}, r.id);
    if (r.id == 15) return broadcast::number(broadcast::param(r.param, 3)) == 31;
    return radioIn({13, 14, 18, 19, 20}, r.id);
}

// Those it keeps in its report list.
bool radioWarReports(RadioWar war, int id) {
    if (war == RadioWar::Guild) return id >= 48 && id <= 52;
    return radioIn({11, 12, 13, 14, 15, 20}, id);
}

// Hands a war's broadcast to that war's report list, as the line it reads.
void radioReport(RadioWar war, const RadioRecord& record, const RadioEntry& entry) {
    std::string line;
    for (const auto& run : RadioSystem::runs(entry)) line += run.text;
    using War = ports::WarBroadcast::War;
    const War to = war == RadioWar::Camp ? War::Camp : war == RadioWar::GlobalCamp ? War::GlobalCamp : War::Guild;
    dispatchGameEvent(ports::WarBroadcast{to, record.id, record.param, line});
}

int radioBannerOf(int id) {
    switch (id) {
        case 47: return 0;
        case 57: return 1;
        case 75: return 2;
        default: return -1;
    }
}

}  // namespace

std::optional<std::string> RadioSystem::boxColor(int quality) { return broadcast::boxColor(quality); }

std::map<int, std::string> RadioSystem::getParam(const std::vector<std::string>& p, int id,
                                                 std::map<int, std::string>& color) {
    return broadcast::slotTexts(p, id, color);
}

std::optional<RadioEntry> RadioSystem::makeEntry(const RadioRecord& r) {
    RadioEntry e;
    e.id = r.id;
    e.serverType = r.type;
    e.time = r.time != 0 ? r.time : serverNow();
    e.param = r.param;
    if (r.type == 1) {
        e.type = 1;
        e.color[0] = "ff0000";
        e.priority = 100;
        e.content = {r.content};
        return e;
    }
    if (r.type == 2) {
        const auto row = BroadCastDataLib::getDataContentById(r.id);
        const auto* pieces = BroadCastDataLib::getContent(r.id);
        if (!row || !pieces) return std::nullopt;
        e.type = 2;
        e.priority = row->priority;
        e.content = *pieces;
        for (std::size_t k = 0; k < row->color.size(); ++k) e.color[static_cast<int>(k) + 1] = row->color[k];
        if (r.id == 6 && broadcast::number(broadcast::param(r.param, 5)) == 1) e.color[2] = e.color[3] = "f42b0a";
        e.pkgParam = getParam(r.param, r.id, e.color);
        return e;
    }
    if (r.type == 3) {
        const auto& rows = SystemCastDataLib::getDataContent();
        const int n = static_cast<int>(rows.size());
        if (n == 0) return std::nullopt;
        auto pick = draw ? draw : [](int rows) {
            static std::mt19937 gen{std::random_device{}()};
            return std::uniform_int_distribution<int>(1, rows)(gen);
        };
        const auto start = serverOpenedAt();
        const long long days = start ? (serverNow() - *start) / 86400 : 0;
        SystemCastDataLib::Ptr row;
        // A young server draws from every tip; an older one only from the
        // tips for every server (a table without any gives no tip).
        for (int tries = 0; tries < 10 * n && !row; ++tries) {
            auto candidate = SystemCastDataLib::getDataContentById(pick(n));
            if (candidate && (days <= 3 || candidate->isSys == 0)) row = candidate;
        }
        const auto* pieces = row ? SystemCastDataLib::getContent(row->id) : nullptr;
        if (!row || !pieces) return std::nullopt;
        e.id = r.id != 0 ? std::optional<int>(r.id) : std::nullopt;
        e.type = 2;
        e.priority = 1;
        e.content = *pieces;
        for (std::size_t k = 0; k < row->color.size(); ++k) e.color[static_cast<int>(k) + 1] = row->color[k];
        e.pkgParam[1] = row->param;
        return e;
    }
    return std::nullopt;
}

void RadioSystem::addRadio(const RadioRecord& record, bool IsChatLog) {
    // A war screen drops every broadcast that is not of its war, whatever its type.
    const RadioWar war = radioOpenWar();
    if (war != RadioWar::None && !radioWarAccepts(war, record.id)) return;
    auto entry = makeEntry(record);
    if (!entry) return;
    RadioRecord echo = record;
    if (echo.time == 0) echo.time = entry->time;
    auto* chat = ChatOptData::find();
    if (record.type == 1) {
        if (!IsChatLog) queue(*entry);
        if (chat) chat->addWorldChat(echo);
        return;
    }
    if (record.type == 3) {
        if (!IsChatLog) queue(*entry);
        return;
    }
    if (const int b = radioBannerOf(record.id); b >= 0 && !IsChatLog) {
        // A full banner queue takes no more until its banners have run.
        if (auto& q = banners[static_cast<std::size_t>(b)]; q.size() < kMaxQueued) q.push_back(*entry);
        showBanner(b);
    }
    if (war != RadioWar::None) {
        // On a war screen the war's reports go to its report list, which the war
        // keeps; its own news crosses its marquee and enters its chat.
        if (radioWarReports(war, record.id)) radioReport(war, record, *entry);
        if (!radioWarEchoes(war, record)) return;
        if (!IsChatLog) queue(*entry);
        if (!chat) return;
        if (war == RadioWar::GlobalCamp) chat->addGlobalCampChat(echo);
        else if (war == RadioWar::Camp) chat->addCampChat(echo);
        else chat->addGuildChat(echo);
        return;
    }
    // No war screen is open: war broadcasts cross the marquee without an
    // echo; the guild announcements go to the guild chat, the rest to the world chat.
    if (!IsChatLog) queue(*entry);
    if (broadcast::isWarId(record.id) || !chat) return;
    if (record.id == 88 || record.id == 89 || record.id == 90 || record.id == 105) {
        chat->addGuildChat(echo);
    } else {
        chat->addWorldChat(echo);
    }
}

void RadioSystem::queue(RadioEntry entry) {
    entry.rank = ++nextRank_;
    // The list stays ordered by priority, then arrival: the newest entry goes
    // behind every entry of its priority or a smaller one.
    const auto at = std::upper_bound(RadioList.begin(), RadioList.end(), entry.priority,
                                     [](int priority, const RadioEntry& e) { return priority < e.priority; });
    if (RadioList.size() >= kMaxQueued) {
        // Full: the entry that would cross last goes (never the one on screen).
        auto last = RadioList.end() - 1;
        if (shownRank_ && last->rank == *shownRank_ && last != RadioList.begin()) --last;
        if (at > last) {
            showRadio();
            return;
        }
        RadioList.erase(last);
    }
    const auto pos = std::upper_bound(RadioList.begin(), RadioList.end(), entry.priority,
                                      [](int priority, const RadioEntry& e) { return priority < e.priority; });
    RadioList.insert(pos, std::move(entry));
    showRadio();
}

void RadioSystem::showRadio() {
    if (isRunRadio) return;
    auto* scenes = SceneSystem::find();
    if (!scenes || !scenes->currentUI) {
        clearList();
        return;
    }
    const bool home = scenes->shows(SceneClass::BaseUI);
    if (!RadioList.empty()) {
        isRunRadio = true;
        const RadioEntry& e = RadioList.front();
        shownRank_ = e.rank;
        // A screen without a marquee holds the queue until the next scene switch.
        if (!home && !modescreen::currentMarquee()) return;
        ports::BroadcastStarted pass;
        auto& m = pass.message;
        m.id = e.id.value_or(0);
        m.type = e.type;
        m.content = e.content;
        m.color = e.color;
        m.pkgParam = e.pkgParam;
        m.param = e.param;
        // Its end drops it from the queue and starts the next one; without a
        // marquee the run stops and what waits is dropped.
        pass.crossed = [] {
            auto* r = RadioSystem::find();
            if (r == nullptr) return;
            r->deleteRadio();
            r->setRunFlag(false);
            r->showRadio();
        };
        pass.noMarquee = [] {
            auto* r = RadioSystem::find();
            if (r == nullptr) return;
            r->setRunFlag(false);
            r->clearList();
        };
        dispatchGameEvent(pass);
        return;
    }
    if (home) {
        RadioRecord tip;
        tip.type = 3;
        if (makeEntry(tip)) addRadio(tip);
    }
}

void RadioSystem::deleteRadio() {
    if (!shownRank_) return;
    const long long rank = *shownRank_;
    std::erase_if(RadioList, [rank](const RadioEntry& e) { return e.rank == rank; });
    shownRank_.reset();
}

void RadioSystem::clearList() {
    RadioList.clear();
    isRunRadio = false;
    shownRank_.reset();
}

std::vector<RadioRun> RadioSystem::runs(const RadioEntry& e, bool banner) {
    if (e.type != 2) {
        const auto c = e.color.find(0);
        return {{e.content.empty() ? std::string() : e.content.front(),
                 c == e.color.end() ? 0xFF0000 : GlobalSystem::getRGBBy16(c->second)}};
    }
    return broadcast::pieceRuns(e.id.value_or(0), e.content, e.color, e.pkgParam, e.param, banner);
}

void RadioSystem::showBanner(int which) {
    const auto i = static_cast<std::size_t>(which);
    if (bannerRunning[i] || banners[i].empty()) return;
    auto* layers = UiLayers::find();
    engine::Node* alert = layers ? layers->layer(UiLayers::Alert) : nullptr;
    // Without the layer nothing can run: the queue waits for the next start.
    if (!alert) return;
    bannerRunning[i] = true;
    using namespace engine;
    // The banner's layout: its background, the stars' place and the strip the
    // line crosses; without it the line crosses a bare node of the strip's size.
    auto layout = LayoutLoader::load(screen::layoutPath() + "guard_biwu_radio");
    Node::Ptr banner = layout ? Node::Ptr(layout) : Node::create();
    banner->setName("radio_banner");
    banner->setPosition(0, 80);
    if (Node* stars = layout ? layout->getChild("tx_img").get() : nullptr) {
        const std::string atlas = scenekit::uiPath() + "panel_guard_biwu/guard_biwu_star_tx";
        int tag = 111;
        for (const float y : {-35.0f, 40.0f}) {
            auto anim = GlobalSystem::addAnimationByPics(atlas + ".plist", atlas + scenekit::resFormat(), 0,
                                                         "guard_biwu_star_", 1, 20, 1.0f);
            if (!anim) break;
            anim->sprite->setPositionY(y);
            anim->sprite->setTag(tag++);
            anim->sprite->runAction(RepeatForever::create(Animate::create(anim->animation)));
            stars->addChild(anim->sprite);
        }
    }
    Node* strip = layout ? layout->getChild("huadong").get() : nullptr;
    if (!strip) strip = banner.get();
    strip->setPositionY(0);
    auto line = Node::create();
    line->setName("radio_line");
    float x = 0;
    for (const auto& run : runs(banners[i].front(), true)) {
        auto l = scenekit::label(run.text, 48,
                                 {static_cast<std::uint8_t>(run.rgb >> 16 & 0xFF),
                                  static_cast<std::uint8_t>(run.rgb >> 8 & 0xFF), static_cast<std::uint8_t>(run.rgb & 0xFF)});
        l->setAnchorPoint({0, 0.5f});
        l->setPosition(x, 0);
        x += l->getContentSize().width;
        line->addChild(l);
    }
    const float w = strip != banner.get() && strip->getContentSize().width > 0 ? strip->getContentSize().width : 765;
    line->setPosition(w / 2, 30);
    strip->addChild(line);
    alert->addChild(banner);
    std::weak_ptr<Node> weak = banner;
    line->runAction(Sequence::create({MoveTo::create(static_cast<float>(kPassSeconds), Vec2{-(w + x), 30}),
                                      CallFunc::create([weak, which] {
                                          if (auto b = weak.lock()) b->removeFromParent();
                                          auto& r = RadioSystem::instance();
                                          r.deleteBanner(which);
                                          r.bannerRunning[static_cast<std::size_t>(which)] = false;
                                          r.showBanner(which);
                                      })}));
}

void RadioSystem::deleteBanner(int which) {
    auto& q = banners[static_cast<std::size_t>(which)];
    if (!q.empty()) q.erase(q.begin());
}

}  // namespace kh
