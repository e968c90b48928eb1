-- guard_biwu_duihuan: the tournament's exchange of prestige for goods.
-- Framed panel, 933 x 548. Atlases: panel_guard_biwu, ui_common. The frame image is one the loader never draws.
-- names: bg title list icon number count close
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_guard_biwu/guard_biwu_duihuan_bg.png", x = 0, y = 0, width = 933, height = 548 },
    { name = "title", type = "label", text = "XXX", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 245, width = 300, height = 40 },
    { name = "list", type = "list", x = 0, y = 0, width = 842.2, height = 406.1 },
    { name = "icon", type = "sprite", img = "panel_guard_biwu/guard_biwu_prestige2_03.png", x = 0, y = -235, width = 35, height = 35 },
    { name = "number", type = "label", text = "XXX", size = 20, align = "right", color = 0xFFFFFFFF, x = -220, y = -235, width = 200, height = 40 },
    { name = "count", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 20, y = -235, width = 200, height = 40 },
    { name = "frame", type = "sprite", img = "ui_frames/Interface-frame.png", x = 0, y = 0 },
    { name = "close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 440, y = 250 },
  },
}
return layout
