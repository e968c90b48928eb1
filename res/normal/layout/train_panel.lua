-- train_panel: the training of one ship (TrainPanel): the four trained values with the offer of the last training, two kinds of training, keep or drop the offer. Lines are fleet_line_item under "list".
-- names: background txt_title btn_close txt_ship list txt_offer txt_uses btn_train_1 btn_train_2 btn_save btn_cancel
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -400, y = 0, scale9 = 1, width = 800, height = 560 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 250, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 370, y = 250 },
    { name = "txt_ship", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -380, y = 200, width = 760, height = 30 },
    { name = "list", type = "node", x = 0, y = 140 },
    { name = "txt_offer", type = "label", text = "", size = 20, align = "center", color = 0xE6B422FF, x = -380, y = -110, width = 760, height = 30 },
    { name = "txt_uses", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -380, y = -145, width = 760, height = 30 },
    { name = "btn_train_1", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -240, y = -220 },
    { name = "btn_train_1_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -310, y = -220, width = 140, height = 30 },
    { name = "btn_train_2", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -80, y = -220 },
    { name = "btn_train_2_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -150, y = -220, width = 140, height = 30 },
    { name = "btn_save", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 80, y = -220 },
    { name = "btn_save_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 10, y = -220, width = 140, height = 30 },
    { name = "btn_cancel", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 240, y = -220 },
    { name = "btn_cancel_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 170, y = -220, width = 140, height = 30 },
  },
}
return layout
