-- marine_ship_panel: one ship of the fleet (MarineShipPanel), opened from its fleet cell: the ship in the middle,
-- its weapon slot above and its normal skill below, its upgrade, refit, training and change buttons, and the way back.
-- names: background txt_title back back_txt middle middle/frame middle/txt_name middle/txt_quality middle/txt_level middle/txt_power up up/weapon up/weapon/bg txt_weapon bottom bottom/normal_skill bottom/normal_skill/bg txt_skill txt_upgrade btn_red2 btn_red2_txt btn_red btn_red_txt btn_red1 btn_red1_txt btn_blue2 btn_blue2_txt btn_blue btn_blue_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Ship", size = 28, align = "center", color = 0xE6B422FF, x = -150, y = 292, width = 300, height = 40 },
    { name = "back", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -470, y = 285 },
    { name = "back_txt", type = "label", text = "Back", size = 20, align = "center", color = 0xFFFFFFFF, x = -540, y = 285, width = 140, height = 30 },
    { name = "middle", type = "node", x = -60, y = 20, children = {
      { name = "frame", type = "sprite", img = "panel_marine/marine_ship_middle_frame.png", x = -210, y = 0, scale9 = 1, width = 420, height = 280 },
      { name = "txt_name", type = "label", text = "", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 90, width = 400, height = 36 },
      { name = "txt_quality", type = "label", text = "", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 40, width = 400, height = 36 },
      { name = "txt_level", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -200, y = -10, width = 400, height = 30 },
      { name = "txt_power", type = "label", text = "", size = 22, align = "center", color = 0xE6B422FF, x = -200, y = -55, width = 400, height = 30 },
    } },
    { name = "up", type = "node", x = -400, y = 120, children = {
      { name = "weapon", type = "node", x = 0, y = 0, children = {
        { name = "bg", type = "btn", img_normal = "panel_marine/marine_ship_weapon_slot.png", img_down = "panel_marine/marine_ship_weapon_slot_press.png", x = 0, y = 0 },
      } },
    } },
    { name = "txt_weapon", type = "label", text = "Parts", size = 18, align = "center", color = 0xFFFFFFFF, x = -470, y = 58, width = 140, height = 26 },
    { name = "bottom", type = "node", x = -400, y = -110, children = {
      { name = "normal_skill", type = "node", x = 0, y = 0, children = {
        { name = "bg", type = "btn", img_normal = "panel_marine/marine_ship_skill_slot.png", img_down = "panel_marine/marine_ship_skill_slot_press.png", x = 0, y = 0 },
      } },
    } },
    { name = "txt_skill", type = "label", text = "Skills", size = 18, align = "center", color = 0xFFFFFFFF, x = -470, y = -172, width = 140, height = 26 },
    { name = "txt_upgrade", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -320, y = -170, width = 540, height = 30 },
    { name = "btn_red2", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 400, y = 160 },
    { name = "btn_red2_txt", type = "label", text = "Upgrade", size = 20, align = "center", color = 0xFFFFFFFF, x = 330, y = 160, width = 140, height = 30 },
    { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 400, y = 80 },
    { name = "btn_red_txt", type = "label", text = "Level up", size = 20, align = "center", color = 0xFFFFFFFF, x = 330, y = 80, width = 140, height = 30 },
    { name = "btn_red1", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 400, y = 0 },
    { name = "btn_red1_txt", type = "label", text = "Refit", size = 20, align = "center", color = 0xFFFFFFFF, x = 330, y = 0, width = 140, height = 30 },
    { name = "btn_blue2", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 400, y = -80 },
    { name = "btn_blue2_txt", type = "label", text = "Training", size = 20, align = "center", color = 0xFFFFFFFF, x = 330, y = -80, width = 140, height = 30 },
    { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 400, y = -160 },
    { name = "btn_blue_txt", type = "label", text = "Change", size = 20, align = "center", color = 0xFFFFFFFF, x = 330, y = -160, width = 140, height = 30 },
  },
}
return layout
