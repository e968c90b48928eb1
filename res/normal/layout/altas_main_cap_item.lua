-- altas_main_cap_item: the cell of one captain on the collection atlas's captain page.
-- List cell without a background; its panel gives the cell size.
-- names: img comment_1 comment_2
local layout = {
  children = {
    { name = "img", type = "node", x = 0, y = 20 },
    { name = "comment_1", type = "label", text = "XXX", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -91, y = -60, width = 182, height = 30 },
    { name = "comment_2", type = "label", text = "XXX", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -91, y = -90, width = 182, height = 30 },
  },
}
return layout
