-- panel_activity_lucky_robbery_box: the lucky boxes of one draw type of the lucky robbery (ActivityLuckyRobberyBoxPanel): the draws made and one row per box (item_activity_lucky_robbery_box, 560 x 90, in huadong).
-- Framed dialog. Atlas: ui_common.
-- names: background txt_title txt_draws huadong btn_close
local layout = {
  children = {
    { name = "background", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 640, maxh = 560, x = -320, y = 0, width = 640, height = 560 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 240, width = 400, height = 40 },
    { name = "txt_draws", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -280, y = 195, width = 560, height = 32 },
    { name = "huadong", type = "list", x = 0, y = -30, width = 580, height = 380 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 290, y = 245 },
  },
}
return layout
