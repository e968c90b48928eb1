#pragma once
// The star-up of one aircraft: the aircraft now and at its next star, the
// star-up material (item 1633) held and needed and the gold it takes;
// stepping walks the hangar. An aircraft at its top star, or without the
// gold or material, is refused here with its text. The star-up reply
// refreshes the screen and plays its effect.

#include <string>

#include "app/base/ReplyScreen.h"

namespace kh {

class PlaneStarupPanel : public ReplyScreen<PlaneStarupPanel> {
public:
    static constexpr const char* kLayout = "plane_starup_panel";

    // Opens on the aircraft of that instance id (the hangar's first when unknown).
    static std::shared_ptr<PlaneStarupPanel> open(const std::string& instanceId);
    static void refreshPlane(bool keep);
    static void showParticle();

    // The refusal text of a star-up of that aircraft type, or "" when it may go.
    static std::string refusal(int planeTableId);
    // Sends the star-up of the shown aircraft, or shows why not.
    void starup();
    // Steps to the previous (-1) or next (+1) aircraft of the hangar.
    void step(int by);

    const std::string& shown() const { return id_; }
    void closePanel() override;
    std::string panelName() const override { return "PlaneStarupPanel"; }

private:
    void draw();
    std::string id_;
};

}  // namespace kh
