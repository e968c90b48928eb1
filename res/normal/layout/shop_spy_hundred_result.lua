-- shop_spy_hundred_result: the result of a hundred blueprint draws (ShopSpyHundredResultPanel): the blueprints drawn (rows shop_spy_hundred_item, 560 x 60, in "list") and one confirm button.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_count list btn_ok btn_ok/btn_red btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_2.png", x = 0, y = 0, width = 620, height = 600 },
    { name = "txt_title", type = "label", text = "Draw result", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 250, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 280, y = 275 },
    { name = "txt_count", type = "label", text = "", size = 22, align = "left", color = 0xFFD200FF, x = -270, y = 208, width = 540, height = 36 },
    { name = "list", type = "list", x = 0, y = -10, width = 570, height = 380 },
    { name = "btn_ok", type = "node", x = 0, y = -250, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
