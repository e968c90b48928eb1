-- paper_piece_outcome_panel: what a remould yields (PaperPieceOutComePanel): the ship's form now and after the remould, its cost, the blueprint pieces held and needed, and the pieces' stages (paper_piece_from_item rows under "list").
-- names: background txt_title btn_close txt_from txt_arrow txt_to txt_cost txt_pieces list txt_empty stages_btn_prev stages_btn_prev_txt stages_txt_page stages_btn_next stages_btn_next_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/gear_dialog_bg.png", x = -360, y = 0, scale9 = 1, width = 720, height = 580 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 260, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 330, y = 260 },
    { name = "txt_from", type = "label", text = "", size = 22, align = "right", color = 0xFFFFFFFF, x = -330, y = 210, width = 280, height = 30 },
    { name = "txt_arrow", type = "label", text = "->", size = 22, align = "center", color = 0xFFFFFFFF, x = -40, y = 210, width = 80, height = 30 },
    { name = "txt_to", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = 50, y = 210, width = 280, height = 30 },
    { name = "txt_cost", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -330, y = 175, width = 366, height = 28 },
    { name = "txt_pieces", type = "label", text = "", size = 18, align = "right", color = 0xFFFFFFFF, x = 40, y = 175, width = 290, height = 28 },
    { name = "list", type = "node", x = 0, y = 120 },
    { name = "txt_empty", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = -20, width = 500, height = 30 },
    { name = "stages_btn_prev", type = "btn", img_normal = "ui_common/refit_btn_small.png", img_down = "ui_common/refit_btn_small_press.png", x = -100, y = -250 },
    { name = "stages_btn_prev_txt", type = "label", text = "<", size = 20, align = "center", color = 0xFFFFFFFF, x = -145, y = -250, width = 90, height = 28 },
    { name = "stages_txt_page", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -40, y = -250, width = 80, height = 28 },
    { name = "stages_btn_next", type = "btn", img_normal = "ui_common/refit_btn_small.png", img_down = "ui_common/refit_btn_small_press.png", x = 100, y = -250 },
    { name = "stages_btn_next_txt", type = "label", text = ">", size = 20, align = "center", color = 0xFFFFFFFF, x = 55, y = -250, width = 90, height = 28 },
  },
}
return layout
