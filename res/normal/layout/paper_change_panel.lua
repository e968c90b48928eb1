-- paper_change_panel: the exchange dialog of one blueprint (ChangePanel): grade and name, pieces held and needed, the discounted exchanges left, the exchange button.
-- names: background txt_title btn_close txt_quality txt_name txt_pieces txt_discount btn_ok btn_ok_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/gear_dialog_bg.png", x = -280, y = 0, scale9 = 1, width = 560, height = 360 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 150, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 250, y = 150 },
    { name = "txt_quality", type = "label", text = "", size = 26, align = "center", color = 0xFFFFFFFF, x = -240, y = 90, width = 60, height = 36 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -170, y = 90, width = 380, height = 32 },
    { name = "txt_pieces", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -240, y = 40, width = 480, height = 28 },
    { name = "txt_discount", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -240, y = 0, width = 480, height = 28 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = -120 },
    { name = "btn_ok_txt", type = "label", text = "Exchange", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -120, width = 200, height = 30 },
  },
}
return layout
