-- alert_guild_yanhui_award: the reward a guild dinner brought the player.
-- names: background commombg txt_desc btn_red btn_red/btn_red btn_red/txt_name title
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "commombg", type = "sprite", img = "common_word_bgScale4.png", scale9 = 1, maxw = 570, maxh = 160, x = -285, y = 15, width = 570, height = 160 },
    { name = "txt_desc", type = "label", text = "XXX", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -247, y = 15, width = 495, height = 147 },
    { name = "btn_red", type = "node", x = 0, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "title", type = "label", text = "Dinner", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
  },
}
return layout
