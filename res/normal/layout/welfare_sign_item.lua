-- welfare_sign_item: one day of the monthly sign-in: its number, the taken mark, and the mark of the day that can be signed today.
-- List cell, 150 x 150. Atlas: ui_common.
-- names: background txt_day taken today
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 140, height = 140 },
    { name = "txt_day", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 25, width = 140, height = 30 },
    { name = "taken", type = "label", text = "OK", size = 26, align = "center", color = 0x66CC66FF, shadow = 1, x = -70, y = -15, width = 140, height = 30 },
    { name = "today", type = "label", text = "!", size = 26, align = "center", color = 0xE6B422FF, shadow = 1, x = -70, y = -50, width = 140, height = 30 },
  },
}
return layout
