-- item_activity_monopoly_desc: one dice tier of the Monopoly description: the dice and the amount.
-- List row, 845 x 42. Atlas: panel_panel_tanbao_xiangqing.
-- names: bg txt_dice txt_money
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_panel_tanbao_xiangqing/Treasure-3-sliders-in-the-background_03.png", x = 0, y = 0, width = 845, height = 42 },
    { name = "txt_dice", type = "label", text = "\229\133\133\229\128\1882\229\133\131", size = 20, align = "left", color = 0xFFFFFFFF, x = -400, y = 0, width = 380, height = 40 },
    { name = "txt_money", type = "label", text = "\229\133\133\229\128\1882\229\133\131", size = 20, align = "left", color = 0xFFFFFFFF, x = 0, y = 0, width = 380, height = 40 },
  },
}
return layout
