-- bag_panel: the warehouse (BagPanel): one row per item stack (bag_item), the number of stacks, a line when the bag is empty.
-- Full-screen window. Atlases: ui_common, parts_own.
-- names: background txt_title btn_close huadong txt_count txt_none
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 280, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "txt_count", type = "label", text = "", size = 20, align = "right", color = 0xFFFFFFFF, x = 250, y = 240, width = 280, height = 30 },
    { name = "huadong", type = "list", x = 0, y = -30, width = 1060, height = 500 },
    { name = "txt_none", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -300, y = 0, width = 600, height = 40 },
  },
}
return layout
