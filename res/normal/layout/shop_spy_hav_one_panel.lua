-- shop_spy_hav_one_panel: the result of a blueprint draw (ShopSpyHavOnePanel, and the ten draw's
-- ShopSpyHavTenForType3Panel): the blueprints drawn, in draw order. Names are labels under "list",
-- one to a line. The ten draw's screen alone shows the draw items held (txt_dj) and the hundred draw.
-- names: background txt_title btn_close txt_dj list txt_empty btn_again btn_again_txt btn_hundred btn_hundred_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -320, y = 0, scale9 = 1, width = 640, height = 460 },
    { name = "txt_title", type = "label", text = "Blueprints drawn", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 200, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 290, y = 200 },
    { name = "txt_dj", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -200, y = 155, width = 400, height = 26 },
    { name = "list", type = "node", x = 0, y = 130 },
    { name = "txt_empty", type = "label", text = "Nothing drawn", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = 15, width = 400, height = 30 },
    { name = "btn_again", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -110, y = -180 },
    { name = "btn_again_txt", type = "label", text = "Again", size = 20, align = "center", color = 0xFFFFFFFF, x = -210, y = -180, width = 200, height = 30 },
    { name = "btn_hundred", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 110, y = -180 },
    { name = "btn_hundred_txt", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = 10, y = -180, width = 200, height = 30 },
  },
}
return layout
