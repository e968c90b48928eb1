-- layout_activity_item: a button of the limited-time activity bar on the home-port screen.
-- The bar places an item by a point 57.5 left of and 58 above its cell's centre.
-- names: name btn dayLast day timeLast flag
local layout = {
  children = {
    { name = "btn", type = "btn", img_normal = "ui_main/ui_main_activity_item.png", img_down = "ui_main/ui_main_activity_item_press.png", x = 57.5, y = -58 },
    { name = "name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 100, height = 22, x = 7.5, y = -96 },
    { name = "dayLast", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 100, height = 20, x = 7.5, y = -22 },
    { name = "day", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 30, height = 20, x = 47.5, y = -22 },
    { name = "timeLast", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 100, height = 20, x = 7.5, y = -22 },
    { name = "flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 87.5, y = -28 },
  },
}
return layout
