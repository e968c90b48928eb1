-- decoration_ship_info_panel: the medals one ship wears (DecorationShipInfoPanel): eight rows (name, level and cap, property) and the sum of their levels.
-- Full-screen window. Atlases: ui_common.
-- names: bg txt_title btn_close txt_total row_1/txt_name row_1/item_lvl row_1/item_prop row_2/txt_name row_2/item_lvl row_2/item_prop row_3/txt_name row_3/item_lvl row_3/item_prop row_4/txt_name row_4/item_lvl row_4/item_prop row_5/txt_name row_5/item_lvl row_5/item_prop row_6/txt_name row_6/item_lvl row_6/item_prop row_7/txt_name row_7/item_lvl row_7/item_prop row_8/txt_name row_8/item_lvl row_8/item_prop
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Ship's medals", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "txt_total", type = "label", text = "", size = 22, align = "center", color = 0xFFE032FF, shadow = 1, x = -420, y = 230, width = 840, height = 30 },
    { name = "row_1", type = "node", x = -260, y = 150, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 493, height = 90 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -230, y = 10, width = 300, height = 28 },
      { name = "item_lvl", type = "label", text = "", size = 20, align = "right", color = 0xFFE032FF, shadow = 1, x = 80, y = 10, width = 150, height = 28 },
      { name = "item_prop", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -230, y = -28, width = 460, height = 28 },
    } },
    { name = "row_2", type = "node", x = 260, y = 150, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 493, height = 90 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -230, y = 10, width = 300, height = 28 },
      { name = "item_lvl", type = "label", text = "", size = 20, align = "right", color = 0xFFE032FF, shadow = 1, x = 80, y = 10, width = 150, height = 28 },
      { name = "item_prop", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -230, y = -28, width = 460, height = 28 },
    } },
    { name = "row_3", type = "node", x = -260, y = 50, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 493, height = 90 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -230, y = 10, width = 300, height = 28 },
      { name = "item_lvl", type = "label", text = "", size = 20, align = "right", color = 0xFFE032FF, shadow = 1, x = 80, y = 10, width = 150, height = 28 },
      { name = "item_prop", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -230, y = -28, width = 460, height = 28 },
    } },
    { name = "row_4", type = "node", x = 260, y = 50, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 493, height = 90 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -230, y = 10, width = 300, height = 28 },
      { name = "item_lvl", type = "label", text = "", size = 20, align = "right", color = 0xFFE032FF, shadow = 1, x = 80, y = 10, width = 150, height = 28 },
      { name = "item_prop", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -230, y = -28, width = 460, height = 28 },
    } },
    { name = "row_5", type = "node", x = -260, y = -50, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 493, height = 90 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -230, y = 10, width = 300, height = 28 },
      { name = "item_lvl", type = "label", text = "", size = 20, align = "right", color = 0xFFE032FF, shadow = 1, x = 80, y = 10, width = 150, height = 28 },
      { name = "item_prop", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -230, y = -28, width = 460, height = 28 },
    } },
    { name = "row_6", type = "node", x = 260, y = -50, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 493, height = 90 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -230, y = 10, width = 300, height = 28 },
      { name = "item_lvl", type = "label", text = "", size = 20, align = "right", color = 0xFFE032FF, shadow = 1, x = 80, y = 10, width = 150, height = 28 },
      { name = "item_prop", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -230, y = -28, width = 460, height = 28 },
    } },
    { name = "row_7", type = "node", x = -260, y = -150, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 493, height = 90 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -230, y = 10, width = 300, height = 28 },
      { name = "item_lvl", type = "label", text = "", size = 20, align = "right", color = 0xFFE032FF, shadow = 1, x = 80, y = 10, width = 150, height = 28 },
      { name = "item_prop", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -230, y = -28, width = 460, height = 28 },
    } },
    { name = "row_8", type = "node", x = 260, y = -150, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 493, height = 90 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -230, y = 10, width = 300, height = 28 },
      { name = "item_lvl", type = "label", text = "", size = 20, align = "right", color = 0xFFE032FF, shadow = 1, x = 80, y = 10, width = 150, height = 28 },
      { name = "item_prop", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -230, y = -28, width = 460, height = 28 },
    } },
  },
}
return layout
