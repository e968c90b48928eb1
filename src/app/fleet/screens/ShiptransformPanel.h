#pragma once
// The result of the remould of one ship into its next form: the dock sends it, the reply hands the code here and
// the text of the code is shown ("panel_ship_remould_res_" + code; 0 is success). The dock
// redraws from the ship pushes that follow a success.

namespace kh {

class ShiptransformPanel {
public:
    static void Wind_Words(int res);
};

}  // namespace kh
