-- shipyard_paper_item: one blueprint of the shipyard: grade, name, pieces and owned count, the build button, the sale of one. Row 1000 x 64.
-- names: bg txt_quality txt_name txt_type txt_pieces txt_count btn_build btn_build_txt btn_sell btn_sell_txt flag
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_item_bar.png", x = -500, y = 0, scale9 = 1, width = 1000, height = 60 },
    { name = "txt_quality", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -490, y = 0, width = 50, height = 30 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -430, y = 0, width = 300, height = 30 },
    { name = "txt_type", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -130, y = 0, width = 80, height = 30 },
    { name = "txt_pieces", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -40, y = 0, width = 150, height = 30 },
    { name = "txt_count", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 110, y = 0, width = 120, height = 30 },
    { name = "btn_sell", type = "btn", img_normal = "ui_common/common_btn_small_red.png", img_down = "ui_common/common_btn_small_red_press.png", x = 290, y = 0 },
    { name = "btn_sell_txt", type = "label", text = "Sell", size = 16, align = "center", color = 0xFFFFFFFF, x = 230, y = 0, width = 120, height = 28 },
    { name = "btn_build", type = "btn", img_normal = "ui_common/common_btn_small_red.png", img_down = "ui_common/common_btn_small_red_press.png", x = 410, y = 0 },
    { name = "btn_build_txt", type = "label", text = "Build", size = 16, align = "center", color = 0xFFFFFFFF, x = 350, y = 0, width = 120, height = 28 },
    { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 465, y = 22 },
  },
}
return layout
