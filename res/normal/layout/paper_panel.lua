-- paper_panel: the blueprint screen (PaperPanel): the blueprint pieces owned and needed, with the piece purchase and the blueprint draws.
-- Rows are paper_piece_item under "list".
-- names: background top_bar bottom_bar txt_title btn_close list txt_empty btn_draw btn_draw_ten btn_quality btn_quality_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "top_bar", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "bottom_bar", type = "sprite", img = "ui_common/common_bg_bottom_bar.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Blueprints", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "list", type = "node", x = 0, y = 190 },
    { name = "txt_empty", type = "label", text = "No pieces yet", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = 15, width = 400, height = 30 },
    { name = "btn_draw", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 300, y = -292 },
    { name = "btn_draw_txt", type = "label", text = "Draw", size = 20, align = "center", color = 0xFFFFFFFF, x = 200, y = -292, width = 166, height = 30 },
    { name = "btn_draw_ten", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 470, y = -292 },
    { name = "btn_draw_ten_txt", type = "label", text = "Draw ten", size = 20, align = "center", color = 0xFFFFFFFF, x = 370, y = -292, width = 200, height = 30 },
    { name = "btn_quality", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -450, y = -292 },
    { name = "btn_quality_txt", type = "label", text = "Grades", size = 20, align = "center", color = 0xFFFFFFFF, x = -550, y = -292, width = 200, height = 30 },
  },
}
return layout
