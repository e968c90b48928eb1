-- layout_activity_item: a button of the limited-time activity bar on the home-port screen.
-- The bar places an item by a point 57.5 left of and 58 above its cell's centre; the name and
-- the countdown lie on the picture, so an item keeps to its row's height.
-- names: name btn dayLast day timeLast flag
local layout = {
  children = {
    { name = "btn", type = "btn", img_normal = "ui_main/ui_main_activity_item.png", img_down = "ui_main/ui_main_activity_item_press.png", x = 57.5, y = -52 },
    { name = "name", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, fit = 1, width = 104, height = 34, x = 5.5, y = -70 },
    { name = "dayLast", type = "label", text = "", size = 12, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 100, height = 16, x = 7.5, y = -27 },
    { name = "day", type = "label", text = "", size = 12, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 40, height = 16, x = 45, y = -27 },
    { name = "timeLast", type = "label", text = "", size = 12, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 100, height = 16, x = 7.5, y = -27 },
    { name = "flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 98, y = -20 },
  },
}
return layout
