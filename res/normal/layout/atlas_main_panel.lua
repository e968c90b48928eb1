-- atlas_main_panel: the collection atlas (AtlasMainPanel): pages ships, medals, captains and aircraft; collected entries are marked.
-- Cells are atlas_main_item under "grid", eight to a row.
-- names: background top_bar bottom_bar txt_title btn_close tab_1 tab_2 tab_3 tab_4 tab_1_txt tab_2_txt tab_3_txt tab_4_txt grid txt_count txt_collect txt_notice btn_collect
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "top_bar", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "bottom_bar", type = "sprite", img = "ui_common/common_bg_bottom_bar.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Atlas", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "tab_1", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab_press.png", x = -450, y = 200 },
    { name = "tab_1_txt", type = "label", text = "Ships", size = 20, align = "center", color = 0xFFFFFFFF, x = -530, y = 200, width = 160, height = 30 },
    { name = "tab_2", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab_press.png", x = -270, y = 200 },
    { name = "tab_2_txt", type = "label", text = "Medals", size = 20, align = "center", color = 0xFFFFFFFF, x = -350, y = 200, width = 160, height = 30 },
    { name = "tab_3", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab_press.png", x = -90, y = 200 },
    { name = "tab_3_txt", type = "label", text = "Captains", size = 20, align = "center", color = 0xFFFFFFFF, x = -170, y = 200, width = 160, height = 30 },
    { name = "tab_4", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab_press.png", x = 90, y = 200 },
    { name = "tab_4_txt", type = "label", text = "Aircraft", size = 20, align = "center", color = 0xFFFFFFFF, x = 10, y = 200, width = 160, height = 30 },
    { name = "grid", type = "node", x = -490, y = 110 },
    { name = "txt_count", type = "label", text = "", size = 20, align = "right", color = 0xFFFFFFFF, x = 200, y = 200, width = 330, height = 30 },
    { name = "txt_collect", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -540, y = -292, width = 600, height = 30 },
    { name = "txt_notice", type = "label", text = "", size = 20, align = "center", color = 0xE6B422FF, x = -300, y = -225, width = 600, height = 30 },
    { name = "btn_collect", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 450, y = -292 },
    { name = "btn_collect_txt", type = "label", text = "Sets", size = 20, align = "center", color = 0xFFFFFFFF, x = 350, y = -292, width = 200, height = 30 },
  },
}
return layout
