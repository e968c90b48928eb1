/*
 * Assembles small display nodes from captain table rows and fixed lists of glyph names. Both
 * public skill-name builders go through glyphRow, which loads the localised glyph sheet, lays out
 * the glyphs of the matching key and may add an arrow. The forced-skill lookups search the same
 * forced table that the forced name is drawn from, so an entry added there serves both. Callers
 * receive detached nodes and attach them themselves.
 */
#include "app/battle/CaptainSkillSystem.h"

#include "app/shell/core/Config.h"
#include "app/models/tables/ModelTables.h"
#include "app/tables/TableEngine.h"
#include "app/kit/FileManager.h"
#include "app/kit/ResourcePath.h"
#include "app/base/SceneKit.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "platform/Log.h"

namespace kh {

namespace {

std::string localePath() { return scenekit::localePath(); }

// Registers nothing when no engine is running or the plist cannot be resolved; glyphRow carries on
// in either case.
void loadGlyphSheet() {
    if (auto* e = engine::Engine::currentOrNull()) {
        const std::string base = localePath() + "skill_name";
        const auto plist = resolveResource(base + ".plist");
        if (plist) e->frames().addSpriteFramesWithFile(*plist, resourcePathOrName(base + scenekit::resFormat()));
    }
}

std::optional<CaptainRow> captainRow(int id) { return tables().CaptainDataLib_getDataBtId(id); }

}  // namespace

// Keys are buff types, and each list gives image names without extension in drawing order from
// left to right. The table is built on first use and lives until the program ends, so the returned
// reference stays valid.
const std::vector<CaptainSkillSystem::SkillNameRow>& CaptainSkillSystem::SkillNameTab() {
    static const std::vector<SkillNameRow> rows = {
        {2, {"cshuo", "cspao", "csgong", "csji"}},
        {4, {"csbao", "cspo", "csgong", "csji"}},
        {6, {"cshuo", "cspao", "csfang", "csyu"}},
        {8, {"csbao", "cspo", "csfang", "csyu"}},
        {13, {"csming", "cszhong"}},
        {15, {"csshan", "csbi"}},
        {17, {"csbao2", "csji"}},
        {19, {"csjian", "csren"}},
        {22, {"csji3", "csneng", "csshi", "csfang2", "csgai", "cslv"}},
        {42, {"cszui", "cszhong2", "csjian2", "csshang"}},
    };
    return rows;
}

const std::vector<CaptainSkillSystem::SkillNameRow>& CaptainSkillSystem::ForcedSkillNameTab() {
    static const std::vector<SkillNameRow> rows = {{10032, {"cstu", "csxi"}}};
    return rows;
}

// Children are added from back to front: background, portrait, frame. A captain id without a table
// row still gives the background and frame, just with no portrait between them.
std::shared_ptr<engine::Node> CaptainSkillSystem::getCaptain(int captainId) {
    auto node = engine::Node::create();
    node->setName("captain_" + std::to_string(captainId));
    const std::string ui = scenekit::uiCommonPath();
    node->addChild(scenekit::image(ui + "captain_bg_6.png"));
    if (const auto row = captainRow(captainId)) {
        const std::string folder = Config::instance().RES_CAPTAIN_PATH;
        node->addChild(FileManager::loadImg(folder + row->pictureSmall).first);
    }
    node->addChild(scenekit::image(ui + "captain_frame_6.png"));
    return node;
}

std::optional<CaptainSkillSystem::SkillNameRow> CaptainSkillSystem::getForcedSkillNameBySkillId(int skillId) {
    for (const auto& r : ForcedSkillNameTab())
        if (r.key == skillId) return r;
    return std::nullopt;
}

// Goes from captain to table row to captainSkill, and gives nothing if either the row or a forced
// name for that skill is missing.
std::optional<CaptainSkillSystem::SkillNameRow> CaptainSkillSystem::getForcedSkillNameByCaptainId(int captainId) {
    const auto row = captainRow(captainId);
    if (!row) return std::nullopt;
    return getForcedSkillNameBySkillId(row->captainSkill);
}

// An unknown key adds no glyphs, leaving an empty node or one with the arrow alone, but never
// null.
std::shared_ptr<engine::Node> CaptainSkillSystem::glyphRow(const std::vector<SkillNameRow>& table,
                                                           const std::string& key, std::optional<int> arrow) {
    loadGlyphSheet();
    const long long wanted = library::toint(key);
    auto node = engine::Node::create();
    int i = 0;
    for (const auto& r : table) {
        if (r.key != wanted) continue;
        for (const auto& g : r.skillname) {
            auto glyph = FileManager::loadImg(g + ".png").first;
            const float w = glyph->getContentSize().width;
            // Each offset uses the image's own width, so the spacing is even only if all images
            // are equally wide. With width 40, key 13 puts its two glyphs at 60 and 100 and the
            // arrow at 140.
            glyph->setPosition(1.5f * w + static_cast<float>(i) * w, 0);
            node->addChild(glyph);
            ++i;
        }
    }
    if (arrow) {
        // Only the value 1 gives the up arrow; every other value gives the down arrow.
        auto a = FileManager::loadImg(*arrow == 1 ? "cs_arrow_up.png" : "cs_arrow_down.png").first;
        const float w = a->getContentSize().width;
        a->setPosition(1.5f * w + static_cast<float>(i) * w, 0);
        node->addChild(a);
    }
    return node;
}

std::shared_ptr<engine::Node> CaptainSkillSystem::getSkillNameByCaptainSkillId(const std::string& captainSkillId) {
    return glyphRow(ForcedSkillNameTab(), captainSkillId, std::nullopt);
}

std::shared_ptr<engine::Node> CaptainSkillSystem::getSkillNameByBuffType(const std::string& buffType, int showType) {
    return glyphRow(SkillNameTab(), buffType, showType);
}

}  // namespace kh
