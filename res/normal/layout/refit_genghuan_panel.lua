-- refit_genghuan_panel: the exchange view of the final refit (RefitGengHuanPanel): the present lines above the drawn ones, take or cancel.
-- Lines are refit_final_item rows under "old" and "new" (their lock buttons hidden).
-- names: bg txt_title btn_close txt_old old txt_new new btn_take btn_take_txt btn_cancel btn_cancel_txt
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/gear_plate.png", x = -380, y = 0, scale9 = 1, width = 760, height = 600 },
    { name = "txt_title", type = "label", text = "Exchange", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 270, width = 400, height = 36 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 350, y = 275 },
    { name = "txt_old", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -350, y = 235, width = 300, height = 28 },
    { name = "old", type = "node", x = 0, y = 200 },
    { name = "txt_new", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -350, y = -5, width = 300, height = 28 },
    { name = "new", type = "node", x = 0, y = -40 },
    { name = "btn_take", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 150, y = -270 },
    { name = "btn_take_txt", type = "label", text = "Take", size = 20, align = "center", color = 0xFFFFFFFF, x = 50, y = -270, width = 200, height = 30 },
    { name = "btn_cancel", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -150, y = -270 },
    { name = "btn_cancel_txt", type = "label", text = "Cancel", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = -270, width = 200, height = 30 },
  },
}
return layout
