/*
 * Turns a captain's model entry or table row into display text and card images. Each lookup has a
 * fallback, so a captain without a table row still gets its id as name and 0 as quality. The
 * captain screens fetch their entry through owned(), and namedCard() draws the whole card from it.
 */
#include "app/fleet/screens/CaptainTexts.h"

#include "app/fleet/JianZhangSystem.h"
#include "app/tables/CaptainTables.h"
#include "app/base/ReplyScreen.h"
#include "engine/Sprite.h"

namespace kh::captaintext {

namespace {

// A missing sprite is skipped. Without an image the sprite is hidden, so that a frame set earlier
// does not stay on the card.
void art(LayoutNode* root, const std::string& name, const std::optional<std::string>& image) {
    auto s = root ? root->getChildAs<engine::Sprite>(name) : nullptr;
    if (!s) return;
    s->setVisible(image.has_value());
    if (image) s->setSpriteFrame(*image);
}

}  // namespace

const JianZhangOptData::Entry* owned(int captainId) {
    return JianZhangOptData::instance().getDataById(captainId);
}

std::string name(const JianZhangOptData::Entry& e) {
    return e.baseData && !e.baseData->name.empty() ? e.baseData->name : std::to_string(e.serverData.id());
}

std::string tableName(int captainId) {
    auto row = CaptainDataLib::getDataBtId(captainId);
    return row && !row->name.empty() ? row->name : std::to_string(captainId);
}

int tableQuality(int captainId) {
    auto row = CaptainDataLib::getDataBtId(captainId);
    return row ? row->quality : 0;
}

std::string rank(int promotelevel) {
    // The rank title may be absent, in which case the promotion suffix stands alone.
    return JianZhangSystem::getJunxian(promotelevel).value_or("") + JianZhangSystem::getPromoteLevel(promotelevel);
}

void bigCard(LayoutNode* root, const JianZhangOptData::Entry& e) {
    // Quality and country both fall back to 0 without a table row.
    const int quality = e.baseData ? e.baseData->quality : 0;
    art(root, "img_bg", JianZhangSystem::GetQualityBG_Big(quality));
    art(root, "img_frame", JianZhangSystem::GetQualityBG_Big_Frame(quality));
    art(root, "img_country", JianZhangSystem::GetCountryBG_Big(e.baseData ? e.baseData->country : 0));
}

void namedCard(LayoutNode* root, const JianZhangOptData::Entry& e) {
    bigCard(root, e);
    screen::label(root, "txt_name", name(e));
    screen::label(root, "txt_rank", rank(e.serverData.promotelevel()));
}

}  // namespace kh::captaintext
