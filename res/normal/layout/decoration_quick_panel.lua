-- decoration_quick_panel: the quick exploration screen (DecorationQuickPanel): three explorations, each with its count, button and cost.
-- Full-screen window. Atlases: ui_common, decoration_dialog.
-- names: bg txt_title btn_close txt_type_1 btn_type_1 txt_btn_1 txt_cost_1 txt_type_2 btn_type_2 txt_btn_2 txt_cost_2 txt_type_3 btn_type_3 txt_btn_3 txt_cost_3
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "decoration_dialog/dec_dialog_bg.png", x = 0, y = 0, width = 1100, height = 600 },
    { name = "txt_title", type = "label", text = "Quick exploration", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "txt_type_1", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -400, y = 60, width = 200, height = 30 },
    { name = "btn_type_1", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = -300, y = 0 },
    { name = "txt_btn_1", type = "label", text = "Explore", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -375, y = -13, width = 150, height = 26 },
    { name = "txt_cost_1", type = "label", text = "", size = 18, align = "center", color = 0xFFE032FF, shadow = 1, x = -400, y = -70, width = 200, height = 26 },
    { name = "txt_type_2", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -100, y = 60, width = 200, height = 30 },
    { name = "btn_type_2", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
    { name = "txt_btn_2", type = "label", text = "Explore", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = -13, width = 150, height = 26 },
    { name = "txt_cost_2", type = "label", text = "", size = 18, align = "center", color = 0xFFE032FF, shadow = 1, x = -100, y = -70, width = 200, height = 26 },
    { name = "txt_type_3", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 200, y = 60, width = 200, height = 30 },
    { name = "btn_type_3", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 300, y = 0 },
    { name = "txt_btn_3", type = "label", text = "Explore", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 225, y = -13, width = 150, height = 26 },
    { name = "txt_cost_3", type = "label", text = "", size = 18, align = "center", color = 0xFFE032FF, shadow = 1, x = 200, y = -70, width = 200, height = 26 },
  },
}
return layout
