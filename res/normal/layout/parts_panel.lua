-- parts_panel: the parts screen (PartsPanel): the parts with level, grade and the ship types they fit; upgrade, lock, decompose and reduce (after its preview) the chosen one; the decomposition of several opens the resolve screen.
-- Rows are parts_item under "list".
-- names: background top_bar bottom_bar txt_title btn_close list txt_empty txt_selected btn_upgrade btn_decompose btn_lock btn_detail btn_restore btn_restore_txt btn_resolve btn_resolve_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "top_bar", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "bottom_bar", type = "sprite", img = "ui_common/common_bg_bottom_bar.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Parts", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "list", type = "node", x = 0, y = 190 },
    { name = "txt_empty", type = "label", text = "No parts yet", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = 15, width = 400, height = 30 },
    { name = "txt_selected", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -540, y = -292, width = 500, height = 30 },
    { name = "btn_upgrade", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 150, y = -292 },
    { name = "btn_upgrade_txt", type = "label", text = "Upgrade", size = 20, align = "center", color = 0xFFFFFFFF, x = 80, y = -292, width = 140, height = 30 },
    { name = "btn_lock", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 310, y = -292 },
    { name = "btn_lock_txt", type = "label", text = "Lock", size = 20, align = "center", color = 0xFFFFFFFF, x = 240, y = -292, width = 140, height = 30 },
    { name = "btn_decompose", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 470, y = -292 },
    { name = "btn_decompose_txt", type = "label", text = "Decompose", size = 20, align = "center", color = 0xFFFFFFFF, x = 400, y = -292, width = 140, height = 30 },
    { name = "btn_restore", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 320, y = -232 },
    { name = "btn_restore_txt", type = "label", text = "Reduce", size = 20, align = "center", color = 0xFFFFFFFF, x = 255, y = -232, width = 130, height = 30 },
    { name = "btn_detail", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 490, y = -232 },
    { name = "btn_detail_txt", type = "label", text = "Detail", size = 20, align = "center", color = 0xFFFFFFFF, x = 390, y = -232, width = 200, height = 30 },
    { name = "btn_resolve", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 150, y = -232 },
    { name = "btn_resolve_txt", type = "label", text = "Decompose several", size = 18, align = "center", color = 0xFFFFFFFF, x = 70, y = -232, width = 160, height = 30 },
  },
}
return layout
