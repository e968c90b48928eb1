-- fuwen_slot_item: one rune slot of the rune screen: the rune, its level, the value it raises and its upgrade button.
-- List row, 700 x 82. Atlas: ui_common.
-- names: bg rune_icon txt_name txt_level txt_bonus btn_up btn_up_txt
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 700, height = 82 },
    { name = "rune_icon", type = "sprite", img = "ui_common/rune_icon.png", x = -300, y = 0, width = 64, height = 64 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -250, y = 16, width = 260, height = 30 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xE6B422FF, x = 20, y = 16, width = 140, height = 30 },
    { name = "txt_bonus", type = "label", text = "", size = 18, align = "left", color = 0xB0E0B0FF, x = -250, y = -18, width = 400, height = 26 },
    { name = "btn_up", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 250, y = 0 },
    { name = "btn_up_txt", type = "label", text = "Upgrade", size = 20, align = "center", color = 0xFFFFFFFF, x = 170, y = 0, width = 160, height = 30 },
  },
}
return layout
