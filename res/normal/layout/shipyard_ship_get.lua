-- shipyard_ship_get: the ship-obtained presentation (ShipyardShipGet): the new ship over the shipyard; a tap closes it.
-- names: background txt_title txt_name txt_quality ship_img
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -300, y = 0, scale9 = 1, width = 600, height = 360 },
    { name = "txt_title", type = "label", text = "New ship", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 140, width = 400, height = 40 },
    { name = "ship_img", type = "node", x = 0, y = 10 },
    { name = "txt_quality", type = "label", text = "", size = 30, align = "center", color = 0xFFFFFFFF, x = -200, y = -40, width = 400, height = 40 },
    { name = "txt_name", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -200, y = -100, width = 400, height = 40 },
  },
}
return layout
