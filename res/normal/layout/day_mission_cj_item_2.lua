-- day_mission_cj_item_2: one achievement group tab of the task centre.
-- Tab, 262 x 104. Atlases: panel_day_mission, ui_common.
-- names: bg_img bg_img_ac txt_name img flag
local layout = {
  children = {
    { name = "bg_img", type = "sprite", img = "panel_day_mission/panel_day_mission_cj_btn.png", x = 0, y = 0, width = 262, height = 104 },
    { name = "bg_img_ac", type = "sprite", img = "panel_day_mission/panel_day_mission_cj_btn_ac.png", x = 0, y = 0, width = 262, height = 104 },
    { name = "txt_name", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -30, y = 0, width = 150, height = 40 },
    { name = "img", type = "node", x = -80, y = 0 },
    { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = -50, y = 30 },
  },
}
return layout
