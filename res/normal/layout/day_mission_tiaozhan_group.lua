-- day_mission_tiaozhan_group: one challenge group (DayMissionZHGZLPanel, DayMissionZYSJPanel, DayMissionGJZBPanel, DayMissionJJZXPanel): its chains, stars and the star-box button.
-- Rows: day_mission_tiaozhan_item (900 x 110) in the list node. Atlases: tiaozhan, ui_common.
-- names: background txt_title btn_close txt_star list btn_box btn_box/btn_red btn_box/txt_name btn_box/flag
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_day_mission/panel_day_mission_bg.png", x = 0, y = 0, width = 1120, height = 620 },
    { name = "txt_title", type = "label", text = "Tasks", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 265, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 280 },
    { name = "txt_star", type = "label", text = "", size = 22, align = "left", color = 0xFFE9A5FF, shadow = 1, x = -540, y = 200, width = 300, height = 30 },
    { name = "list", type = "list", x = 0, y = -40, width = 910, height = 440 },
    { name = "btn_box", type = "node", x = 430, y = 215, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Box", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -20, width = 140, height = 40 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 60, y = 25 },
    } },
  },
}
return layout
