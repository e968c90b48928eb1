-- shipyard_panel: the shipyard (ShipyardPanel): tabs build, combine and special; the blueprints with their pieces and the build button.
-- Rows are shipyard_paper_item under "list", one column.
-- names: background top_bar bottom_bar txt_title btn_close tab_1 tab_2 tab_3 tab_1_txt tab_2_txt tab_3_txt list txt_discount txt_convert txt_empty btn_paper btn_paper_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "top_bar", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "bottom_bar", type = "sprite", img = "ui_common/common_bg_bottom_bar.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Shipyard", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "tab_1", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab_press.png", x = -450, y = 200 },
    { name = "tab_1_txt", type = "label", text = "Build", size = 20, align = "center", color = 0xFFFFFFFF, x = -530, y = 200, width = 160, height = 30 },
    { name = "tab_2", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab_press.png", x = -270, y = 200 },
    { name = "tab_2_txt", type = "label", text = "Combine", size = 20, align = "center", color = 0xFFFFFFFF, x = -350, y = 200, width = 160, height = 30 },
    { name = "tab_3", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab_press.png", x = -90, y = 200 },
    { name = "tab_3_txt", type = "label", text = "Special", size = 20, align = "center", color = 0xFFFFFFFF, x = -170, y = 200, width = 160, height = 30 },
    { name = "list", type = "node", x = 0, y = 140 },
    { name = "txt_discount", type = "label", text = "", size = 20, align = "right", color = 0xFFFFFFFF, x = 150, y = 205, width = 380, height = 30 },
    { name = "txt_convert", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -540, y = -292, width = 500, height = 30 },
    { name = "txt_empty", type = "label", text = "No blueprint yet", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = 15, width = 400, height = 30 },
    { name = "btn_paper", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 450, y = -292 },
    { name = "btn_paper_txt", type = "label", text = "Blueprints", size = 20, align = "center", color = 0xFFFFFFFF, x = 350, y = -292, width = 200, height = 30 },
  },
}
return layout
