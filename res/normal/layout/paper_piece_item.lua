-- paper_piece_item: one blueprint's pieces: grade, name, pieces owned and needed, the buy, source and exchange buttons. Row 1000 x 64.
-- names: bg txt_quality txt_name txt_pieces btn_buy btn_buy_txt btn_from btn_from_txt btn_change btn_change_txt
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_item_bar.png", x = -500, y = 0, scale9 = 1, width = 1000, height = 60 },
    { name = "txt_quality", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -490, y = 0, width = 50, height = 30 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -430, y = 0, width = 340, height = 30 },
    { name = "txt_pieces", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -60, y = 0, width = 190, height = 30 },
    { name = "btn_buy", type = "btn", img_normal = "ui_common/common_btn_small_blue.png", img_down = "ui_common/common_btn_small_blue_press.png", x = 410, y = 0 },
    { name = "btn_buy_txt", type = "label", text = "Buy", size = 16, align = "center", color = 0xFFFFFFFF, x = 350, y = 0, width = 120, height = 28 },
    { name = "btn_from", type = "btn", img_normal = "ui_common/refit_btn_small.png", img_down = "ui_common/refit_btn_small_press.png", x = 290, y = 0 },
    { name = "btn_from_txt", type = "label", text = "Source", size = 16, align = "center", color = 0xFFFFFFFF, x = 245, y = 0, width = 90, height = 28 },
    { name = "btn_change", type = "btn", img_normal = "ui_common/refit_btn_small.png", img_down = "ui_common/refit_btn_small_press.png", x = 180, y = 0 },
    { name = "btn_change_txt", type = "label", text = "Exchange", size = 16, align = "center", color = 0xFFFFFFFF, x = 135, y = 0, width = 90, height = 28 },
  },
}
return layout
