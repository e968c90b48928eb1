-- chengjiu_panel: the task centre's achievements (ChengJiuPanel): group tabs at the left, the group's achievements at the right, the finished count.
-- Rows: day_mission_cj_item_2 (262 x 104) in list_group, day_mission_cj_item (651 x 122) in list. Atlases: panel_day_mission, ui_common.
-- names: background txt_title btn_close btn_tab_1 btn_tab_1/btn btn_tab_1/txt_name btn_tab_1/flag btn_tab_2 btn_tab_2/btn btn_tab_2/txt_name btn_tab_2/flag btn_tab_3 btn_tab_3/btn btn_tab_3/txt_name btn_tab_3/flag txt_count list_group list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_day_mission/panel_day_mission_bg.png", x = 0, y = 0, width = 1120, height = 620 },
    { name = "txt_title", type = "label", text = "Tasks", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 265, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 280 },
    { name = "btn_tab_1", type = "node", x = -440, y = 215, children = {
      { name = "btn", type = "btn", img_normal = "panel_day_mission/panel_day_mission_tab.png", img_down = "panel_day_mission/panel_day_mission_tab_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Daily", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = -20, width = 160, height = 40 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 70, y = 25 },
    } },
    { name = "btn_tab_2", type = "node", x = -260, y = 215, children = {
      { name = "btn", type = "btn", img_normal = "panel_day_mission/panel_day_mission_tab.png", img_down = "panel_day_mission/panel_day_mission_tab_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Challenge", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = -20, width = 160, height = 40 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 70, y = 25 },
    } },
    { name = "btn_tab_3", type = "node", x = -80, y = 215, children = {
      { name = "btn", type = "btn", img_normal = "panel_day_mission/panel_day_mission_tab.png", img_down = "panel_day_mission/panel_day_mission_tab_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Achievements", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = -20, width = 160, height = 40 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 70, y = 25 },
    } },
    { name = "txt_count", type = "label", text = "0", size = 22, align = "left", color = 0xFFE9A5FF, shadow = 1, x = 100, y = 200, width = 400, height = 30 },
    { name = "list_group", type = "list", x = -380, y = -60, width = 270, height = 430 },
    { name = "list", type = "list", x = 140, y = -60, width = 660, height = 430 },
  },
}
return layout
