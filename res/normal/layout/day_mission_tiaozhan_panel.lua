-- day_mission_tiaozhan_panel: the challenge tasks' overview (DayMissionTiaoZhanPanel): one entry per group with its stars and mark.
-- Atlases: tiaozhan, ui_common.
-- names: background txt_title btn_close btn_tab_1 btn_tab_1/btn btn_tab_1/txt_name btn_tab_1/flag btn_tab_2 btn_tab_2/btn btn_tab_2/txt_name btn_tab_2/flag btn_tab_3 btn_tab_3/btn btn_tab_3/txt_name btn_tab_3/flag group_1 group_1/btn group_1/txt_name group_1/txt_star group_1/flag group_2 group_2/btn group_2/txt_name group_2/txt_star group_2/flag group_3 group_3/btn group_3/txt_name group_3/txt_star group_3/flag group_4 group_4/btn group_4/txt_name group_4/txt_star group_4/flag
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
    { name = "group_1", type = "node", x = -390, y = -20, children = {
      { name = "btn", type = "btn", img_normal = "tiaozhan/dm_tz_group.png", img_down = "tiaozhan/dm_tz_group_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Group", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 60, width = 220, height = 36 },
      { name = "txt_star", type = "label", text = "", size = 20, align = "center", color = 0xFFE9A5FF, x = -110, y = -90, width = 220, height = 30 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 100, y = 120 },
    } },
    { name = "group_2", type = "node", x = -130, y = -20, children = {
      { name = "btn", type = "btn", img_normal = "tiaozhan/dm_tz_group.png", img_down = "tiaozhan/dm_tz_group_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Group", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 60, width = 220, height = 36 },
      { name = "txt_star", type = "label", text = "", size = 20, align = "center", color = 0xFFE9A5FF, x = -110, y = -90, width = 220, height = 30 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 100, y = 120 },
    } },
    { name = "group_3", type = "node", x = 130, y = -20, children = {
      { name = "btn", type = "btn", img_normal = "tiaozhan/dm_tz_group.png", img_down = "tiaozhan/dm_tz_group_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Group", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 60, width = 220, height = 36 },
      { name = "txt_star", type = "label", text = "", size = 20, align = "center", color = 0xFFE9A5FF, x = -110, y = -90, width = 220, height = 30 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 100, y = 120 },
    } },
    { name = "group_4", type = "node", x = 390, y = -20, children = {
      { name = "btn", type = "btn", img_normal = "tiaozhan/dm_tz_group.png", img_down = "tiaozhan/dm_tz_group_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Group", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 60, width = 220, height = 36 },
      { name = "txt_star", type = "label", text = "", size = 20, align = "center", color = 0xFFE9A5FF, x = -110, y = -90, width = 220, height = 30 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 100, y = 120 },
    } },
  },
}
return layout
