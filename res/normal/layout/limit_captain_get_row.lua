-- limit_captain_get_row: one recruited captain on the ten-recruitment result: its name and what it became.
-- List row, 600 x 40. Atlas: panel_limit_captain.
-- names: bg txt_name txt_state
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_limit_captain/limit_captain_get_row_bg.png", x = 0, y = 0, width = 590, height = 36 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -285, y = 0, width = 260, height = 30 },
    { name = "txt_state", type = "label", text = "", size = 20, align = "left", color = 0xE6B422FF, x = 0, y = 0, width = 280, height = 30 },
  },
}
return layout
