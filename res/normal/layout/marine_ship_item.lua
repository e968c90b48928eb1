-- marine_ship_item: one fleet position of the fleet screen: position, ship, level, the ship's area that opens the ship's own screen, and the button that chooses its ship.
-- Cell 150 x 230; its change button is narrow, so that an arrow beside it stays off the next cell's.
-- names: bg btn_ship txt_pos txt_name txt_level txt_quality txt_support btn_change btn_change_txt flag
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/panel_marine_ship_bg_1.png", x = -70, y = 0, scale9 = 1, width = 140, height = 220 },
    { name = "btn_ship", type = "btn", img_normal = "ui_common/marine_cell_ship.png", img_down = "ui_common/marine_cell_ship.png", x = 0, y = 25 },
    { name = "txt_pos", type = "label", text = "1", size = 18, align = "left", color = 0xE6B422FF, x = -65, y = 93, width = 40, height = 26 },
    { name = "txt_support", type = "label", text = "Support", size = 16, align = "right", color = 0xE6B422FF, x = -25, y = 93, width = 64, height = 26 },
    { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = 45, width = 140, height = 30 },
    { name = "txt_quality", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 15, width = 140, height = 30 },
    { name = "txt_level", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -15, width = 140, height = 30 },
    { name = "btn_change", type = "btn", img_normal = "ui_common/marine_cell_btn_change.png", img_down = "ui_common/marine_cell_btn_change_press.png", x = 0, y = -80 },
    { name = "btn_change_txt", type = "label", text = "Change", size = 16, align = "center", color = 0xFFFFFFFF, x = -50, y = -80, width = 100, height = 28 },
    { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 55, y = 95 },
  },
}
return layout
