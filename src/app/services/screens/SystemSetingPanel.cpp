/*
 * Builds the settings screen and ties its buttons to the audio switches. The panel keeps no copy
 * of a switch: a tap negates what AudioManager reports, the setter stores the new value and acts
 * on the running sound, and draw() then reads the value back for the label.
 */
#include "app/services/screens/SystemSetingPanel.h"

#include "app/kit/AudioManager.h"
#include "app/services/screens/SetAlarmPanel.h"
#include "engine/AudioEngine.h"
#include "engine/Engine.h"

namespace kh {

std::shared_ptr<SystemSetingPanel> SystemSetingPanel::new_() {
    auto p = build(kLayout);
    if (!p) return nullptr;
    // The handlers hold the panel weakly so that they don't keep it alive. If it is gone, the
    // switch still flips and only the redraw is skipped.
    std::weak_ptr<SystemSetingPanel> weak = p;
    screen::onTap(p->layout.get(), "btn_music", [weak] {
        setbgVolume(!getbgVolume());
        if (auto self = weak.lock()) self->draw();
    });
    screen::onTap(p->layout.get(), "btn_effect", [weak] {
        setEffectVolume(!getEffectVolume());
        if (auto self = weak.lock()) self->draw();
    });
    // The notifications have their own screen.
    screen::onTap(p->layout.get(), "btn_alarm", [] { SetAlarmPanel::open(); });
    p->draw();
    return p;
}

bool SystemSetingPanel::getbgVolume() { return AudioManager::musicOn(); }

bool SystemSetingPanel::getEffectVolume() { return AudioManager::effectsOn(); }

// The switch is stored first, so the choice holds even when no engine is running and there is
// nothing to stop.
void SystemSetingPanel::setbgVolume(bool on) {
    AudioManager::setMusicOn(on);
    if (on) {
        AudioManager::playBaseMusic();
    } else if (auto* e = engine::Engine::currentOrNull()) {
        e->audio().stopMusic();
    }
}

void SystemSetingPanel::setEffectVolume(bool on) {
    AudioManager::setEffectsOn(on);
    // Only switching off touches the engine, cutting effects already sounding; switching on starts
    // nothing here.
    if (!on)
        if (auto* e = engine::Engine::currentOrNull()) e->audio().stopAllEffects();
}

void SystemSetingPanel::draw() {
    auto* root = layout.get();
    screen::label(root, "txt_title", screen::text("panel_system_setting_title"));
    screen::label(root, "txt_music", screen::text("panel_system_setting_music"));
    screen::label(root, "txt_effect", screen::text("panel_system_setting_effect"));
    screen::label(root, "btn_music_txt", screen::text(getbgVolume() ? "panel_set_alarm_on" : "panel_set_alarm_off"));
    screen::label(root, "txt_alarm", screen::text("panel_set_alarm_title"));
    screen::label(root, "btn_alarm_txt", screen::text("panel_system_setting_open"));
    screen::label(root, "btn_effect_txt", screen::text(getEffectVolume() ? "panel_set_alarm_on" : "panel_set_alarm_off"));
}

}  // namespace kh
