-- panel_changeCamp: the camp change (ChangeCampPanel): the three camps; a choice asks for the change.
-- names: background txt_title txt_desc btn_close btn_camp_1 btn_camp_1_txt btn_camp_2 btn_camp_2_txt btn_camp_3 btn_camp_3_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_changeCamp/changeCamp_bg.png", x = 0, y = 0, width = 900, height = 480 },
    { name = "txt_title", type = "label", text = "panel_change_camp_title", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 190, width = 400, height = 40 },
    { name = "txt_desc", type = "label", text = "panel_change_camp_desc", size = 20, align = "center", color = 0xFFFFFFFF, x = -400, y = 120, width = 800, height = 60 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 420, y = 210 },
    { name = "btn_camp_1", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -280, y = 0 },
    { name = "btn_camp_1_txt", type = "label", text = "panel_personinf_txt_camp_1", size = 20, align = "center", color = 0xFFFFFFFF, x = -400, y = -60, width = 240, height = 30 },
    { name = "btn_camp_2", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
    { name = "btn_camp_2_txt", type = "label", text = "panel_personinf_txt_camp_2", size = 20, align = "center", color = 0xFFFFFFFF, x = -120, y = -60, width = 240, height = 30 },
    { name = "btn_camp_3", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 280, y = 0 },
    { name = "btn_camp_3_txt", type = "label", text = "panel_personinf_txt_camp_3", size = 20, align = "center", color = 0xFFFFFFFF, x = 160, y = -60, width = 240, height = 30 },
  },
}
return layout
