-- jinggong_kf_panel: the training of one piece (JingGongKFPanel): its four trained values, and
-- the values a training offered, kept or discarded. Dialog. Atlases: ui_common.
-- names: txt_title btn_close txt_name txt_now txt_last btn_train txt_train btn_keep txt_keep btn_discard txt_discard
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Training", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 150, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 280, y = 170 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 80, width = 520, height = 28 },
    { name = "txt_now", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 40, width = 520, height = 28 },
    { name = "txt_last", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 0, width = 520, height = 28 },
    { name = "btn_train", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = -110 },
    { name = "txt_train", type = "label", text = "Train", size = 18, align = "center", color = 0xFFFFFFFF, x = -75, y = -123, width = 150, height = 26 },
    { name = "btn_keep", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = -170, y = -110 },
    { name = "txt_keep", type = "label", text = "Keep", size = 18, align = "center", color = 0xFFFFFFFF, x = -245, y = -123, width = 150, height = 26 },
    { name = "btn_discard", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 170, y = -110 },
    { name = "txt_discard", type = "label", text = "Discard", size = 18, align = "center", color = 0xFFFFFFFF, x = 95, y = -123, width = 150, height = 26 },
  },
}
return layout
