-- dianfengtiaozhan_mobai_panel: the worship of the peak challenge's first-ranked captain (DianFengTiaozhanMoBaiPanel): the captain worshipped, the two kinds of worship with their costs and buttons, and the note once the player has worshipped.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_champion txt_cost_1 txt_cost_2 txt_done btn_mobai_1 btn_mobai_1_name btn_mobai_2 btn_mobai_2_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Worship", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 260, y = 150 },
    { name = "txt_champion", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -250, y = 85, width = 500, height = 36 },
    { name = "txt_cost_1", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -240, y = 20, width = 220, height = 36 },
    { name = "txt_cost_2", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = 20, y = 20, width = 220, height = 36 },
    { name = "txt_done", type = "label", text = "", size = 22, align = "center", color = 0xFFE9A5FF, x = -250, y = -40, width = 500, height = 36 },
    { name = "btn_mobai_1", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -130, y = -110 },
    { name = "btn_mobai_1_name", type = "label", text = "Worship", size = 20, align = "center", color = 0xFFFFFFFF, x = -210, y = -110, width = 160, height = 30 },
    { name = "btn_mobai_2", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 130, y = -110 },
    { name = "btn_mobai_2_name", type = "label", text = "Great worship", size = 20, align = "center", color = 0xFFFFFFFF, x = 50, y = -110, width = 160, height = 30 },
  },
}
return layout
