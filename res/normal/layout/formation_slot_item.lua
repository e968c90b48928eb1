-- formation_slot_item: one line-up slot: slot number, ship name and level. Cell 110 x 150.
-- names: bg txt_slot txt_name txt_level
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/panel_marine_ship_bg_1.png", x = -52, y = 0, scale9 = 1, width = 104, height = 140 },
    { name = "txt_slot", type = "label", text = "1", size = 18, align = "left", color = 0xE6B422FF, x = -48, y = 57, width = 96, height = 24 },
    { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -52, y = 15, width = 104, height = 30 },
    { name = "txt_level", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -52, y = -20, width = 104, height = 30 },
  },
}
return layout
