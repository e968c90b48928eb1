-- choose_camp_panel: the camp choice of role creation (ChooseCampPanel).
-- names: background txt_title btn_close btn_camp_1 btn_camp_2 btn_camp_3
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -450, y = 0, scale9 = 1, width = 900, height = 480 },
    { name = "txt_title", type = "label", text = "panel_choose_camp_title", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 190, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 420, y = 210 },
    { name = "btn_camp_1", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -280, y = 0 },
    { name = "btn_camp_1_txt", type = "label", text = "panel_choose_camp_1", size = 20, align = "center", color = 0xFFFFFFFF, x = -380, y = -15, width = 200, height = 30 },
    { name = "btn_camp_2", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
    { name = "btn_camp_2_txt", type = "label", text = "panel_choose_camp_2", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -15, width = 200, height = 30 },
    { name = "btn_camp_3", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 280, y = 0 },
    { name = "btn_camp_3_txt", type = "label", text = "panel_choose_camp_3", size = 20, align = "center", color = 0xFFFFFFFF, x = 180, y = -15, width = 200, height = 30 },
  },
}
return layout
