-- science_center_panel: the science centre (ScienceCenterPanel): four tabs (research, medals,
-- talents, tactics); the research tab lists the sciences with their levels and an upgrade button,
-- the tactics tab the trained tactics with their levels and the one applied. Full-screen window.
-- Atlases: ui_common.
-- names: bg txt_title btn_close txt_tab_info btn_auto txt_auto btn_tab_1 txt_tab_1 btn_tab_2 txt_tab_2 btn_tab_3 txt_tab_3 btn_tab_4 txt_tab_4 row_1/txt_name row_1/txt_level row_1/btn_action row_1/txt_action row_2/txt_name row_2/txt_level row_2/btn_action row_2/txt_action row_3/txt_name row_3/txt_level row_3/btn_action row_3/txt_action row_4/txt_name row_4/txt_level row_4/btn_action row_4/txt_action row_5/txt_name row_5/txt_level row_5/btn_action row_5/txt_action row_6/txt_name row_6/txt_level row_6/btn_action row_6/txt_action
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Science centre", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "btn_tab_1", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -390, y = 220 },
    { name = "txt_tab_1", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -465, y = 207, width = 150, height = 26 },
    { name = "btn_tab_2", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -220, y = 220 },
    { name = "txt_tab_2", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -295, y = 207, width = 150, height = 26 },
    { name = "btn_tab_3", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -50, y = 220 },
    { name = "txt_tab_3", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -125, y = 207, width = 150, height = 26 },
    { name = "btn_tab_4", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 120, y = 220 },
    { name = "txt_tab_4", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 45, y = 207, width = 150, height = 26 },
    { name = "txt_tab_info", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -300, y = -230, width = 600, height = 30 },
    { name = "row_1", type = "node", x = 0, y = 150, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 52 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -14, width = 420, height = 28 },
      { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = 0, y = -14, width = 220, height = 28 },
      { name = "btn_action", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 340, y = 0 },
      { name = "txt_action", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 265, y = -13, width = 150, height = 26 },
    } },
    { name = "row_2", type = "node", x = 0, y = 90, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 52 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -14, width = 420, height = 28 },
      { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = 0, y = -14, width = 220, height = 28 },
      { name = "btn_action", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 340, y = 0 },
      { name = "txt_action", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 265, y = -13, width = 150, height = 26 },
    } },
    { name = "row_3", type = "node", x = 0, y = 30, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 52 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -14, width = 420, height = 28 },
      { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = 0, y = -14, width = 220, height = 28 },
      { name = "btn_action", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 340, y = 0 },
      { name = "txt_action", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 265, y = -13, width = 150, height = 26 },
    } },
    { name = "row_4", type = "node", x = 0, y = -30, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 52 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -14, width = 420, height = 28 },
      { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = 0, y = -14, width = 220, height = 28 },
      { name = "btn_action", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 340, y = 0 },
      { name = "txt_action", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 265, y = -13, width = 150, height = 26 },
    } },
    { name = "row_5", type = "node", x = 0, y = -90, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 52 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -14, width = 420, height = 28 },
      { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = 0, y = -14, width = 220, height = 28 },
      { name = "btn_action", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 340, y = 0 },
      { name = "txt_action", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 265, y = -13, width = 150, height = 26 },
    } },
    { name = "row_6", type = "node", x = 0, y = -150, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 52 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -14, width = 420, height = 28 },
      { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = 0, y = -14, width = 220, height = 28 },
      { name = "btn_action", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 340, y = 0 },
      { name = "txt_action", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 265, y = -13, width = 150, height = 26 },
    } },
    { name = "btn_auto", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 380, y = -270 },
    { name = "txt_auto", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 305, y = -283, width = 150, height = 26 },
  },
}
return layout
