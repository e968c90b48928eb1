-- paper_piece_from_item: one stage a piece drops in: normal or elite, the stage, reached or today's attempts, and the button that goes there. Row 660 x 60.
-- names: bg txt_kind txt_name txt_state btn_go btn_go_txt
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/gear_plate.png", x = -330, y = 0, scale9 = 1, width = 660, height = 58 },
    { name = "txt_kind", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -320, y = 0, width = 90, height = 28 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -225, y = 0, width = 240, height = 28 },
    { name = "txt_state", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 20, y = 0, width = 200, height = 28 },
    { name = "btn_go", type = "btn", img_normal = "ui_common/refit_btn_small.png", img_down = "ui_common/refit_btn_small_press.png", x = 270, y = 0 },
    { name = "btn_go_txt", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = 225, y = 0, width = 90, height = 28 },
  },
}
return layout
