#pragma once
// The grade dialog of the blueprints: the six grades, D to SS, each in its
// colour with what it means.

#include "app/base/ReplyScreen.h"

namespace kh {

class QualityPanel : public ReplyScreen<QualityPanel> {
public:
    static constexpr const char* kLayout = "paper_quality_panel";
    static constexpr int kGrades = 6;
    static std::shared_ptr<QualityPanel> open();
    std::string panelName() const override { return "QualityPanel"; }
};

}  // namespace kh
