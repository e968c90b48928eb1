-- jianzhang_change_panel: the captain choice of one fleet position (JianZhangChangePanel): the captains
-- not on a position, eight a page, whether each suits the ship's type, and a button to assign one.
-- Full-screen window. Atlases: ui_common.
-- names: txt_title btn_close txt_pos row_1 row_1/bg row_1/txt_name row_1/txt_level row_1/txt_state row_1/btn_pick row_1/txt_pick row_2 row_2/bg row_2/txt_name row_2/txt_level row_2/txt_state row_2/btn_pick row_2/txt_pick row_3 row_3/bg row_3/txt_name row_3/txt_level row_3/txt_state row_3/btn_pick row_3/txt_pick row_4 row_4/bg row_4/txt_name row_4/txt_level row_4/txt_state row_4/btn_pick row_4/txt_pick row_5 row_5/bg row_5/txt_name row_5/txt_level row_5/txt_state row_5/btn_pick row_5/txt_pick row_6 row_6/bg row_6/txt_name row_6/txt_level row_6/txt_state row_6/btn_pick row_6/txt_pick row_7 row_7/bg row_7/txt_name row_7/txt_level row_7/txt_state row_7/btn_pick row_7/txt_pick row_8 row_8/bg row_8/txt_name row_8/txt_level row_8/txt_state row_8/btn_pick row_8/txt_pick txt_count btn_prev txt_prev txt_page btn_next txt_next
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Choose a captain", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "txt_pos", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -100, y = 215, width = 550, height = 26 },
    { name = "row_1", type = "node", x = 0, y = 150, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 46 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -12, width = 380, height = 24 },
      { name = "txt_level", type = "label", text = "", size = 18, align = "left", color = 0xFFE032FF, shadow = 1, x = -40, y = -12, width = 200, height = 24 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 170, y = -12, width = 120, height = 24 },
      { name = "btn_pick", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 370, y = 0 },
      { name = "txt_pick", type = "label", text = "Assign", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 295, y = -13, width = 150, height = 26 },
    } },
    { name = "row_2", type = "node", x = 0, y = 98, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 46 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -12, width = 380, height = 24 },
      { name = "txt_level", type = "label", text = "", size = 18, align = "left", color = 0xFFE032FF, shadow = 1, x = -40, y = -12, width = 200, height = 24 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 170, y = -12, width = 120, height = 24 },
      { name = "btn_pick", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 370, y = 0 },
      { name = "txt_pick", type = "label", text = "Assign", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 295, y = -13, width = 150, height = 26 },
    } },
    { name = "row_3", type = "node", x = 0, y = 46, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 46 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -12, width = 380, height = 24 },
      { name = "txt_level", type = "label", text = "", size = 18, align = "left", color = 0xFFE032FF, shadow = 1, x = -40, y = -12, width = 200, height = 24 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 170, y = -12, width = 120, height = 24 },
      { name = "btn_pick", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 370, y = 0 },
      { name = "txt_pick", type = "label", text = "Assign", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 295, y = -13, width = 150, height = 26 },
    } },
    { name = "row_4", type = "node", x = 0, y = -6, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 46 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -12, width = 380, height = 24 },
      { name = "txt_level", type = "label", text = "", size = 18, align = "left", color = 0xFFE032FF, shadow = 1, x = -40, y = -12, width = 200, height = 24 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 170, y = -12, width = 120, height = 24 },
      { name = "btn_pick", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 370, y = 0 },
      { name = "txt_pick", type = "label", text = "Assign", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 295, y = -13, width = 150, height = 26 },
    } },
    { name = "row_5", type = "node", x = 0, y = -58, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 46 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -12, width = 380, height = 24 },
      { name = "txt_level", type = "label", text = "", size = 18, align = "left", color = 0xFFE032FF, shadow = 1, x = -40, y = -12, width = 200, height = 24 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 170, y = -12, width = 120, height = 24 },
      { name = "btn_pick", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 370, y = 0 },
      { name = "txt_pick", type = "label", text = "Assign", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 295, y = -13, width = 150, height = 26 },
    } },
    { name = "row_6", type = "node", x = 0, y = -110, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 46 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -12, width = 380, height = 24 },
      { name = "txt_level", type = "label", text = "", size = 18, align = "left", color = 0xFFE032FF, shadow = 1, x = -40, y = -12, width = 200, height = 24 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 170, y = -12, width = 120, height = 24 },
      { name = "btn_pick", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 370, y = 0 },
      { name = "txt_pick", type = "label", text = "Assign", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 295, y = -13, width = 150, height = 26 },
    } },
    { name = "row_7", type = "node", x = 0, y = -162, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 46 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -12, width = 380, height = 24 },
      { name = "txt_level", type = "label", text = "", size = 18, align = "left", color = 0xFFE032FF, shadow = 1, x = -40, y = -12, width = 200, height = 24 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 170, y = -12, width = 120, height = 24 },
      { name = "btn_pick", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 370, y = 0 },
      { name = "txt_pick", type = "label", text = "Assign", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 295, y = -13, width = 150, height = 26 },
    } },
    { name = "row_8", type = "node", x = 0, y = -214, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 46 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -12, width = 380, height = 24 },
      { name = "txt_level", type = "label", text = "", size = 18, align = "left", color = 0xFFE032FF, shadow = 1, x = -40, y = -12, width = 200, height = 24 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 170, y = -12, width = 120, height = 24 },
      { name = "btn_pick", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 370, y = 0 },
      { name = "txt_pick", type = "label", text = "Assign", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 295, y = -13, width = 150, height = 26 },
    } },
    { name = "txt_count", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -450, y = 215, width = 346, height = 26 },
    { name = "btn_prev", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -200, y = -275 },
    { name = "txt_prev", type = "label", text = "<", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -275, y = -288, width = 150, height = 26 },
    { name = "txt_page", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -60, y = -288, width = 120, height = 26 },
    { name = "btn_next", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 200, y = -275 },
    { name = "txt_next", type = "label", text = ">", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 125, y = -288, width = 150, height = 26 },
  },
}
return layout
