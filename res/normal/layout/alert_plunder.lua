-- alert_plunder: the notice of a part piece in the plunder: picture, name, description, owned count and two choices.
-- names: background commombg txt_introduce btn_red btn_red/btn_red btn_red/txt_name btn_blue btn_blue/btn_blue btn_blue/txt_name txt_jieshao txt_partname part_piece_bg part_img
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "commombg", type = "sprite", img = "common_word_bgScale4.png", scale9 = 1, maxw = 570, maxh = 160, x = -285, y = 15, width = 570, height = 160 },
    { name = "txt_introduce", type = "label", text = "\229\189\147\229\137\141\230\139\165\230\156\137\230\149\176\233\135\143\239\188\15499", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "btn_red", type = "node", x = 150, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_blue", type = "node", x = -150, y = -125, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_jieshao", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = -120, y = -10, width = 380, height = 60 },
    { name = "txt_partname", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = -120, y = 50, width = 380, height = 40 },
    { name = "part_piece_bg", type = "node", x = -200, y = 15 },
    { name = "part_img", type = "node", x = -190, y = 5 },
  },
}
return layout
