#include "app/fleet/screens/JianZhangHundredResultPanel.h"

#include <algorithm>
#include <map>

#include "app/base/replies/ReplyConventions.h"
#include "app/fleet/screens/CaptainTexts.h"
#include "app/fleet/screens/JianZhangOpenPanels.h"

namespace kh {

std::vector<JianZhangHundredResultPanel::Kind> JianZhangHundredResultPanel::kinds(const msg::DseRecruitCaptain& pkg) {
    std::map<int, Kind> byId;
    for (int i = 0; i < pkg.captainid_size(); ++i) {
        auto& k = byId[pkg.captainid(i)];
        k.captain = pkg.captainid(i);
        ++k.count;
        // A missing flag reads as not owned: the captain is new.
        if (i >= pkg.ishave_size() || !pkg.ishave(i)) ++k.newCount;
    }
    std::vector<Kind> out;
    for (auto& [id, k] : byId) out.push_back(k);
    std::stable_sort(out.begin(), out.end(), [](const Kind& a, const Kind& b) {
        const int qa = captaintext::tableQuality(a.captain), qb = captaintext::tableQuality(b.captain);
        if (qa != qb) return qa > qb;
        return a.count > b.count;
    });
    return out;
}

std::shared_ptr<JianZhangHundredResultPanel> JianZhangHundredResultPanel::open(const msg::DseRecruitCaptain& pkg) {
    close();  // a second open builds afresh on the new reply
    auto p = build(kLayout);
    if (!p) return nullptr;
    p->kinds_ = kinds(pkg);
    p->newTotal_ = p->ownedTotal_ = 0;
    for (const auto& k : p->kinds_) {
        p->newTotal_ += k.newCount;
        p->ownedTotal_ += k.count - k.newCount;
    }
    screen::onTap(p->layout.get(), "btn_ok", [] {
        close();
        returnToCaptainShop();
    });
    p->draw();
    return p;
}

// A kind's line says what its draws gave, as the ten cards do one by one:
// the captain that joined ("New"), and for those drawn while held the
// pieces they turned into, or that they were kept as held.
std::string JianZhangHundredResultPanel::lineOf(const Kind& k) {
    std::string outcome;
    if (k.newCount > 0) outcome = reply::text("panel_jianzhang_open_new");
    if (const int owned = k.count - k.newCount; owned > 0) {
        const std::string pieces = RecruitResult::turnedInto(k.captain, owned);
        const std::string held = pieces.empty()
                                     ? reply::text("panel_jianzhang_hundred_kept", {static_cast<long long>(owned)})
                                     : reply::text("panel_jianzhang_hundred_owned", {static_cast<long long>(owned), pieces});
        outcome += (outcome.empty() ? "" : "; ") + held;
    }
    return reply::text("panel_jianzhang_hundred_line",
                       {captaintext::tableName(k.captain), static_cast<long long>(k.count), outcome});
}

void JianZhangHundredResultPanel::draw() {
    screen::label(layout.get(), "txt_total",
                  reply::text("panel_jianzhang_hundred_total",
                              {static_cast<long long>(newTotal_), static_cast<long long>(ownedTotal_)}));
    for (int i = 1; i <= kLines; ++i) {
        const std::size_t at = static_cast<std::size_t>(i - 1);
        std::string line;
        if (at < kinds_.size()) line = lineOf(kinds_[at]);
        screen::label(layout.get(), "line_" + std::to_string(i), line);
    }
    const long long more = kinds_.size() > static_cast<std::size_t>(kLines) ? static_cast<long long>(kinds_.size()) - kLines : 0;
    screen::label(layout.get(), "txt_more", more > 0 ? reply::text("panel_jianzhang_hundred_more", {more}) : std::string());
}

}  // namespace kh
