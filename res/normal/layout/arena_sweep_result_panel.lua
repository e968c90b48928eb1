-- arena_sweep_result_panel: the result of an arena sweep (ArenaSweepResultPanel): one row per fight (arena_sweep_result_item), the challenges left, the confirm button.
-- Framed dialog. Atlases: ui_common.
-- names: background txt_title huadong txt_count btn_ok txt_ok
local layout = {
  children = {
    { name = "background", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 620, maxh = 600, x = -310, y = 0, width = 620, height = 600 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 260, width = 400, height = 40 },
    { name = "huadong", type = "list", x = 0, y = 10, width = 560, height = 420 },
    { name = "txt_count", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = -220, width = 400, height = 30 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = -260 },
    { name = "txt_ok", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -260, width = 140, height = 40 },
  },
}
return layout
