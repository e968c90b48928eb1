-- old_player_back_panel: the come-back gift (OldPlayerBackPanel): the gift's contents in index order.
-- names: background txt_title btn_close txt_item_1 txt_item_2 txt_item_3 txt_item_4 btn_get
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -350, y = 0, scale9 = 1, width = 700, height = 440 },
    { name = "txt_title", type = "label", text = "panel_old_player_back_title", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 170, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 320, y = 190 },
    { name = "txt_item_1", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -300, y = 80, width = 600, height = 30 },
    { name = "txt_item_2", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -300, y = 40, width = 600, height = 30 },
    { name = "txt_item_3", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -300, y = 0, width = 600, height = 30 },
    { name = "txt_item_4", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -300, y = -40, width = 600, height = 30 },
    { name = "btn_get", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = -160 },
    { name = "btn_get_txt", type = "label", text = "panel_old_player_back_get", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -175, width = 200, height = 30 },
  },
}
return layout
