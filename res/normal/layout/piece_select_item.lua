-- piece_select_item: one piece of a gift box: the highlight of the chosen piece, the frame, the piece's name; the cell is a button. Cell 160 x 100.
-- names: img_select frame btn txt_name
local layout = {
  children = {
    { name = "img_select", type = "sprite", img = "ui_common/piece_select_highlight.png", x = 0, y = 0, width = 162, height = 104 },
    { name = "frame", type = "sprite", img = "ui_common/gear_plate.png", x = -75, y = 0, scale9 = 1, width = 150, height = 92 },
    { name = "btn", type = "btn", img_normal = "ui_common/piece_select_cell.png", img_down = "ui_common/piece_select_cell.png", x = 0, y = 0 },
    { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -72, y = 0, width = 144, height = 60 },
  },
}
return layout
