-- plane_buy_select_panel: the build choice of one build type (PlaneBuySelectPanel): the build items held
-- and what one build and ten builds cost. Dialog. Atlases: ui_common.
-- names: txt_title btn_close txt_have txt_cost_one txt_cost_ten btn_one txt_one btn_ten txt_ten
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Build aircraft", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 150, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 280, y = 170 },
    { name = "txt_have", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -250, y = 80, width = 500, height = 28 },
    { name = "txt_cost_one", type = "label", text = "", size = 18, align = "center", color = 0xFFE032FF, shadow = 1, x = -250, y = -50, width = 200, height = 26 },
    { name = "txt_cost_ten", type = "label", text = "", size = 18, align = "center", color = 0xFFE032FF, shadow = 1, x = 50, y = -50, width = 200, height = 26 },
    { name = "btn_one", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -150, y = -100 },
    { name = "txt_one", type = "label", text = "Build 1", size = 18, align = "center", color = 0xFFFFFFFF, x = -225, y = -113, width = 150, height = 26 },
    { name = "btn_ten", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 150, y = -100 },
    { name = "txt_ten", type = "label", text = "Build 10", size = 18, align = "center", color = 0xFFFFFFFF, x = 75, y = -113, width = 150, height = 26 },
  },
}
return layout
