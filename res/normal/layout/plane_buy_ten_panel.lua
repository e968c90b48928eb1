-- plane_buy_ten_panel: the result of ten builds (PlaneBuyTenPanel): the ten aircraft built (or the one
-- of a single build made from this screen), and building ten more of the same type.
-- Full-screen window. Atlases: ui_common.
-- names: txt_title btn_close item_1 item_1/img_plane item_1/txt_name item_1/txt_quality item_2 item_2/img_plane item_2/txt_name item_2/txt_quality item_3 item_3/img_plane item_3/txt_name item_3/txt_quality item_4 item_4/img_plane item_4/txt_name item_4/txt_quality item_5 item_5/img_plane item_5/txt_name item_5/txt_quality item_6 item_6/img_plane item_6/txt_name item_6/txt_quality item_7 item_7/img_plane item_7/txt_name item_7/txt_quality item_8 item_8/img_plane item_8/txt_name item_8/txt_quality item_9 item_9/img_plane item_9/txt_name item_9/txt_quality item_10 item_10/img_plane item_10/txt_name item_10/txt_quality btn_again txt_again btn_ok txt_ok
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Aircraft built", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "item_1", type = "node", x = -400, y = 140, children = {
      { name = "img_plane", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 150, height = 110 },
      { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = -10, width = 150, height = 24 },
      { name = "txt_quality", type = "label", text = "", size = 14, align = "center", color = 0xFFE032FF, shadow = 1, x = -75, y = -40, width = 150, height = 22 },
    } },
    { name = "item_2", type = "node", x = -200, y = 140, children = {
      { name = "img_plane", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 150, height = 110 },
      { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = -10, width = 150, height = 24 },
      { name = "txt_quality", type = "label", text = "", size = 14, align = "center", color = 0xFFE032FF, shadow = 1, x = -75, y = -40, width = 150, height = 22 },
    } },
    { name = "item_3", type = "node", x = 0, y = 140, children = {
      { name = "img_plane", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 150, height = 110 },
      { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = -10, width = 150, height = 24 },
      { name = "txt_quality", type = "label", text = "", size = 14, align = "center", color = 0xFFE032FF, shadow = 1, x = -75, y = -40, width = 150, height = 22 },
    } },
    { name = "item_4", type = "node", x = 200, y = 140, children = {
      { name = "img_plane", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 150, height = 110 },
      { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = -10, width = 150, height = 24 },
      { name = "txt_quality", type = "label", text = "", size = 14, align = "center", color = 0xFFE032FF, shadow = 1, x = -75, y = -40, width = 150, height = 22 },
    } },
    { name = "item_5", type = "node", x = 400, y = 140, children = {
      { name = "img_plane", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 150, height = 110 },
      { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = -10, width = 150, height = 24 },
      { name = "txt_quality", type = "label", text = "", size = 14, align = "center", color = 0xFFE032FF, shadow = 1, x = -75, y = -40, width = 150, height = 22 },
    } },
    { name = "item_6", type = "node", x = -400, y = -40, children = {
      { name = "img_plane", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 150, height = 110 },
      { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = -10, width = 150, height = 24 },
      { name = "txt_quality", type = "label", text = "", size = 14, align = "center", color = 0xFFE032FF, shadow = 1, x = -75, y = -40, width = 150, height = 22 },
    } },
    { name = "item_7", type = "node", x = -200, y = -40, children = {
      { name = "img_plane", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 150, height = 110 },
      { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = -10, width = 150, height = 24 },
      { name = "txt_quality", type = "label", text = "", size = 14, align = "center", color = 0xFFE032FF, shadow = 1, x = -75, y = -40, width = 150, height = 22 },
    } },
    { name = "item_8", type = "node", x = 0, y = -40, children = {
      { name = "img_plane", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 150, height = 110 },
      { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = -10, width = 150, height = 24 },
      { name = "txt_quality", type = "label", text = "", size = 14, align = "center", color = 0xFFE032FF, shadow = 1, x = -75, y = -40, width = 150, height = 22 },
    } },
    { name = "item_9", type = "node", x = 200, y = -40, children = {
      { name = "img_plane", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 150, height = 110 },
      { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = -10, width = 150, height = 24 },
      { name = "txt_quality", type = "label", text = "", size = 14, align = "center", color = 0xFFE032FF, shadow = 1, x = -75, y = -40, width = 150, height = 22 },
    } },
    { name = "item_10", type = "node", x = 400, y = -40, children = {
      { name = "img_plane", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 150, height = 110 },
      { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = -10, width = 150, height = 24 },
      { name = "txt_quality", type = "label", text = "", size = 14, align = "center", color = 0xFFE032FF, shadow = 1, x = -75, y = -40, width = 150, height = 22 },
    } },
    { name = "btn_again", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -150, y = -230 },
    { name = "txt_again", type = "label", text = "Build 10 again", size = 18, align = "center", color = 0xFFFFFFFF, x = -225, y = -243, width = 150, height = 26 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 150, y = -230 },
    { name = "txt_ok", type = "label", text = "OK", size = 18, align = "center", color = 0xFFFFFFFF, x = 75, y = -243, width = 150, height = 26 },
  },
}
return layout
