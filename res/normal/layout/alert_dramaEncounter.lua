-- alert_dramaEncounter: the plot board notice: up to five lines of text and up to three choices, the third with a gem price.
-- names: background btn_1 btn_1/btn_red btn_1/txt_name btn_2 btn_2/btn_red btn_2/txt_name btn_3 btn_3/btn_red btn_3/txt_name num icon icon/gem comment_5 comment_4 comment_3 comment_2 comment_1 txt_title
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "btn_1", type = "node", x = -250, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_2", type = "node", x = 0, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_3", type = "node", x = 250, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "num", type = "label", text = "99", size = 20, align = "left", color = 0xFFFFFFFF, x = 260, y = -80, width = 80, height = 40 },
    { name = "icon", type = "node", x = 235, y = -80, children = {
      { name = "gem", type = "sprite", img = "ui_common/gem.png", x = 0, y = 0 },
    } },
    { name = "comment_5", type = "label", text = "XXX", size = 20, align = "center", color = 0xFFFFFFFF, x = -286.5, y = -10, width = 573, height = 40 },
    { name = "comment_4", type = "label", text = "XXX", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -286.5, y = 30, width = 573, height = 40 },
    { name = "comment_3", type = "label", text = "XXX", size = 20, align = "center", color = 0x3CA0FFFF, x = -286.5, y = -45, width = 573, height = 40 },
    { name = "comment_2", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -286, y = 10, width = 573, height = 40 },
    { name = "comment_1", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -286, y = 50, width = 573, height = 40 },
    { name = "txt_title", type = "label", text = "\230\143\144\231\164\186", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
  },
}
return layout
