-- alloy_detail_panel: the detail of one alloy (AlloyDetailPanel): name, level, grade, experience, bonuses, the slot type's pool and the three upgrades.
-- names: bg txt_title btn_close txt_name txt_level txt_quality txt_exp txt_bonus_1 txt_bonus_2 txt_pool btn_pool btn_pool_txt btn_onekey btn_onekey_txt btn_feed btn_feed_txt
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/gear_plate.png", x = -310, y = 0, scale9 = 1, width = 620, height = 460 },
    { name = "txt_title", type = "label", text = "Alloy", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 200, width = 400, height = 36 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 290, y = 210 },
    { name = "txt_name", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -250, y = 150, width = 500, height = 32 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -270, y = 100, width = 540, height = 28 },
    { name = "txt_quality", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -270, y = 65, width = 540, height = 28 },
    { name = "txt_exp", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -270, y = 30, width = 540, height = 28 },
    { name = "txt_bonus_1", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -270, y = -5, width = 540, height = 28 },
    { name = "txt_bonus_2", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -270, y = -40, width = 540, height = 28 },
    { name = "txt_pool", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -270, y = -75, width = 540, height = 28 },
    { name = "btn_pool", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = -190, y = -170 },
    { name = "btn_pool_txt", type = "label", text = "Pool", size = 18, align = "center", color = 0xFFFFFFFF, x = -265, y = -170, width = 150, height = 30 },
    { name = "btn_onekey", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -170 },
    { name = "btn_onekey_txt", type = "label", text = "One touch", size = 18, align = "center", color = 0xFFFFFFFF, x = -75, y = -170, width = 150, height = 30 },
    { name = "btn_feed", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 190, y = -170 },
    { name = "btn_feed_txt", type = "label", text = "Feed", size = 18, align = "center", color = 0xFFFFFFFF, x = 115, y = -170, width = 150, height = 30 },
  },
}
return layout
