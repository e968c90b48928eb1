/*
 * Runs the captain screen's opening and its requests, and turns table rows into the texts and
 * image names of captains. An opening arms `Open`, sends five requests and starts a watch;
 * OpenPanel() then consumes the flag and shows the screen, while a watch that runs out clears it.
 * Each request method raises the loading frame before it sends, and some also store the requested
 * id in a member. The artwork lookups return nothing for an index outside their table, apart from
 * the name frame, which falls back to its first image.
 */
#include "app/fleet/JianZhangSystem.h"

#include "app/base/BuffSystem.h"
#include "app/base/QualitySystem.h"
#include "app/fleet/PartsSystem.h"
#include "app/fleet/screens/JianzhangPanel.h"
#include "app/shell/core/LoadingFrame.h"
#include "app/requests/SocketSender.h"
#include "app/tables/CaptainTables.h"
#include "app/tables/ShipTables.h"
#include "app/tables/TableText.h"
#include "app/models/JianZhangOptData.h"
#include "app/shell/utils/Config_LocaleText.h"

namespace kh {

namespace {

// The loading frame every captain request waits under (callback kind 3, no image).
void waitNoImage() {
    auto& f = LoadingFrame::instance();
    f.LoadingFrame_SetCallback_falg(3);
    f.LoadingFrame_NoImg_Show();
}

std::string lang(const std::string& key) {
    return Config_LocaleText::instance().lang(key);
}

// Entry `quality` (1-based) of a column of image names; nothing when absent or empty.
template <std::size_t N>
std::optional<std::string> pick(const std::array<const char*, N>& column, int index) {
    if (index < 1 || index > static_cast<int>(N) || column[static_cast<std::size_t>(index - 1)] == nullptr)
        return std::nullopt;
    return std::string(column[static_cast<std::size_t>(index - 1)]);
}

// In these tables the index is the quality minus one, and nullptr keeps the length at seven where
// a quality has no image, so 7 yields nothing here but jianzhang_frame_7.png in kFrame.
constexpr std::array<const char*, 7> kBG = {"jianzhang_bai.png", "jianzhang_lv.png",  "jianzhang_lan.png",
                                            "jianzhang_zi.png",  "jianzhang_cheng.png", "jianzhang_hong.png",
                                            nullptr};
constexpr std::array<const char*, 7> kBGBig = {"jianzhang_bai_da.png", "jianzhang_lv_da.png",    "jianzhang_lan_da.png",
                                               "jianzhang_zi_da.png",  "jianzhang_cheng_da.png", "jianzhang_hong_da.png",
                                               nullptr};
constexpr std::array<const char*, 7> kFrame = {"jianzhang_bai_frame.png",   "jianzhang_lv_frame.png",
                                               "jianzhang_lan_frame.png",   "jianzhang_zi_frame.png",
                                               "jianzhang_cheng_frame.png", "jianzhang_hong_frame.png",
                                               "jianzhang_frame_7.png"};
constexpr std::array<const char*, 7> kBigFrame = {"jianzhang_bai_da_frame.png",   "jianzhang_lv_da_frame.png",
                                                  "jianzhang_lan_da_frame.png",   "jianzhang_zi_da_frame.png",
                                                  "jianzhang_cheng_da_frame.png", "jianzhang_hong_da_frame.png",
                                                  nullptr};
constexpr std::array<const char*, 7> kPiece = {"jianzhang_piece_b.png",  "jianzhang_piece_lv.png",
                                               "jianzhang_piece_lan.png", "jianzhang_piece_zi.png",
                                               "jianzhang_piece_c.png",  nullptr,
                                               nullptr};
constexpr std::array<const char*, 7> kPieceBg = {"jz_piece_1.png", "jz_piece_2.png", "jz_piece_3.png", "jz_piece_4.png",
                                                 "jz_piece_5.png", nullptr,          nullptr};
constexpr std::array<const char*, 8> kCountry = {"meiguo", "deguo", "yingguo", "riben",
                                                 "faguo",  "yidali", "sulian", "china"};
// The order in which the speciality text names the ship types (CV, BB, SS, CB, CVL, CA, CL, DD).
constexpr int kEquipTextOrder[8] = {3, 1, 8, 2, 4, 5, 6, 7};

// The raw values are hundredths of a percent: 250 becomes 2.5 before it is written out.
std::string percentText(double hundredths) { return library::numberText(hundredths / 100.0); }

// The skill type and the raise of an advanced buff; nothing without its row.
std::optional<std::pair<int, double>> advancedBuff(int id) {
    auto row = AdvancedBuffLib::getDataById(id);
    // A row with fewer than two values counts as missing, which keeps both reads below in range;
    // text that is not a number turns into 0.
    if (!row || row->buffValue1.size() < 2) return std::nullopt;
    return std::make_pair(std::atoi(row->buffValue1[0].c_str()), std::atof(row->buffValue1[1].c_str()));
}

std::string buffName(int id) {
    return BuffSystem::instance().getBuffNameById(id).name;
}

}  // namespace

// ---- opening ----

void JianZhangSystem::sendBurst() {
    // The flag is armed before the requests go out, so a reply finds it set however soon it comes.
    Open = true;
    SocketSender::with([](SocketSender& s) {
        s.getShipList();
        s.getSoliderList();
        s.DceCaptainList();
        s.DceCaptainPieceList();
        s.DceCaptainData();
    });
    // Giving up only disarms `Open`: a screen that OpenPanelSocket() has already shown is not
    // closed, and a late reply no longer opens one through OpenPanel().
    burst_.start([this] { Open = false; });
}

void JianZhangSystem::OpenPanelSocket() {
    Open = true;
    // Shows the screen at once, before the requests are sent; OpenPanelfirstSendSocket() leaves
    // that to OpenPanel().
    JianzhangPanel::open();
    sendBurst();
}

void JianZhangSystem::OpenPanelfirstSendSocket() { sendBurst(); }

void JianZhangSystem::OpenPanel() {
    // The watch ends even when nothing is armed. `Open` is cleared before the screen is opened, so
    // one arming leads to one opening and later calls return at the check. The refresh follows
    // because the screen may already be up from OpenPanelSocket().
    burst_.stop();
    if (!Open) return;
    Open = false;
    JianzhangPanel::open();
    JianzhangPanel::refresh();
}

// ---- exchange counts ----

void JianZhangSystem::setExchangeData(const google::protobuf::RepeatedPtrField<msg::ExchangeCaptainCountData>& list) {
    ExchangeData.clear();
    for (const auto& r : list) ExchangeData.push_back({r.id(), r.count()});
}

std::optional<JianZhangSystem::ExchangeRecord> JianZhangSystem::getExchangeDataById(int id) const {
    std::optional<ExchangeRecord> found;
    // The scan does not stop at a match, so the last of several records with one id is returned;
    // no match gives an empty optional.
    for (const auto& r : ExchangeData)
        if (r.id == id) found = r;
    return found;
}

void JianZhangSystem::updateExchangeData(const msg::DseExchangeCaptain& pkg) {
    // A known id has its count overwritten, not added to: a stored 2 with a reply of 3 becomes 3.
    // An id not seen before is appended.
    for (auto& r : ExchangeData)
        if (r.id == pkg.id()) {
            r.count = pkg.count();
            return;
        }
    ExchangeData.push_back({pkg.id(), pkg.count()});
}

void JianZhangSystem::exchangeishavefunc(int captainId) {
    // Records whether the captain is held at this moment; the flag does not follow later changes
    // to the model, so the time of the call matters.
    ExchangeIsHave = JianZhangOptData::instance().getDataById(captainId) != nullptr;
}

// ---- requests ----

void JianZhangSystem::DceUpgradeCaptain(int id, bool all) {
    waitNoImage();
    // The lambda captures by reference, so it has to run before this method returns; the same
    // holds for the other requests below.
    SocketSender::with([&](SocketSender& s) { s.DceUpgradeCaptain(id, all); });
}

void JianZhangSystem::DceComposeCaptain(int id, bool all) {
    waitNoImage();
    SocketSender::with([&](SocketSender& s) { s.DceComposeCaptain(id, all); });
}

void JianZhangSystem::DceFireCaptain(const std::vector<int>& captainIds, int type) {
    waitNoImage();
    std::vector<NumText> ids(captainIds.begin(), captainIds.end());
    SocketSender::with([&](SocketSender& s) { s.DceFireCaptain(ids, type); });
}

void JianZhangSystem::DcePromoteCaptain(int id) {
    waitNoImage();
    SocketSender::with([&](SocketSender& s) { s.DcePromoteCaptain(id); });
}

void JianZhangSystem::DceExchangeCaptain(int id) {
    waitNoImage();
    // Stored before sending, so the id is in place when the answer is handled; the next exchange
    // overwrites it. DceRecruitCaptain() and DceBuyRecruitItem() keep theirs the same way.
    ExchangeID = id;
    SocketSender::with([&](SocketSender& s) { s.DceExchangeCaptain(id); });
}

void JianZhangSystem::DceRecruitCaptain(int id, int mode) {
    waitNoImage();
    ZhaoMuType = id;
    SocketSender::with([&](SocketSender& s) { s.DceRecruitCaptain(id, mode); });
}

void JianZhangSystem::DceBuyRecruitItem(int id, int mode) {
    waitNoImage();
    buyType = id;
    SocketSender::with([&](SocketSender& s) { s.DceBuyRecruitItem(id, mode); });
}

void JianZhangSystem::DceEquipCaptain(int captainId, int pos) {
    waitNoImage();
    SocketSender::with([&](SocketSender& s) { s.DceEquipCaptain(captainId, pos); });
}

// ---- military rank ----

std::optional<std::string> JianZhangSystem::getJunxian(int rank) {
    if (rank < 1) return std::nullopt;
    // Ranks above 7 share the name of rank 7, and getPromoteLevel() supplies the difference: rank
    // 9 reads as name 7 with "+2".
    return lang("panel_jianzhang_junxian_" + std::to_string(rank > 7 ? 7 : rank));
}

std::string JianZhangSystem::getPromoteLevel(int rank) {
    return rank >= 8 && rank <= 10 ? "+" + std::to_string(rank - 7) : std::string();
}

std::optional<JianZhangSystem::Color> JianZhangSystem::getJunxianCor(int rank) const {
    if (rank < 1) return std::nullopt;
    if (rank >= 7) return Color{255, 0, 0};
    // Ranks 4 and 5 share quality 4, so rank 6 takes quality 5. The two returns above limit the
    // index to 0 to 5.
    static constexpr int kQuality[6] = {1, 2, 3, 4, 4, 5};
    const int q = kQuality[rank - 1];
    return QualitySystem::rgbOrWhite(q);
}

// ---- artwork ----

std::optional<std::string> JianZhangSystem::GetQualityBG(int q) { return pick(kBG, q); }
std::optional<std::string> JianZhangSystem::GetQualityBG_Big(int q) { return pick(kBGBig, q); }
std::optional<std::string> JianZhangSystem::GetQualityBG_Frame(int q) { return pick(kFrame, q); }
std::optional<std::string> JianZhangSystem::GetQualityBG_Big_Frame(int q) { return pick(kBigFrame, q); }
std::optional<std::string> JianZhangSystem::GetQualityPiece(int q) { return pick(kPiece, q); }

std::string JianZhangSystem::GetQualityBG_name_frame(int q) {
    return "name_bg_" + std::to_string(q >= 1 && q <= 6 ? q : 1) + ".png";
}

std::optional<std::string> JianZhangSystem::GetCountryName(int c) {
    if (c < 1 || c > 8) return std::nullopt;
    return lang("panel_jianzhang_detail_guojia_" + std::to_string(c));
}

std::optional<std::string> JianZhangSystem::GetCountryBG(int c) {
    if (c < 1 || c > 8) return std::nullopt;
    return std::string("jianzhang_") + kCountry[c - 1] + ".png";
}

std::optional<std::string> JianZhangSystem::GetCountryBG_Big(int c) {
    if (c < 1 || c > 8) return std::nullopt;
    return std::string("jianzhang_") + kCountry[c - 1] + "_da.png";
}

// ---- speciality, buffs, skills ----

bool JianZhangSystem::IsCanEquip(int shipType, int goodat) {
    // The check keeps the index inside the eight bits. With goodat 5, types 1 and 3 pass, since
    // their bits are 1 and 4.
    if (shipType < 1 || shipType > 8) return false;
    return (goodat & kShipTypeBits[shipType - 1]) != 0;
}

std::pair<int, std::optional<std::string>> JianZhangSystem::getEquipList(int goodat) const {
    int count = 0;
    // The count covers the bits 1 to 128 only, and the text follows kEquipTextOrder, not bit
    // order: goodat 5 gives a count of 2 and names type 3 before type 1.
    for (int bit = 128; bit >= 1; bit /= 2) count += (goodat & bit) != 0 ? 1 : 0;
    std::optional<std::string> text;
    for (int type : kEquipTextOrder) {
        if (!IsCanEquip(type, goodat)) continue;
        const std::string name = PartsSystem::getShipType(type).value_or(std::string());
        text = text ? *text + "\xE3\x80\x81" + name : name;
    }
    return {count, text};
}

double JianZhangSystem::getBuffValue(int buffType, double value) {
    // These four types are kept in tenths, the others in hundredths: 250 becomes 25 for type 13
    // and 2.5 for type 14.
    const bool tenths = buffType == 13 || buffType == 15 || buffType == 17 || buffType == 19;
    return value / (tenths ? 10.0 : 100.0);
}

std::string JianZhangSystem::getBuffById_1(int captainId) const {
    auto row = CaptainDataLib::getDataBtId(captainId);
    if (!row) return {};
    std::string out;
    // The country decides only whether the leading text is there; the buff name and its value
    // follow in both cases.
    if (row->country >= 1 && row->country <= 8)
        out = lang("panel_jianzhang_shuxing1_comment_1") +
              lang("panel_jianzhang_shuxing1_guojia_" + std::to_string(row->country)) +
              lang("panel_jianzhang_shuxing1_comment_2");
    return out + buffName(row->activeType1) + "+" + percentText(row->activeValue1) + "%";
}

std::string JianZhangSystem::getBuffById_2(int captainId) const {
    auto row = CaptainDataLib::getDataBtId(captainId);
    if (!row) return {};
    std::string out;
    if (row->country >= 1 && row->country <= 8)
        out = lang("panel_jianzhang_shuxing1_comment_3") + getEquipList(row->goodat).second.value_or("") +
              lang("panel_jianzhang_shuxing1_comment_4");
    return out + buffName(row->activeType2) + "+" + percentText(row->activeValue2) + "%";
}

std::string JianZhangSystem::getAdd4Add5(int advancedBuffId) {
    auto buff = advancedBuff(advancedBuffId);
    if (!buff) return {};
    // Without a skill row the name and description stay empty, but the raise is still shown.
    auto skill = SkillDataLib::getSkillDataByType(buff->first);
    return (skill ? skill->name : std::string()) + "+" + percentText(buff->second) + "%" +
           (skill ? skill->desc2 : std::string());
}

std::string JianZhangSystem::getAdd4Add5ForShort(int advancedBuffId, int promotion) {
    auto buff = advancedBuff(advancedBuffId);
    if (!buff) return {};
    auto skill = SkillDataLib::getSkillDataByType(buff->first);
    std::string out = skill ? skill->name : std::string();
    if (promotion == 5) out += lang("panel_jianzhang_detail_comment_23");
    if (promotion == 6) out += lang("panel_jianzhang_detail_comment_24");
    return out + "+" + percentText(buff->second) + "%" + lang("panel_jianzhang_detail_comment_22");
}

std::string JianZhangSystem::getAdd4Add5ForSkillPanel(int advancedBuffId) {
    auto buff = advancedBuff(advancedBuffId);
    if (!buff) return {};
    return "+" + percentText(buff->second) + "%";
}

std::pair<bool, int> JianZhangSystem::ISactive(int skillId, int captainId) {
    std::pair<bool, int> noted{false, 0};
    auto skill = SkillDataLib::get(skillId);
    if (!skill) return noted;
    const auto* captain = JianZhangOptData::instance().getDataById(captainId);
    auto row = CaptainDataLib::getDataBtId(captainId);
    if (!captain || !row) return noted;
    const int p = captain->serverData.promotelevel();
    // A captain at promote level p has the first p - 1 entries active, so level 1 has none; the
    // size test stops at the end of a short row. There is no early exit, so the last match wins:
    // at level 4, with entries 1 and 3 of the wanted type, the result is {true, 3}.
    for (int i = 1; i <= p - 1 && i <= static_cast<int>(row->promoteType2.size()); ++i) {
        auto buff = advancedBuff(row->promoteType2[static_cast<std::size_t>(i - 1)]);
        if (buff && buff->first == skill->idType) noted = {true, i};
    }
    return noted;
}

}  // namespace kh
