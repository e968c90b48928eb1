-- alert_sc_tishi: the first-recharge hint on a frame of its own.
-- names: background btn_2 btn_2/btn_red btn_2/txt_name btn_1 btn_1/btn_blue btn_1/txt_name txt_1 txt_2 txt_3 txt_4 txt_5 title top
local layout = {
  children = {
    { name = "background", type = "sprite", img = "alert_sc_tishi/alert_sc_tishi_bg.png", x = 0, y = 0, width = 619, height = 481 },
    { name = "btn_2", type = "node", x = 140, y = -180, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    }  },
    { name = "btn_1", type = "node", x = -140, y = -180, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    }  },
    { name = "txt_1", type = "label", text = "\230\160\185\230\141\174", size = 22, align = "left", color = 0xFFFFFFFF, x = -270, y = 120, width = 60, height = 36 },
    { name = "txt_2", type = "label", text = "\233\166\150\229\133\133\233\135\145\233\162\157", size = 22, align = "left", color = 0xFFD200FF, x = -208, y = 120, width = 170, height = 36 },
    { name = "txt_3", type = "label", text = "\230\128\142\233\128\129\232\182\133\229\128\188\229\165\189\231\164\188!", size = 22, align = "left", color = 0xFFFFFFFF, x = -32, y = 120, width = 300, height = 36 },
    { name = "txt_4", type = "label", text = "\230\143\144\231\164\186\230\143\144\231\164\186", size = 22, align = "left", color = 0xFFFFFFFF, x = -270, y = 60, width = 540, height = 36 },
    { name = "txt_5", type = "label", text = "\230\143\144\231\164\186\230\143\144\231\164\186", size = 22, align = "left", color = 0x65E56EFF, x = -270, y = -20, width = 540, height = 72 },
    { name = "title", type = "sprite", img = "alert_sc_tishi/alert_sc_tishi_title.png", x = 0, y = 260 },
    { name = "top", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 290, y = 225 },
  },
}
return layout
