-- dianfengtiaozhan_rank_panel: the peak challenge's ranking (DianFengTiaozhanRankPanel), rows dianfengtiaozhan_rank_item (864 x 113) in "list", the player's own rank and the two kinds of worship.
-- Atlas: ui_common.
-- names: background txt_title btn_close list txt_mine txt_worshipped btn_mobai_1 btn_mobai_1_name btn_mobai_2 btn_mobai_2_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Ranking", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "list", type = "list", x = 0, y = 0, width = 900, height = 440 },
    { name = "txt_mine", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -400, y = -250, width = 400, height = 36 },
    { name = "txt_worshipped", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -200, y = 240, width = 400, height = 36 },
    { name = "btn_mobai_1", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 200, y = -250 },
    { name = "btn_mobai_1_name", type = "label", text = "Worship", size = 20, align = "center", color = 0xFFFFFFFF, x = 120, y = -250, width = 160, height = 30 },
    { name = "btn_mobai_2", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 420, y = -250 },
    { name = "btn_mobai_2_name", type = "label", text = "Great worship", size = 20, align = "center", color = 0xFFFFFFFF, x = 340, y = -250, width = 160, height = 30 },
  },
}
return layout
