-- arena_exchange_panel: the arena's honour exchange (ArenaDuiHuanPanel): the rows of the arena exchange table (contest_exchange_item, 842 x 100) in "list" and the player's arena rank.
-- Atlas: ui_common.
-- names: background txt_title btn_close list txt_points txt_empty
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Honour Exchange", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "list", type = "list", x = 0, y = 10, width = 842, height = 460 },
    { name = "txt_points", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -250, y = -262, width = 500, height = 36 },
    { name = "txt_empty", type = "label", text = "", size = 22, align = "center", color = 0x999999FF, x = -300, y = 0, width = 600, height = 40 },
  },
}
return layout
