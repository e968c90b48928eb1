-- guard_biwu_rydt_item: one champion in the tournament's hall of honour: portrait and two lines.
-- List row, 711 x 90. Atlases: panel_guard_biwu, main_world_rank.
-- names: bg comment_1 comment_2 head_img head_img/bg head_img/head_img
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_guard_biwu/guard_biwu_rydt_item_bg.png", x = -22.5, y = -4.55, width = 711, height = 90 },
    { name = "comment_1", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -250, y = 15, width = 400, height = 40 },
    { name = "comment_2", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = -250, y = -20, width = 400, height = 40 },
    { name = "head_img", type = "node", x = -320, y = -4, width = 88, height = 86, children = {
      { name = "bg", type = "sprite", img = "ui_common/Copy-list-image-reproduction_03.png", x = 0, y = 0 },
      { name = "head_img", type = "node", x = 0, y = 0 },
    } },
  },
}
return layout
