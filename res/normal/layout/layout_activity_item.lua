-- layout_activity_item: a button of the limited-time activity bar on the home-port screen.
-- names: name btn dayLast day timeLast flag
local layout = {
  children = {
    { name = "btn", type = "btn", img_normal = "ui_main/ui_main_activity_item.png", img_down = "ui_main/ui_main_activity_item_press.png", x = 0, y = 0 },
    { name = "name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 100, height = 22, x = -50, y = -38 },
    { name = "dayLast", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 100, height = 20, x = -50, y = 36 },
    { name = "day", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 30, height = 20, x = -10, y = 36 },
    { name = "timeLast", type = "label", text = "", size = 14, align = "center", color = 0xFFFFFFFF, shadow = 1, width = 100, height = 20, x = -50, y = 36 },
    { name = "flag", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 30, y = 30 },
  },
}
return layout
