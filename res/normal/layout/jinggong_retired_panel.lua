-- jinggong_retired_panel: the reduction preview of one piece (JingGongRetiredPanel): the gold, remould
-- material and items it returns, confirmed or cancelled. Dialog. Atlases: ui_common.
-- names: txt_title btn_close txt_name txt_gold txt_material txt_items btn_cancel txt_cancel btn_ok txt_ok
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Reduction", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 150, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 280, y = 170 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 90, width = 520, height = 28 },
    { name = "txt_gold", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 54, width = 520, height = 28 },
    { name = "txt_material", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 18, width = 520, height = 28 },
    { name = "txt_items", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -260, y = -18, width = 520, height = 28 },
    { name = "btn_cancel", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -150, y = -120 },
    { name = "txt_cancel", type = "label", text = "Cancel", size = 18, align = "center", color = 0xFFFFFFFF, x = -225, y = -133, width = 150, height = 26 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 150, y = -120 },
    { name = "txt_ok", type = "label", text = "Reduce", size = 18, align = "center", color = 0xFFFFFFFF, x = 75, y = -133, width = 150, height = 26 },
  },
}
return layout
