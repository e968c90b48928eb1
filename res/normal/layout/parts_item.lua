-- parts_item: one part: grade, name, level, equipped-for types; the pick control at the row's end chooses it
-- and carries the chosen mark. Row 1000 x 56.
-- names: bg btn_pick txt_quality txt_name txt_level txt_equipfor txt_lock txt_chosen
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_item_bar.png", x = -500, y = 0, scale9 = 1, width = 1000, height = 52 },
    { name = "btn_pick", type = "btn", img_normal = "ui_common/parts_row_pick.png", img_down = "ui_common/parts_row_pick_press.png", x = 455, y = 0, width = 80, height = 44 },
    { name = "txt_quality", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -490, y = 0, width = 50, height = 30 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -430, y = 0, width = 300, height = 30 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -120, y = 0, width = 140, height = 30 },
    { name = "txt_equipfor", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 30, y = 0, width = 300, height = 30 },
    { name = "txt_lock", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 330, y = 0, width = 80, height = 30 },
    { name = "txt_chosen", type = "label", text = "", size = 20, align = "center", color = 0xE6B422FF, x = 415, y = 0, width = 80, height = 30 },
  },
}
return layout
