-- choose_person_panel: the portrait choice of a new role (ChoosePersonPanel); the cards are choose_person_item.
-- names: background txt_title btn_close txt_camp cards input_bg txt_name btn_ok
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -500, y = 0, scale9 = 1, width = 1000, height = 600 },
    { name = "txt_title", type = "label", text = "panel_choose_person_title", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 250, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 270 },
    { name = "txt_camp", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = 212, width = 400, height = 30 },
    { name = "cards", type = "node", x = 0, y = 20 },
    { name = "input_bg", type = "sprite", img = "ui_common/common_input_bg.png", x = -200, y = -220, scale9 = 1, width = 400, height = 50 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -190, y = -215, width = 380, height = 40 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 300, y = -240 },
    { name = "btn_ok_txt", type = "label", text = "alert_ok", size = 20, align = "center", color = 0xFFFFFFFF, x = 200, y = -255, width = 200, height = 30 },
  },
}
return layout
