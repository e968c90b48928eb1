-- guild_science_center_science: one card of the guild science centre: icon, name, level, effect, cost and the upgrade button.
-- Card, 213 x 426. Atlases: science_center_science, ui_common.
-- names: science_img science_bg science_name science_lvl_img science_function science_value value need_comment need btn_red btn_red/btn_red btn_red/txt_name
local layout = {
  children = {
    { name = "science_img", type = "node", x = 0, y = 140 },
    { name = "science_bg", type = "sprite", img = "science_center_science/line.png", x = 0, y = 85, width = 158, height = 3 },
    { name = "science_bg", type = "sprite", img = "science_center_science/technology_-center_new.png", x = 0, y = 0, width = 213, height = 426 },
    { name = "science_name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -100, y = 60, width = 200, height = 40 },
    { name = "science_lvl_img", type = "label", text = "999", size = 20, align = "center", color = 0xFFFFFFFF, x = -50, y = 30, width = 100, height = 40 },
    { name = "science_function", type = "label", text = "XXX", size = 18, align = "center", color = 0xFFFFFFFF, x = -100, y = -10, width = 200, height = 50 },
    { name = "science_value", type = "label", text = "XXX", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -55, width = 200, height = 40 },
    { name = "value", type = "label", text = "XXX", size = 20, align = "center", color = 0x00FF00FF, x = -100, y = -85, width = 200, height = 40 },
    { name = "need_comment", type = "label", text = "\229\141\135\231\186\167\230\182\136\232\128\151", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -115, width = 200, height = 40 },
    { name = "need", type = "label", text = "123456789", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -140, width = 200, height = 40 },
    { name = "btn_red", type = "node", x = 0, y = -180, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
