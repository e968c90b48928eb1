-- paper_piece_from_panel: where a blueprint's or a captain's pieces drop (PaperPieceFromPanel): the piece, pieces held and needed, and the stages (paper_piece_from_item rows under "list").
-- names: background txt_title btn_close txt_name txt_pieces list txt_empty stages_btn_prev stages_btn_prev_txt stages_txt_page stages_btn_next stages_btn_next_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/gear_dialog_bg.png", x = -360, y = 0, scale9 = 1, width = 720, height = 560 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 250, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 330, y = 250 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -330, y = 200, width = 366, height = 30 },
    { name = "txt_pieces", type = "label", text = "", size = 20, align = "right", color = 0xFFFFFFFF, x = 40, y = 200, width = 290, height = 30 },
    { name = "list", type = "node", x = 0, y = 140 },
    { name = "txt_empty", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = 0, width = 500, height = 30 },
    { name = "stages_btn_prev", type = "btn", img_normal = "ui_common/refit_btn_small.png", img_down = "ui_common/refit_btn_small_press.png", x = -100, y = -240 },
    { name = "stages_btn_prev_txt", type = "label", text = "<", size = 20, align = "center", color = 0xFFFFFFFF, x = -145, y = -240, width = 90, height = 28 },
    { name = "stages_txt_page", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -240, width = 80, height = 28 },
    { name = "stages_btn_next", type = "btn", img_normal = "ui_common/refit_btn_small.png", img_down = "ui_common/refit_btn_small_press.png", x = 100, y = -240 },
    { name = "stages_btn_next_txt", type = "label", text = ">", size = 20, align = "center", color = 0xFFFFFFFF, x = 55, y = -240, width = 90, height = 28 },
  },
}
return layout
