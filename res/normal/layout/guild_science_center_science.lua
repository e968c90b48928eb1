-- guild_science_center_science: one guild science card: icon, name, level, what it does, its effect, the upgrade cost and the upgrade button. Card 213 x 426.
-- names: science_img science_bg science_name science_lvl_img science_function science_value value need_comment need btn_red txt_name
local layout = {
  children = {
    { name = "science_bg", type = "sprite", img = "science_center_science/technology_-center_new.png", x = -106, y = -213, scale9 = 1, width = 213, height = 426 },
    { name = "science_img", type = "node", x = 0, y = 150 },
    { name = "science_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -100, y = 90, width = 200, height = 30 },
    { name = "science_lvl_img", type = "label", text = "999", size = 18, align = "left", color = 0xFFFFFFFF, x = -100, y = 60, width = 200, height = 30 },
    { name = "science_function", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -100, y = 20, width = 200, height = 30 },
    { name = "science_value", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = -100, y = -10, width = 200, height = 30 },
    { name = "value", type = "label", text = "", size = 16, align = "left", color = 0x7CFC00FF, x = -100, y = -40, width = 200, height = 30 },
    { name = "need_comment", type = "label", text = "Cost", size = 16, align = "left", color = 0xFFFFFFFF, x = -100, y = -80, width = 90, height = 30 },
    { name = "need", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, x = 0, y = -80, width = 100, height = 30 },
    { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_small_blue.png", img_down = "ui_common/common_btn_small_blue_press.png", x = 0, y = -160 },
    { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -60, y = -160, width = 120, height = 28 },
  },
}
return layout
