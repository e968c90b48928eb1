-- ocean_cruise_panel: the ocean cruise (OceanCruisePanel): five islands with their state and marks, the cruise hours, one-key send, collect all, achievements.
-- Atlases: ocean_cruise, ui_common.
-- names: background txt_title btn_close txt_hours island_1 island_1/btn island_1/txt_name island_1/txt_state island_1/flag island_2 island_2/btn island_2/txt_name island_2/txt_state island_2/flag island_3 island_3/btn island_3/txt_name island_3/txt_state island_3/flag island_4 island_4/btn island_4/txt_name island_4/txt_state island_4/flag island_5 island_5/btn island_5/txt_name island_5/txt_state island_5/flag btn_onekey btn_onekey/btn_red btn_onekey/txt_name btn_all btn_all/btn_red btn_all/txt_name btn_achieve btn_achieve/btn_red btn_achieve/txt_name btn_achieve/flag
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ocean_cruise/ocean_cruise_sea.png", x = 0, y = 0, width = 1000, height = 560 },
    { name = "txt_title", type = "label", text = "Ocean Cruise", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 235, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 250 },
    { name = "txt_hours", type = "label", text = "Hours", size = 20, align = "left", color = 0xFFE9A5FF, x = -460, y = 195, width = 400, height = 30 },
    { name = "island_1", type = "node", x = -330, y = 80, children = {
      { name = "btn", type = "btn", img_normal = "ocean_cruise/ocean_cruise_island.png", img_down = "ocean_cruise/ocean_cruise_island_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Island", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 55, width = 220, height = 30 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "center", color = 0x00FF00FF, x = -110, y = -75, width = 220, height = 30 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 70, y = 40 },
    } },
    { name = "island_2", type = "node", x = 0, y = 110, children = {
      { name = "btn", type = "btn", img_normal = "ocean_cruise/ocean_cruise_island.png", img_down = "ocean_cruise/ocean_cruise_island_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Island", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 55, width = 220, height = 30 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "center", color = 0x00FF00FF, x = -110, y = -75, width = 220, height = 30 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 70, y = 40 },
    } },
    { name = "island_3", type = "node", x = 330, y = 80, children = {
      { name = "btn", type = "btn", img_normal = "ocean_cruise/ocean_cruise_island.png", img_down = "ocean_cruise/ocean_cruise_island_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Island", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 55, width = 220, height = 30 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "center", color = 0x00FF00FF, x = -110, y = -75, width = 220, height = 30 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 70, y = 40 },
    } },
    { name = "island_4", type = "node", x = -170, y = -80, children = {
      { name = "btn", type = "btn", img_normal = "ocean_cruise/ocean_cruise_island.png", img_down = "ocean_cruise/ocean_cruise_island_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Island", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 55, width = 220, height = 30 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "center", color = 0x00FF00FF, x = -110, y = -75, width = 220, height = 30 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 70, y = 40 },
    } },
    { name = "island_5", type = "node", x = 170, y = -80, children = {
      { name = "btn", type = "btn", img_normal = "ocean_cruise/ocean_cruise_island.png", img_down = "ocean_cruise/ocean_cruise_island_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Island", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 55, width = 220, height = 30 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "center", color = 0x00FF00FF, x = -110, y = -75, width = 220, height = 30 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 70, y = 40 },
    } },
    { name = "btn_onekey", type = "node", x = -300, y = -225, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_all", type = "node", x = 0, y = -225, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_achieve", type = "node", x = 300, y = -225, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -20, width = 140, height = 40 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 65, y = 25 },
    } },
  },
}
return layout
