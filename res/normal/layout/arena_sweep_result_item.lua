-- arena_sweep_result_item: one fight of an arena sweep: which fight, its honour, score and gold, and its result mark.
-- List row, 548 x 97, centred. Atlas: ui_common (its background frame is named without a folder).
-- names: bg title_bg title rongyu jifen gold win
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "common_bg_sweep_small_bg.png", scale9 = 1, maxw = 548, maxh = 97, x = -274, y = 0, width = 548, height = 97 },
    { name = "title_bg", type = "sprite", img = "ui_common/name_bg.png", x = 0, y = 30 },
    { name = "title", type = "label", text = "\231\172\172\229\135\160\230\172\161", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = 30, width = 160, height = 40 },
    { name = "rongyu", type = "label", text = "\232\141\163\232\170\137\239\188\154999", size = 20, align = "left", color = 0xFFFFFFFF, x = -250, y = -15, width = 150, height = 40 },
    { name = "jifen", type = "label", text = "\232\141\163\232\170\137\239\188\154999", size = 20, align = "left", color = 0xFFFFFFFF, x = -90, y = -15, width = 150, height = 40 },
    { name = "gold", type = "label", text = "\232\141\163\232\170\137\239\188\154999", size = 20, align = "left", color = 0xFFFFFFFF, x = 70, y = -15, width = 150, height = 40 },
    { name = "win", type = "node", x = 230, y = 0 },
  },
}
return layout
