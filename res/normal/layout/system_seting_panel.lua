-- system_seting_panel: the settings (SystemSetingPanel): the music and the sound effects, each a switch.
-- names: background txt_title btn_close txt_music btn_music btn_music_txt txt_effect btn_effect btn_effect_txt txt_alarm btn_alarm btn_alarm_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -300, y = 0, scale9 = 1, width = 600, height = 360 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 140, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 270, y = 150 },
    { name = "txt_music", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -240, y = 45, width = 240, height = 34 },
    { name = "btn_music", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 150, y = 45 },
    { name = "btn_music_txt", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = 80, y = 45, width = 140, height = 30 },
    { name = "txt_effect", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -240, y = -55, width = 240, height = 34 },
    { name = "btn_effect", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 150, y = -55 },
    { name = "btn_effect_txt", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = 80, y = -55, width = 140, height = 30 },
    { name = "txt_alarm", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -240, y = -135, width = 240, height = 34 },
    { name = "btn_alarm", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 150, y = -135 },
    { name = "btn_alarm_txt", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = 80, y = -135, width = 140, height = 30 },
  },
}
return layout
