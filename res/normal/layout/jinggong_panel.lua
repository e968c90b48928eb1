-- jinggong_panel: the precision equipment (JingGongPanel): the pieces eight a page, each with its name, upgrade and remould levels and whether it is fitted.
-- Full-screen window. Atlases: ui_common.
-- names: bg txt_title btn_close txt_count txt_page btn_prev btn_next row_1/txt_name row_1/txt_level row_1/txt_state row_2/txt_name row_2/txt_level row_2/txt_state row_3/txt_name row_3/txt_level row_3/txt_state row_4/txt_name row_4/txt_level row_4/txt_state row_5/txt_name row_5/txt_level row_5/txt_state row_6/txt_name row_6/txt_level row_6/txt_state row_7/txt_name row_7/txt_level row_7/txt_state row_8/txt_name row_8/txt_level row_8/txt_state
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Precision equipment", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "txt_count", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -520, y = 270, width = 300, height = 30 },
    { name = "row_1", type = "node", x = 0, y = 190, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 52 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -14, width = 400, height = 28 },
      { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = -20, y = -14, width = 180, height = 28 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 180, y = -14, width = 250, height = 28 },
    } },
    { name = "row_2", type = "node", x = 0, y = 138, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 52 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -14, width = 400, height = 28 },
      { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = -20, y = -14, width = 180, height = 28 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 180, y = -14, width = 250, height = 28 },
    } },
    { name = "row_3", type = "node", x = 0, y = 86, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 52 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -14, width = 400, height = 28 },
      { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = -20, y = -14, width = 180, height = 28 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 180, y = -14, width = 250, height = 28 },
    } },
    { name = "row_4", type = "node", x = 0, y = 34, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 52 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -14, width = 400, height = 28 },
      { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = -20, y = -14, width = 180, height = 28 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 180, y = -14, width = 250, height = 28 },
    } },
    { name = "row_5", type = "node", x = 0, y = -18, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 52 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -14, width = 400, height = 28 },
      { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = -20, y = -14, width = 180, height = 28 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 180, y = -14, width = 250, height = 28 },
    } },
    { name = "row_6", type = "node", x = 0, y = -70, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 52 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -14, width = 400, height = 28 },
      { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = -20, y = -14, width = 180, height = 28 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 180, y = -14, width = 250, height = 28 },
    } },
    { name = "row_7", type = "node", x = 0, y = -122, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 52 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -14, width = 400, height = 28 },
      { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = -20, y = -14, width = 180, height = 28 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 180, y = -14, width = 250, height = 28 },
    } },
    { name = "row_8", type = "node", x = 0, y = -174, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 52 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -14, width = 400, height = 28 },
      { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = -20, y = -14, width = 180, height = 28 },
      { name = "txt_state", type = "label", text = "", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 180, y = -14, width = 250, height = 28 },
    } },
    { name = "btn_prev", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -200, y = -250 },
    { name = "txt_prev", type = "label", text = "Previous", size = 18, align = "center", color = 0xFFFFFFFF, x = -275, y = -263, width = 150, height = 26 },
    { name = "txt_page", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -60, y = -263, width = 120, height = 30 },
    { name = "btn_next", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 200, y = -250 },
    { name = "txt_next", type = "label", text = "Next", size = 18, align = "center", color = 0xFFFFFFFF, x = 125, y = -263, width = 150, height = 26 },
  },
}
return layout
