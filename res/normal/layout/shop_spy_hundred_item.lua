-- shop_spy_hundred_item: one blueprint of a hundred draws: its name and how many were drawn.
-- List row, 560 x 60, centred (the background's left edge is at -280).
-- names: bg txt_name txt_count
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "common_word_bgScale4.png", scale9 = 1, maxw = 560, maxh = 60, x = -280, y = 0, width = 560, height = 60 },
    { name = "txt_name", type = "label", text = "XXX", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 0, width = 380, height = 36 },
    { name = "txt_count", type = "label", text = "x1", size = 22, align = "right", color = 0xFFD200FF, x = 140, y = 0, width = 120, height = 36 },
  },
}
return layout
