#pragma once
// The captain gained by an advanced-training promotion. The promotion reply
// opens it.

#include "app/fleet/screens/CaptainScreen.h"

namespace kh {

class ShenZaoJianZhangGetPanel : public CaptainGotScreen<ShenZaoJianZhangGetPanel> {
public:
    std::string panelName() const override { return "ShenZaoJianZhangGetPanel"; }
};

}  // namespace kh
