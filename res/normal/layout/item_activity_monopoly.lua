-- item_activity_monopoly: one row of the Monopoly board's top-ten list: rank, name, score and a second text.
-- List row, 333 x 37. Atlas: panel_activity_monopoly.
-- names: bg txt_position img player_name count request
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_activity_monopoly/panel_activity_monopoly_bg_left_up_bg.png", x = 0, y = 0, width = 333, height = 37 },
    { name = "txt_position", type = "label", text = "\228\184\128\228\186\140\228\184\137", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -165, y = 0, width = 60, height = 40 },
    { name = "img", type = "node", x = -135, y = 0 },
    { name = "player_name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -95, y = 0, width = 150, height = 40 },
    { name = "count", type = "label", text = "99999", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 55, y = 0, width = 100, height = 40 },
    { name = "request", type = "label", text = "XXX", size = 14, align = "left", color = 0xFFFFFFFF, x = -95, y = 0, width = 250, height = 34 },
  },
}
return layout
