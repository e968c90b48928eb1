-- exchange_gifts: the gift-code dialog: a prompt, confirm, cancel and the close button.
-- Strip dialog. Atlas: ui_common. The panel adds the field for the code at title_img.
-- names: bg title title_img ok_btn ok_btn/btn_red ok_btn/txt_name cancle_btn cancle_btn/btn_blue cancle_btn/txt_name close_btn
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "title", type = "label", text = "\232\175\183\232\190\147\229\133\165\229\133\145\230\141\162\231\160\129\239\188\154", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 110, width = 400, height = 40 },
    { name = "title_img", type = "node", x = 0, y = 20 },
    { name = "ok_btn", type = "node", x = 150, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "cancle_btn", type = "node", x = -150, y = -125, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "close_btn", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 0, y = 0 },
  },
}
return layout
