-- decoration_zhuanhua_panel: the medal conversion (DecorationZhuanhuaPanel): the free, unlocked medals with ticks (decoration_resolve_item rows
-- under "list", two columns, six a page) and the conversion of the ticked medals.
-- names: background top_bar txt_title btn_close txt_ticked list txt_empty txt_page btn_prev btn_next btn_convert btn_convert_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "top_bar", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Convert", size = 28, align = "center", color = 0xE6B422FF, shadow = 1, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_ticked", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -540, y = 250, width = 400, height = 30 },
    { name = "list", type = "node", x = 0, y = 150 },
    { name = "txt_empty", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 0, width = 400, height = 30 },
    { name = "txt_page", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -60, y = -250, width = 120, height = 26 },
    { name = "btn_prev", type = "btn", img_normal = "ui_common/common_left_arrow.png", img_down = "ui_common/common_left_arrow_active.png", x = -520, y = 0 },
    { name = "btn_next", type = "btn", img_normal = "ui_common/common_left_arrow.png", img_down = "ui_common/common_left_arrow_active.png", x = 520, y = 0 },
    { name = "btn_convert", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 400, y = -292 },
    { name = "btn_convert_txt", type = "label", text = "Convert", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 300, y = -292, width = 200, height = 30 },
  },
}
return layout
