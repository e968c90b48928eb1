-- parts_resolve_panel: the decomposition of several parts (PartsResolvePanel): the parts that may go (unlocked), a tap ticks or unticks one, the ticked count, "all" ticks every part that may go, and the decompose button sends them.
-- Rows are parts_item under "list".
-- names: background top_bar bottom_bar txt_title btn_close list txt_empty txt_count btn_all btn_all_txt btn_resolve btn_resolve_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "top_bar", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "bottom_bar", type = "sprite", img = "ui_common/common_bg_bottom_bar.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Decompose", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "list", type = "node", x = 0, y = 190 },
    { name = "txt_empty", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = 15, width = 400, height = 30 },
    { name = "txt_count", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -540, y = -292, width = 500, height = 30 },
    { name = "btn_all", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 310, y = -292 },
    { name = "btn_all_txt", type = "label", text = "All", size = 20, align = "center", color = 0xFFFFFFFF, x = 240, y = -292, width = 140, height = 30 },
    { name = "btn_resolve", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 470, y = -292 },
    { name = "btn_resolve_txt", type = "label", text = "Decompose", size = 20, align = "center", color = 0xFFFFFFFF, x = 400, y = -292, width = 140, height = 30 },
  },
}
return layout
