-- fuwen_upgrade_panel: the upgrade of one rune slot over the rune screen (FuWenUpgradePanel): the rune, what it raises, its level now and next, and the confirmation.
-- names: bg txt_title btn_close txt_name txt_bonus txt_level btn_ok btn_ok_txt
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -260, y = 0, scale9 = 1, width = 520, height = 320 },
    { name = "txt_title", type = "label", text = "Upgrade rune", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 125, width = 400, height = 36 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 230, y = 130 },
    { name = "txt_name", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -230, y = 70, width = 460, height = 32 },
    { name = "txt_bonus", type = "label", text = "", size = 20, align = "center", color = 0xB0E0B0FF, x = -230, y = 30, width = 460, height = 28 },
    { name = "txt_level", type = "label", text = "", size = 22, align = "center", color = 0xE6B422FF, x = -230, y = -15, width = 460, height = 30 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = -100 },
    { name = "btn_ok_txt", type = "label", text = "Upgrade", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -100, width = 200, height = 30 },
  },
}
return layout
