-- SweepItem_title: the head line of one fight of a sweep: which fight, its gold and its experience.
-- List row, 546 x 80. Atlases: SweepItem_title, ui_common.
-- names: bg txt_battle gold_img txt_gold exp_img txt_exp
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "SweepItem_title/The-conquest-of-the-panel-smill_03.png", x = 0, y = 0, width = 546, height = 80 },
    { name = "bg", type = "sprite", img = "SweepItem_title/separated_03.png", x = 0, y = -38, width = 546, height = 4 },
    { name = "txt_battle", type = "label", text = "\231\172\172\228\184\128\230\172\161\229\149\138\229\149\138", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -255, y = 0, width = 160, height = 40 },
    { name = "gold_img", type = "sprite", img = "ui_common/Gold-COINS.png", x = -60, y = 0 },
    { name = "txt_gold", type = "label", text = "123456789", size = 20, align = "left", color = 0xFFFFFFFF, x = -40, y = 0, width = 130, height = 40 },
    { name = "exp_img", type = "sprite", img = "ui_common/icon_exp.png", x = 110, y = 0 },
    { name = "txt_exp", type = "label", text = "123456789", size = 20, align = "left", color = 0xFFFFFFFF, x = 150, y = 0, width = 130, height = 40 },
  },
}
return layout
