-- adviser_panel: the adviser (AdviserPanel): the two books, the types of the current book (rows adviser_type_item, 262 x 104, in "type_list") and the advice of the selected type (rows adviser_item, 651 x 122, in "item_list").
-- Atlases: panel_day_mission, panel_adviser, ui_common.
-- names: background txt_title btn_close book_1 book_2 book_1_txt book_2_txt type_list item_list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Adviser", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "book_1", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab_press.png", x = -450, y = 220 },
    { name = "book_1_txt", type = "label", text = "Power", size = 20, align = "center", color = 0xFFFFFFFF, x = -530, y = 220, width = 160, height = 30 },
    { name = "book_2", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab_press.png", x = -270, y = 220 },
    { name = "book_2_txt", type = "label", text = "Resources", size = 20, align = "center", color = 0xFFFFFFFF, x = -350, y = 220, width = 160, height = 30 },
    { name = "type_list", type = "list", x = -380, y = -40, width = 270, height = 460 },
    { name = "item_list", type = "list", x = 160, y = -40, width = 660, height = 460 },
  },
}
return layout
