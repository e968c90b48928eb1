-- jinggong_gz_panel: the remould of one piece (JingGongGZPanel): its remould level and the material
-- it takes. Dialog. Atlases: ui_common.
-- names: txt_title btn_close txt_name txt_remould txt_have btn_ok txt_ok
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Remould", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 150, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 280, y = 170 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 80, width = 520, height = 28 },
    { name = "txt_remould", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 40, width = 520, height = 28 },
    { name = "txt_have", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 0, width = 520, height = 28 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = -110 },
    { name = "txt_ok", type = "label", text = "Remould", size = 18, align = "center", color = 0xFFFFFFFF, x = -75, y = -123, width = 150, height = 26 },
  },
}
return layout
