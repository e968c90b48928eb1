-- atlas_collect_upgrade: the collection-set view (AtlasCollectUpgrade): the sets two to a page (item_collect_cap rows under
-- "list"), the chosen set's next level (an item_collect_attr row under "detail"), paging, reset and the upgrade effect.
-- names: background top_bar bottom_bar txt_title btn_close list txt_empty txt_chosen detail btn_prev btn_next txt_page btn_reset effect txt_effect
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "top_bar", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "bottom_bar", type = "sprite", img = "ui_common/common_bg_bottom_bar.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "list", type = "node", x = 0, y = 150 },
    { name = "txt_empty", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -300, y = 60, width = 600, height = 30 },
    { name = "txt_chosen", type = "label", text = "", size = 20, align = "left", color = 0xE6B422FF, x = -540, y = -220, width = 240, height = 30 },
    { name = "detail", type = "node", x = 50, y = -215 },
    { name = "btn_prev", type = "btn", img_normal = "ui_common/common_btn_arrow_left.png", img_down = "ui_common/common_btn_arrow_left_press.png", x = -500, y = -292 },
    { name = "txt_page", type = "label", text = "1/1", size = 20, align = "center", color = 0xFFFFFFFF, x = -460, y = -292, width = 80, height = 30 },
    { name = "btn_next", type = "btn", img_normal = "ui_common/common_btn_arrow_right.png", img_down = "ui_common/common_btn_arrow_right_press.png", x = -340, y = -292 },
    { name = "btn_reset", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 450, y = -292 },
    { name = "btn_reset_txt", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = 350, y = -292, width = 200, height = 30 },
    { name = "effect", type = "node", x = 0, y = 0 },
    { name = "txt_effect", type = "label", text = "", size = 22, align = "center", color = 0x40E040FF, x = -250, y = -292, width = 500, height = 30 },
  },
}
return layout
