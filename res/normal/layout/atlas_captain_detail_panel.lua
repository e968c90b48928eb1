-- atlas_captain_detail_panel: the collection atlas's detail panel of one captain.
-- Full-screen window. Atlas: ui_common.
-- names: background bottomBg huadong btn_red btn_red/btn_red btn_red/txt_name btn_blue btn_blue/btn_blue btn_blue/txt_name previousBt nextBt top
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "background", type = "sprite", img = "ui_common/common_bg_bar.png", x = 0, y = 0 },
    { name = "bottomBg", type = "sprite", img = "ui_common/common_bg_bottom_bar.png", x = 0, y = 0 },
    { name = "huadong", type = "list", x = 0, y = 0, width = 1051, height = 530 },
    { name = "btn_red", type = "node", x = -120, y = -292, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_blue", type = "node", x = 120, y = -292, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "previousBt", type = "btn", img_normal = "ui_common/common_left_arrow.png", img_down = "ui_common/common_left_arrow_active.png", x = -530, y = 0 },
    { name = "nextBt", type = "btn", img_normal = "ui_common/common_left_arrow.png", img_down = "ui_common/common_left_arrow_active.png", x = 530, y = 0 },
    { name = "top", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 0, y = 0 },
  },
}
return layout
