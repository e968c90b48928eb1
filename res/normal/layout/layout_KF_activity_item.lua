-- layout_KF_activity_item: a button of the cross-server activity bar on the home-port screen.
-- The bar places an item by a point 10 right of its cell's left edge and 47 above its row's
-- centre; the picture stands in the middle of the cell with the name on it.
-- names: name btn dayLast day timeLast flag
local layout = {
  children = {
    { name = "btn", type = "btn", img_normal = "ui_main/ui_main_activity_item.png", img_down = "ui_main/ui_main_activity_item_press.png", x = 55, y = -47 },
    { name = "name", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, fit = 1, width = 124, height = 34, x = -7, y = -66 },
    { name = "dayLast", type = "label", text = "", size = 12, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 100, height = 16, x = 5, y = -22 },
    { name = "day", type = "label", text = "", size = 12, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 40, height = 16, x = 42.5, y = -22 },
    { name = "timeLast", type = "label", text = "", size = 12, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 100, height = 16, x = 5, y = -22 },
    { name = "flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 95, y = -15 },
  },
}
return layout
