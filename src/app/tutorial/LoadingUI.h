#pragma once
// The loading screen over the login picture (layout "panel_loading"): a
// progress bar with its caption, paced by the loading controller's clock,
// not by work done. The bar fills in the update phase, fills again in the
// load phase, and one refresh after it is full in the load phase the login
// scene opens. The main tick does not run before the login: the controller's
// one-second clock drives the refresh.

#include <string>

#include "app/base/ModeScreen.h"

namespace kh {

class LoadingUI : public ModeScreen<LoadingUI> {
public:
    static constexpr const char* kLayout = "panel_loading";
    static constexpr int LOADING_LOAD = 1;
    static constexpr int LOADING_UPDATE = 2;

    LoadingUI();
    std::string className() const override { return "LoadingUI"; }
    // The main tick's refresh: the controller's clock drives this screen.
    void update() override {}
    // Stops the controller's clock as well.
    void clear() override;

    // The controller's refresh, after it has raised its value.
    static void updateLoading();
    // The current phase (LOADING_LOAD or LOADING_UPDATE).
    static int getLoadingFlag();
    // The share of the bar shown for a value (above 100: full).
    static float barShare(double value);
};

}  // namespace kh
