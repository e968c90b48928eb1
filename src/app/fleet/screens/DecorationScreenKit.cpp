/*
 * Holds the lookups, texts and sending step that the medal screens have in common. Exploration
 * types are described by one fixed table, and generate() passes a type to the controller that owns
 * it. Texts prefer a specific name and fall back to a generic one with the number in it.
 */
#include "app/fleet/screens/DecorationScreenKit.h"

#include "app/fleet/DecorationFiftyResultSystem.h"
#include "app/fleet/DecorationGenerateSystem.h"
#include "app/fleet/DecorationQuickSystem.h"
#include "app/fleet/DecorationSeniorSystem.h"
#include "app/base/replies/ReplyConventions.h"
#include "app/tables/MedalSeikoTables.h"
#include "app/base/ReplyScreen.h"

namespace kh::medalui {

std::optional<ExploreKind> exploreKind(int type) {
    // Each entry is type, count and cost, the cost covering the whole draw: type 2 takes 20000 for
    // 10 medals, the same 2000 apiece as type 7.
    static constexpr ExploreKind kKinds[] = {{1, 1, 2000},   {2, 10, 20000}, {3, 1, 100},  {4, 10, 1000},
                                             {5, 50, 100000}, {6, 50, 5000},  {7, 1, 2000}};
    for (const auto& k : kKinds)
        if (k.type == type) return k;
    // Callers must handle an unknown type; openResult(), for one, then opens nothing.
    return std::nullopt;
}

std::string kindName(int soulid) {
    auto row = MedalDecDataLib::getDataById(soulid);
    if (row && !row->name.empty()) return row->name;
    return reply::text("panel_dec_kind", {static_cast<long long>(soulid)});
}

std::string levelText(const DecorationDataSystem::Record& r) {
    return "Lv." + std::to_string(r.lvl) + "/" + std::to_string(DecorationDataSystem::getDecMaxLVL(r.soulid));
}

std::string propertyText(const DecorationDataSystem::Record& r) {
    const std::string key = "panel_dec_prop_" + std::to_string(r.buff);
    std::string name = reply::text(key);
    // Getting the key itself back is taken to mean that this property has no text of its own.
    if (name == key) name = reply::text("panel_dec_prop", {static_cast<long long>(r.buff)});
    return name + " +" + DecorationDataSystem::getPropValue(r);
}

bool generateSucceeded(const msg::DseSoul& pkg) {
    if (pkg.res() == 0) return true;
    // The toast is shown here, so callers need only stop on false.
    reply::toastCode("panel_dec_generate_res_", pkg.res());
    return false;
}

void wireConfirmation(LayoutNode* root, std::function<void()> cancel, const std::string& titleKey,
                      const std::string& okKey) {
    screen::onTap(root, "btn_cancel", std::move(cancel));
    screen::label(root, "txt_title", reply::text(titleKey));
    screen::label(root, "btn_ok_txt", reply::text(okKey));
    screen::label(root, "btn_cancel_txt", reply::text("panel_dec_btn_cancel"));
}

void generate(int type) {
    // An exploration asked for again shows its result, whatever became of
    // the answers out when the player left the fifty result (they may never
    // come, the connection lost while they were out).
    DecorationFiftyResultSystem::instance().leftSinceAsked = false;
    // Quick and senior types go to their own controllers; whatever neither owns, type 1 included,
    // falls through to the general one.
    if (DecorationQuickSystem::ownsType(type)) return DecorationQuickSystem::generateQuick(type);
    if (DecorationSeniorSystem::ownsType(type)) return DecorationSeniorSystem::generateSenior(type);
    DecorationGenerateSystem::generate(type);
}

}  // namespace kh::medalui
