-- marine_panel: the fleet screen (MarinePanel): the ships in fleet positions 1-14 (support positions 11-14), line-up, all-upgrade, one-tap equipping of parts and of precision pieces.
-- Cells are marine_ship_item rows under "positions", seven to a row; "middle" holds them; its own box is
-- a cell's in the flagship's column, so that what points at the fleet's ships points at the flagship. Above them the chosen
-- ship's part slot ("up") and normal skill slot ("bottom"), which open its part or skill on the ship's own screen.
-- names: background top_bar bottom_bar txt_title btn_close middle positions up up/weapon up/weapon/bg txt_fleet_weapon bottom bottom/normal_skill bottom/normal_skill/bg txt_fleet_skill txt_count txt_power btn_formation btn_upgrade_all btn_quick_equip flag_formation btn_parts btn_upgrade_parts btn_upgrade_captains btn_upgrade_seiko btn_auto_seiko
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "top_bar", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "bottom_bar", type = "sprite", img = "ui_common/common_bg_bottom_bar.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Fleet", size = 28, align = "center", color = 0xE6B422FF, x = -150, y = 292, width = 300, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "middle", type = "node", x = -553, y = -99, width = 126, height = 198, children = {
      { name = "positions", type = "node", x = 63, y = 39 },
    } },
    { name = "up", type = "node", x = -60, y = 228, children = {
      { name = "weapon", type = "node", x = 0, y = 0, children = {
        { name = "bg", type = "btn", img_normal = "panel_marine/marine_fleet_weapon_slot.png", img_down = "panel_marine/marine_fleet_weapon_slot_press.png", x = 0, y = 0 },
      } },
    } },
    { name = "txt_fleet_weapon", type = "label", text = "Parts", size = 18, align = "right", color = 0xFFFFFFFF, x = -240, y = 228, width = 140, height = 26 },
    { name = "bottom", type = "node", x = 60, y = 228, children = {
      { name = "normal_skill", type = "node", x = 0, y = 0, children = {
        { name = "bg", type = "btn", img_normal = "panel_marine/marine_fleet_skill_slot.png", img_down = "panel_marine/marine_fleet_skill_slot_press.png", x = 0, y = 0 },
      } },
    } },
    { name = "txt_fleet_skill", type = "label", text = "Skills", size = 18, align = "left", color = 0xFFFFFFFF, x = 100, y = 228, width = 140, height = 26 },
    { name = "txt_count", type = "label", text = "0/14", size = 20, align = "left", color = 0xFFFFFFFF, x = -540, y = -292, width = 236, height = 30 },
    { name = "txt_power", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -300, y = -292, width = 190, height = 30 },
    { name = "btn_auto_seiko", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -30, y = -292 },
    { name = "btn_auto_seiko_txt", type = "label", text = "Fit precision", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -292, width = 140, height = 30 },
    { name = "btn_formation", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 150, y = -292 },
    { name = "btn_formation_txt", type = "label", text = "Line-up", size = 20, align = "center", color = 0xFFFFFFFF, x = 80, y = -292, width = 140, height = 30 },
    { name = "flag_formation", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 225, y = -272 },
    { name = "btn_upgrade_all", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 310, y = -292 },
    { name = "btn_upgrade_all_txt", type = "label", text = "Upgrade all", size = 20, align = "center", color = 0xFFFFFFFF, x = 240, y = -292, width = 140, height = 30 },
    { name = "btn_quick_equip", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 470, y = -292 },
    { name = "btn_quick_equip_txt", type = "label", text = "Quick equip", size = 20, align = "center", color = 0xFFFFFFFF, x = 400, y = -292, width = 140, height = 30 },
    { name = "btn_parts", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -470, y = 285 },
    { name = "btn_parts_txt", type = "label", text = "Parts", size = 20, align = "center", color = 0xFFFFFFFF, x = -540, y = 285, width = 140, height = 30 },
    { name = "btn_upgrade_parts", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = -310, y = 285 },
    { name = "btn_upgrade_parts_txt", type = "label", text = "Upgrade parts", size = 20, align = "center", color = 0xFFFFFFFF, x = -380, y = 285, width = 140, height = 30 },
    { name = "btn_upgrade_captains", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 235, y = 285 },
    { name = "btn_upgrade_captains_txt", type = "label", text = "Upgrade captains", size = 20, align = "center", color = 0xFFFFFFFF, x = 165, y = 285, width = 140, height = 30 },
    { name = "btn_upgrade_seiko", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 400, y = 285 },
    { name = "btn_upgrade_seiko_txt", type = "label", text = "Upgrade precision", size = 20, align = "center", color = 0xFFFFFFFF, x = 330, y = 285, width = 140, height = 30 },
  },
}
return layout
