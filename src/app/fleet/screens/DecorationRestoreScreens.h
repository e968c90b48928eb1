#pragma once
// The restore screen (DecorationHuanyuanPanel: the unlocked medals with
// experience, three a page, decoration_huanyuan_item rows, each with its
// restore and, when free, its decomposition), the restore confirmation
// (DecorationHYPanel) and the quality promotion of one medal
// (DecorationUpQualityPanel) and of its promotion level
// (DecorationTransformPanel, on the same layout). Every medal list redraws
// them.

#include <string>
#include <vector>

#include "app/fleet/screens/FleetScreen.h"
#include "app/fleet/screens/AlloyScreenKit.h"
#include "app/fleet/screens/DecorationChoices.h"
#include "login.pb.h"

namespace kh {

class DecorationHuanyuanPanel : public FleetScreen<DecorationHuanyuanPanel> {
public:
    static constexpr const char* kLayout = "decoration_huanyuan_panel";
    static constexpr const char* kRow = "decoration_huanyuan_item";
    static constexpr int kRows = 3;

    static std::shared_ptr<DecorationHuanyuanPanel> open();
    // The restore's result: on success what came back ("panel_dec_restore_done"
    // with the experience and exploit), else "panel_dec_restore_wind_" + result.
    static void Wind_Words(const msg::DseSoulRestore& pkg);
    const std::vector<std::string>& offered() const { return offered_; }
    // Row `row` (1-3) of the page: its restore or its decomposition.
    void restore(int row);
    void resolve(int row);
    void fill() override;
    std::string panelName() const override { return "DecorationHuanyuanPanel"; }

private:
    std::string at(int row) const;
    std::vector<std::string> offered_;
    alloyui::Pages pages_{kRows};
};

class DecorationHYPanel : public ReplyScreen<DecorationHYPanel> {
public:
    static constexpr const char* kLayout = "decoration_hy_panel";
    static std::shared_ptr<DecorationHYPanel> open(const std::string& sid);
    static void Close() { close(); }
    void confirm();
    const std::string& sid() const { return sid_; }
    std::string panelName() const override { return "DecorationHYPanel"; }

private:
    std::string sid_;
};

class DecorationUpQualityPanel : public FleetScreen<DecorationUpQualityPanel> {
public:
    static constexpr const char* kLayout = "decoration_up_quality_panel";
    // The upgrade kind sent with a promotion.
    static constexpr int kPromote = 1;
    static constexpr int kOpPromote = 2;

    static std::shared_ptr<DecorationUpQualityPanel> open(const DecorationDataSystem::Record& record);
    // The promotion's result: "panel_dec_quality_wind_" + res.
    static void Wind_Words_Revolve(int res);
    void promote();
    const DecorationDataSystem::Record& record() const { return record_; }
    void fill() override;
    std::string panelName() const override { return "DecorationUpQualityPanel"; }

private:
    DecorationDataSystem::Record record_;
};

class DecorationTransformPanel : public FleetScreen<DecorationTransformPanel> {
public:
    static constexpr const char* kLayout = "decoration_up_quality_panel";

    static std::shared_ptr<DecorationTransformPanel> open(const DecorationDataSystem::Record& record);
    // The promotion's result: "panel_dec_promote_wind_" + result; a success
    // shows the new promotion level until the next medal list.
    static void Wind_Words(const msg::DseMedalPromote& pkg);
    void promote();
    const DecorationDataSystem::Record& record() const { return record_; }
    void fill() override;
    std::string panelName() const override { return "DecorationTransformPanel"; }

private:
    DecorationDataSystem::Record record_;
};

}  // namespace kh
