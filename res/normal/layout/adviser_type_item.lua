-- adviser_type_item: one advice type in the adviser's column of types.
-- Tab, 262 x 104. Atlases: panel_day_mission, ui_common. Unselected, the tab shows no art of its own.
-- names: img_active type_txt_name img img_res flag
local layout = {
  children = {
    { name = "img_active", type = "sprite", img = "panel_day_mission/panel_day_mission_cj_btn_ac.png", x = 0, y = 0, width = 262, height = 104 },
    { name = "type_txt_name", type = "label", text = "\232\136\176\233\152\159\231\138\182\230\128\129", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 0, width = 150, height = 40 },
    { name = "img", type = "node", x = -80, y = 1 },
    { name = "img_res", type = "node", x = -80, y = 0 },
    { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 115, y = 40 },
  },
}
return layout
