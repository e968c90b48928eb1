-- atlas_main_item: one atlas entry: its name and whether it is collected. Cell 130 x 110.
-- names: bg txt_name txt_owned
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/itemBack_item_sml_1.png", x = -60, y = 0, scale9 = 1, width = 120, height = 100 },
    { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -60, y = 15, width = 120, height = 30 },
    { name = "txt_owned", type = "label", text = "", size = 16, align = "center", color = 0xE6B422FF, x = -60, y = -20, width = 120, height = 30 },
  },
}
return layout
