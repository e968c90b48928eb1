-- decoration_info_panel: one medal (DecorationInfoPanel): name, level and cap, quality, experience, property, where it is fitted; the action button its opener names and the ship button.
-- Full-screen window. Atlases: ui_common, decoration_dialog.
-- names: bg txt_title btn_close txt_name txt_level txt_quality txt_exp txt_prop txt_ship btn_action txt_action btn_ship txt_ship_btn btn_quality txt_quality_btn btn_transform txt_transform_btn
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "decoration_dialog/dec_dialog_bg.png", x = 0, y = 0, width = 1100, height = 600 },
    { name = "txt_title", type = "label", text = "Medal", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "txt_name", type = "label", text = "", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 170, width = 600, height = 34 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = -300, y = 120, width = 280, height = 28 },
    { name = "txt_quality", type = "label", text = "", size = 20, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 20, y = 120, width = 280, height = 28 },
    { name = "txt_exp", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 80, width = 600, height = 28 },
    { name = "txt_prop", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 40, width = 600, height = 28 },
    { name = "txt_ship", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 0, width = 600, height = 28 },
    { name = "btn_action", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = -150, y = -150 },
    { name = "txt_action", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -225, y = -163, width = 150, height = 26 },
    { name = "btn_ship", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 150, y = -150 },
    { name = "txt_ship_btn", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 75, y = -163, width = 150, height = 26 },
    { name = "btn_quality", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = -150, y = -230 },
    { name = "txt_quality_btn", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -225, y = -230, width = 150, height = 26 },
    { name = "btn_transform", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 150, y = -230 },
    { name = "txt_transform_btn", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 75, y = -230, width = 150, height = 26 },
  },
}
return layout
