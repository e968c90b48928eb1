-- zhanshu_other_panel: one fleet tactic in detail (ZhanshuOtherPanel): its level, whether it is
-- unlocked and applied, its position trainings and what was spent on it; applying and resetting it.
-- Full-screen window. Atlases: ui_common.
-- names: txt_title btn_close txt_name txt_level txt_state txt_spent pos_1 pos_1/bg pos_1/txt_name pos_1/txt_level pos_2 pos_2/bg pos_2/txt_name pos_2/txt_level pos_3 pos_3/bg pos_3/txt_name pos_3/txt_level pos_4 pos_4/bg pos_4/txt_name pos_4/txt_level pos_5 pos_5/bg pos_5/txt_name pos_5/txt_level pos_6 pos_6/bg pos_6/txt_name pos_6/txt_level btn_use txt_use btn_reuse txt_reuse
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Tactic", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFE032FF, shadow = 1, x = -450, y = 200, width = 500, height = 30 },
    { name = "txt_level", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 100, y = 200, width = 300, height = 30 },
    { name = "txt_state", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -450, y = 165, width = 500, height = 28 },
    { name = "txt_spent", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -450, y = -185, width = 900, height = 28 },
    { name = "pos_1", type = "node", x = 0, y = 120, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 44 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -12, width = 420, height = 24 },
      { name = "txt_level", type = "label", text = "", size = 18, align = "left", color = 0xFFE032FF, shadow = 1, x = 0, y = -12, width = 300, height = 24 },
    } },
    { name = "pos_2", type = "node", x = 0, y = 70, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 44 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -12, width = 420, height = 24 },
      { name = "txt_level", type = "label", text = "", size = 18, align = "left", color = 0xFFE032FF, shadow = 1, x = 0, y = -12, width = 300, height = 24 },
    } },
    { name = "pos_3", type = "node", x = 0, y = 20, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 44 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -12, width = 420, height = 24 },
      { name = "txt_level", type = "label", text = "", size = 18, align = "left", color = 0xFFE032FF, shadow = 1, x = 0, y = -12, width = 300, height = 24 },
    } },
    { name = "pos_4", type = "node", x = 0, y = -30, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 44 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -12, width = 420, height = 24 },
      { name = "txt_level", type = "label", text = "", size = 18, align = "left", color = 0xFFE032FF, shadow = 1, x = 0, y = -12, width = 300, height = 24 },
    } },
    { name = "pos_5", type = "node", x = 0, y = -80, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 44 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -12, width = 420, height = 24 },
      { name = "txt_level", type = "label", text = "", size = 18, align = "left", color = 0xFFE032FF, shadow = 1, x = 0, y = -12, width = 300, height = 24 },
    } },
    { name = "pos_6", type = "node", x = 0, y = -130, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 900, height = 44 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -430, y = -12, width = 420, height = 24 },
      { name = "txt_level", type = "label", text = "", size = 18, align = "left", color = 0xFFE032FF, shadow = 1, x = 0, y = -12, width = 300, height = 24 },
    } },
    { name = "btn_use", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -150, y = -250 },
    { name = "txt_use", type = "label", text = "Apply", size = 18, align = "center", color = 0xFFFFFFFF, x = -225, y = -263, width = 150, height = 26 },
    { name = "btn_reuse", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 150, y = -250 },
    { name = "txt_reuse", type = "label", text = "Reset", size = 18, align = "center", color = 0xFFFFFFFF, x = 75, y = -263, width = 150, height = 26 },
  },
}
return layout
