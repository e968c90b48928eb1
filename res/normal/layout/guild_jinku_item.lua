-- guild_jinku_item: one row of the guild treasury ranking: rank, name and construction points.
-- List row, 430 x 31. Atlas: panel_guard_answer. bg and bg2 are alternatives of one place.
-- names: bg bg2 txt_mingci img txt_name txt_jianshe
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_guard_answer/panel_guard_answer_1.png", scale9 = 1, maxw = 430, maxh = 31, x = -215, y = 0, width = 430, height = 31 },
    { name = "bg2", type = "sprite", img = "panel_guard_answer/panel_guard_answer_2.png", scale9 = 1, maxw = 430, maxh = 31, x = -215, y = 0, width = 430, height = 31 },
    { name = "txt_mingci", type = "label", text = "88.", size = 18, align = "center", color = 0xFFFFFFFF, x = -210, y = 0, width = 60, height = 40 },
    { name = "img", type = "node", x = -180, y = 0 },
    { name = "txt_name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173", size = 18, align = "left", color = 0xFFFFFFFF, x = -130, y = 0, width = 180, height = 40 },
    { name = "txt_jianshe", type = "label", text = "123456789", size = 18, align = "right", color = 0x00FF00FF, x = 65, y = 0, width = 140, height = 40 },
  },
}
return layout
