-- alloy_resolve_panel: the alloy resolve screen (AlloyResolvePanel): free alloys with ticks (alloy_resolve_item rows under "list", two columns, six a page), the four pools, the choice by level (btn_quality), resolve and the automatic-resolve switch.
-- names: background top_bar bottom_bar txt_title btn_close list txt_empty txt_page btn_prev btn_next txt_pool_1 txt_pool_2 txt_pool_3 txt_pool_4 ckb_auto txt_auto btn_quality btn_quality_txt btn_resolve btn_resolve_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "top_bar", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "bottom_bar", type = "sprite", img = "ui_common/common_bg_bottom_bar.png", x = 0, y = 0 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_title", type = "label", text = "Resolve", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "txt_pool_1", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -540, y = 240, width = 260, height = 26 },
    { name = "txt_pool_2", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = -270, y = 240, width = 260, height = 26 },
    { name = "txt_pool_3", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 0, y = 240, width = 260, height = 26 },
    { name = "txt_pool_4", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 270, y = 240, width = 260, height = 26 },
    { name = "list", type = "node", x = 0, y = 150 },
    { name = "txt_empty", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = 0, width = 400, height = 30 },
    { name = "txt_page", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -60, y = -250, width = 120, height = 26 },
    { name = "btn_prev", type = "btn", img_normal = "ui_common/common_left_arrow.png", img_down = "ui_common/common_left_arrow_active.png", x = -520, y = 0 },
    { name = "btn_next", type = "btn", img_normal = "ui_common/common_left_arrow.png", img_down = "ui_common/common_left_arrow_active.png", x = 520, y = 0 },
    { name = "ckb_auto", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = -520, y = -292 },
    { name = "txt_auto", type = "label", text = "Resolve automatically", size = 18, align = "left", color = 0xFFFFFFFF, x = -490, y = -292, width = 300, height = 30 },
    { name = "btn_quality", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 160, y = -292 },
    { name = "btn_quality_txt", type = "label", text = "By level", size = 20, align = "center", color = 0xFFFFFFFF, x = 60, y = -292, width = 200, height = 30 },
    { name = "btn_resolve", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 400, y = -292 },
    { name = "btn_resolve_txt", type = "label", text = "Resolve", size = 20, align = "center", color = 0xFFFFFFFF, x = 300, y = -292, width = 200, height = 30 },
  },
}
return layout
