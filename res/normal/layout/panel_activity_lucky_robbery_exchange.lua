-- panel_activity_lucky_robbery_exchange: the lucky robbery's exchange shop (ActivityLuckyRobberyExchangePanel): one row per offer (item_activity_lucky_robbery_exchange, 560 x 70, in huadong).
-- Framed dialog. Atlas: ui_common.
-- names: background txt_title huadong btn_close
local layout = {
  children = {
    { name = "background", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 640, maxh = 560, x = -320, y = 0, width = 640, height = 560 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 240, width = 400, height = 40 },
    { name = "huadong", type = "list", x = 0, y = -10, width = 580, height = 420 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 290, y = 245 },
  },
}
return layout
