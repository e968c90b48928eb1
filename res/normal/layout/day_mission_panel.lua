-- day_mission_panel: the task centre's daily tasks (DayMissionPanel): points, five point tiers, the task rows and the one-key claim.
-- Rows: day_mission_item (1051 x 152) in the list node. Atlases: panel_day_mission, ui_common.
-- names: background txt_title btn_close btn_tab_1 btn_tab_1/btn btn_tab_1/txt_name btn_tab_1/flag btn_tab_2 btn_tab_2/btn btn_tab_2/txt_name btn_tab_2/flag btn_tab_3 btn_tab_3/btn btn_tab_3/txt_name btn_tab_3/flag txt_score box_1 box_1/btn box_1/txt_point box_1/flag box_1/get box_2 box_2/btn box_2/txt_point box_2/flag box_2/get box_3 box_3/btn box_3/txt_point box_3/flag box_3/get box_4 box_4/btn box_4/txt_point box_4/flag box_4/get box_5 box_5/btn box_5/txt_point box_5/flag box_5/get list btn_onekey btn_onekey/btn_red btn_onekey/txt_name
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
    { name = "txt_score", type = "label", text = "0", size = 22, align = "left", color = 0xFFE9A5FF, shadow = 1, x = -540, y = 160, width = 300, height = 30 },
    { name = "box_1", type = "node", x = 120, y = 215, children = {
      { name = "btn", type = "btn", img_normal = "panel_day_mission/panel_day_mission_box.png", img_down = "panel_day_mission/panel_day_mission_box_press.png", x = 0, y = 0 },
      { name = "txt_point", type = "label", text = "20", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -40, y = -50, width = 80, height = 30 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 30, y = 25 },
      { name = "get", type = "sprite", img = "panel_day_mission/panel_day_mission_box_get.png", x = 0, y = 0, width = 70, height = 60 },
    } },
    { name = "box_2", type = "node", x = 215, y = 215, children = {
      { name = "btn", type = "btn", img_normal = "panel_day_mission/panel_day_mission_box.png", img_down = "panel_day_mission/panel_day_mission_box_press.png", x = 0, y = 0 },
      { name = "txt_point", type = "label", text = "20", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -40, y = -50, width = 80, height = 30 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 30, y = 25 },
      { name = "get", type = "sprite", img = "panel_day_mission/panel_day_mission_box_get.png", x = 0, y = 0, width = 70, height = 60 },
    } },
    { name = "box_3", type = "node", x = 310, y = 215, children = {
      { name = "btn", type = "btn", img_normal = "panel_day_mission/panel_day_mission_box.png", img_down = "panel_day_mission/panel_day_mission_box_press.png", x = 0, y = 0 },
      { name = "txt_point", type = "label", text = "20", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -40, y = -50, width = 80, height = 30 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 30, y = 25 },
      { name = "get", type = "sprite", img = "panel_day_mission/panel_day_mission_box_get.png", x = 0, y = 0, width = 70, height = 60 },
    } },
    { name = "box_4", type = "node", x = 405, y = 215, children = {
      { name = "btn", type = "btn", img_normal = "panel_day_mission/panel_day_mission_box.png", img_down = "panel_day_mission/panel_day_mission_box_press.png", x = 0, y = 0 },
      { name = "txt_point", type = "label", text = "20", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -40, y = -50, width = 80, height = 30 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 30, y = 25 },
      { name = "get", type = "sprite", img = "panel_day_mission/panel_day_mission_box_get.png", x = 0, y = 0, width = 70, height = 60 },
    } },
    { name = "box_5", type = "node", x = 500, y = 215, children = {
      { name = "btn", type = "btn", img_normal = "panel_day_mission/panel_day_mission_box.png", img_down = "panel_day_mission/panel_day_mission_box_press.png", x = 0, y = 0 },
      { name = "txt_point", type = "label", text = "20", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -40, y = -50, width = 80, height = 30 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 30, y = 25 },
      { name = "get", type = "sprite", img = "panel_day_mission/panel_day_mission_box_get.png", x = 0, y = 0, width = 70, height = 60 },
    } },
    { name = "list", type = "list", x = 0, y = -45, width = 1060, height = 380 },
    { name = "btn_onekey", type = "node", x = 430, y = -275, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "One-key", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
