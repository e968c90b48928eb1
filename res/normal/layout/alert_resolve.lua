-- alert_resolve: the returns of a resolve, in a scrolling list.
-- names: background common scroll txt_introduce btn_red btn_red/btn_red btn_red/txt_name btn_blue btn_blue/btn_blue btn_blue/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "common", type = "sprite", img = "common_word_bgScale4.png", scale9 = 1, maxw = 570, maxh = 160, x = -285, y = 15, width = 570, height = 160 },
    { name = "scroll", type = "list", x = 0, y = 15, width = 549, height = 150 },
    { name = "txt_introduce", type = "label", text = "\232\191\148\232\191\152", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "btn_red", type = "node", x = 150, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_blue", type = "node", x = -150, y = -125, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
