-- smrz_panel: the identity check (SmrzPanel): its state and reward, and while the check is to be done the entry of the date of birth (txt_birthday) and its submit; never the birth date.
-- names: background txt_title btn_close txt_state txt_reward txt_birthday btn_submit btn_ok
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -320, y = 0, scale9 = 1, width = 640, height = 400 },
    { name = "txt_title", type = "label", text = "panel_smrz_title", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 150, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 290, y = 170 },
    { name = "txt_state", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -260, y = 40, width = 520, height = 30 },
    { name = "txt_reward", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -260, y = 0, width = 520, height = 30 },
    { name = "txt_birthday", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -220, y = -78, width = 300, height = 36 },
    { name = "btn_submit", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 220, y = -60 },
    { name = "btn_submit_txt", type = "label", text = "panel_smrz_btn_submit", size = 20, align = "center", color = 0xFFFFFFFF, x = 150, y = -75, width = 140, height = 30 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = -140 },
    { name = "btn_ok_txt", type = "label", text = "alert_ok", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -155, width = 200, height = 30 },
  },
}
return layout
