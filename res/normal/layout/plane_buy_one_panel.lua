-- plane_buy_one_panel: the result of one build (PlaneBuyOnePanel): the aircraft built, and building
-- once more of the same type. Dialog. Atlases: ui_common.
-- names: txt_title btn_close item_1 item_1/img_plane item_1/txt_name item_1/txt_quality btn_again txt_again btn_ok txt_ok
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Aircraft built", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 150, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 280, y = 170 },
    { name = "item_1", type = "node", x = 0, y = 30, children = {
      { name = "img_plane", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 150, height = 110 },
      { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = -10, width = 150, height = 24 },
      { name = "txt_quality", type = "label", text = "", size = 14, align = "center", color = 0xFFE032FF, shadow = 1, x = -75, y = -40, width = 150, height = 22 },
    } },
    { name = "btn_again", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -150, y = -120 },
    { name = "txt_again", type = "label", text = "Build again", size = 18, align = "center", color = 0xFFFFFFFF, x = -225, y = -133, width = 150, height = 26 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 150, y = -120 },
    { name = "txt_ok", type = "label", text = "OK", size = 18, align = "center", color = 0xFFFFFFFF, x = 75, y = -133, width = 150, height = 26 },
  },
}
return layout
