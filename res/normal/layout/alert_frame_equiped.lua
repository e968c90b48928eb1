-- alert_frame_equiped: a confirmation whose message is a rich text at
-- one of two anchors. Used by AlertFrameEquipedPanel.
-- names: background desc desc_middle txt_title btn_cancel btn_cancel/btn_blue btn_cancel/txt_name btn_ok btn_ok/btn_red btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0, width = 1386, height = 380 },
    { name = "desc", type = "node", x = -208, y = 60 },
    { name = "desc_middle", type = "node", x = 0, y = 60 },
    { name = "txt_title", type = "label", text = "\230\143\144\231\164\186", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "btn_cancel", type = "node", x = -150, y = -125, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    }  },
    { name = "btn_ok", type = "node", x = 150, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    }  },
  },
}
return layout
