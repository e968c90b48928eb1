-- jinggong_detil_panel: one piece of precision equipment in detail (JingGongDetilPanel): type, quality,
-- levels, trained values and where it is fitted; the ways to its upgrade, remould, training,
-- reduction and the fitted ship's totals; a fitted piece steps between the filled slots of its
-- ship. Full-screen window. Atlases: ui_common.
-- names: txt_title btn_close img_icon txt_name txt_type txt_quality txt_level txt_remould_lv txt_trained txt_state txt_lock btn_upgrade txt_upgrade btn_remould txt_remould btn_train txt_train btn_retire txt_retire btn_total txt_total btn_prev txt_prev btn_next txt_next
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Precision equipment", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "img_icon", type = "sprite", img = "ui_common/common_bg_item.png", x = -360, y = 60, width = 220, height = 220 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -470, y = -80, width = 220, height = 30 },
    { name = "txt_type", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 170, width = 346, height = 28 },
    { name = "txt_quality", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 200, y = 170, width = 260, height = 28 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = -150, y = 130, width = 346, height = 28 },
    { name = "txt_remould_lv", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = 200, y = 130, width = 260, height = 28 },
    { name = "txt_trained", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 90, width = 650, height = 28 },
    { name = "txt_state", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 50, width = 650, height = 28 },
    { name = "txt_lock", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 10, width = 300, height = 28 },
    { name = "btn_upgrade", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -100, y = -150 },
    { name = "txt_upgrade", type = "label", text = "Upgrade", size = 18, align = "center", color = 0xFFFFFFFF, x = -175, y = -163, width = 150, height = 26 },
    { name = "btn_remould", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 70, y = -150 },
    { name = "txt_remould", type = "label", text = "Remould", size = 18, align = "center", color = 0xFFFFFFFF, x = -5, y = -163, width = 150, height = 26 },
    { name = "btn_train", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 240, y = -150 },
    { name = "txt_train", type = "label", text = "Train", size = 18, align = "center", color = 0xFFFFFFFF, x = 165, y = -163, width = 150, height = 26 },
    { name = "btn_retire", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 410, y = -150 },
    { name = "txt_retire", type = "label", text = "Reduce", size = 18, align = "center", color = 0xFFFFFFFF, x = 335, y = -163, width = 150, height = 26 },
    { name = "btn_total", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -270, y = -150 },
    { name = "txt_total", type = "label", text = "Ship totals", size = 18, align = "center", color = 0xFFFFFFFF, x = -345, y = -163, width = 150, height = 26 },
    { name = "btn_prev", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -200, y = -250 },
    { name = "txt_prev", type = "label", text = "<", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -275, y = -263, width = 150, height = 26 },
    { name = "btn_next", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 200, y = -250 },
    { name = "txt_next", type = "label", text = ">", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 125, y = -263, width = 150, height = 26 },
  },
}
return layout
