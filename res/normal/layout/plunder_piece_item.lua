-- plunder_piece_item: one piece set of the plunder: its name, the pieces held of the set, the plunder button and the compose button.
-- List row, 860 x 110. Atlases: ui_common (the background frame is named without a folder).
-- names: bg txt_name txt_count btn_plunder btn_plunder/btn btn_plunder/txt_name btn_compose btn_compose/btn btn_compose/txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 860, maxh = 106, x = -430, y = 0, width = 860, height = 106 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -400, y = 18, width = 300, height = 36 },
    { name = "txt_count", type = "label", text = "", size = 20, align = "left", color = 0x00FF00FF, x = -400, y = -22, width = 300, height = 32 },
    { name = "btn_plunder", type = "node", x = 120, y = 0, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_compose", type = "node", x = 310, y = 0, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
