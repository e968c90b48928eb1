-- dramaEncounter_qk: the plot copy's sweep dialog: three options and two buttons.
-- Strip dialog. Atlas: ui_common. The options stand from btn_ck_3 to btn_ck_1.
-- names: bg txt_title btn_ck_3 btn_ck_3/btn btn_ck_2 btn_ck_2/btn btn_ck_1 btn_ck_1/btn txt_1 txt_2 txt_3 btn_2 btn_2/btn_red btn_2/txt_name btn_1 btn_1/btn_blue btn_1/txt_name close
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "XXX", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "btn_ck_3", type = "node", x = -200, y = -20, width = 42, height = 40, children = {
      { type = "sprite", img = "ui_common/common_select_frame.png", x = 0, y = 0 },
      { name = "btn", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", img_disable = "ui_common/common_select_flag.png", x = 0, y = 0 },
    } },
    { name = "btn_ck_2", type = "node", x = -200, y = 30, width = 42, height = 40, children = {
      { type = "sprite", img = "ui_common/common_select_frame.png", x = 0, y = 0 },
      { name = "btn", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", img_disable = "ui_common/common_select_flag.png", x = 0, y = 0 },
    } },
    { name = "btn_ck_1", type = "node", x = -200, y = 80, width = 42, height = 40, children = {
      { type = "sprite", img = "ui_common/common_select_frame.png", x = 0, y = 0 },
      { name = "btn", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", img_disable = "ui_common/common_select_flag.png", x = 0, y = 0 },
    } },
    { name = "txt_1", type = "node", x = -170, y = 80 },
    { name = "txt_2", type = "node", x = -170, y = 30 },
    { name = "txt_3", type = "node", x = -170, y = -20 },
    { name = "btn_2", type = "node", x = 150, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_1", type = "node", x = -150, y = -125, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 0, y = 0 },
  },
}
return layout
