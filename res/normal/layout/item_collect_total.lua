-- item_collect_total: one line of the total bonus of all collection sets.
-- List row, 288 x 30. Atlas: ui_common.
-- names: bg attr
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", scale9 = 1, maxw = 288, maxh = 30, x = -144, y = 0, width = 288, height = 30 },
    { name = "attr", type = "node", x = -130, y = 0 },
  },
}
return layout
