-- decoration_select_item: the cell of one medal of a medal gift to pick from.
-- Cell without a background; "btn", a clear button over the icon, takes the tap. Atlases: ui_common, paper_ship_item.
-- names: img img_select frame txt_name shuoming btn
local layout = {
  children = {
    { name = "img", type = "node", x = 0, y = 0 },
    { name = "img_select", type = "sprite", img = "paper_ship_item/game_paper_right_btn.png", x = 0, y = 0, width = 162, height = 158 },
    { name = "frame", type = "sprite", img = "ui_common/common_item_frame.png", x = 0, y = 0, width = 94, height = 95 },
    { name = "btn", type = "btn", img_normal = "ui_common/transparent_cell.png", img_down = "ui_common/transparent_cell.png", x = 0, y = 0 },
    { name = "txt_name", type = "label", text = "XXX", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = -65, width = 160, height = 40 },
    { name = "shuoming", type = "label", text = "XXX", size = 16, align = "center", color = 0xFFFFFFFF, x = -80, y = -92, width = 160, height = 40 },
  },
}
return layout
