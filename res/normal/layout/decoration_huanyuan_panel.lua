-- decoration_huanyuan_panel: the medal restore (DecorationHuanyuanPanel): the unlocked medals with experience (decoration_huanyuan_item rows under
-- "list", three a page), each with its restore and, when free, its decomposition.
-- names: background top_bar txt_title btn_close list txt_empty txt_page btn_prev btn_next
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "top_bar", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Restore", size = 28, align = "center", color = 0xE6B422FF, shadow = 1, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "list", type = "node", x = 0, y = 150 },
    { name = "txt_empty", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 0, width = 400, height = 30 },
    { name = "txt_page", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -60, y = -292, width = 120, height = 26 },
    { name = "btn_prev", type = "btn", img_normal = "ui_common/common_left_arrow.png", img_down = "ui_common/common_left_arrow_active.png", x = -520, y = 0 },
    { name = "btn_next", type = "btn", img_normal = "ui_common/common_left_arrow.png", img_down = "ui_common/common_left_arrow_active.png", x = 520, y = 0 },
  },
}
return layout
