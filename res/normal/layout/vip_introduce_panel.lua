-- vip_introduce_panel: the VIP privileges (VipIntroducePanel): the player's level, what the next level needs, and the privileges of a level paged with two arrows.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_vip txt_progress txt_level txt_desc btn_left btn_right btn_pay btn_pay/btn_red btn_pay/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_2.png", x = 0, y = 0, width = 620, height = 852 },
    { name = "txt_title", type = "label", text = "VIP", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 360, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 280, y = 390 },
    { name = "txt_vip", type = "label", text = "VIP 0", size = 24, align = "left", color = 0xFFD200FF, x = -270, y = 300, width = 300, height = 36 },
    { name = "txt_progress", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -270, y = 260, width = 540, height = 36 },
    { name = "txt_level", type = "label", text = "VIP 1", size = 26, align = "center", color = 0xE6B422FF, x = -150, y = 190, width = 300, height = 40 },
    { name = "txt_desc", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -250, y = -40, width = 500, height = 420 },
    { name = "btn_left", type = "btn", img_normal = "ui_common/vip_page_left.png", img_down = "ui_common/vip_page_left_press.png", x = -230, y = 190, width = 64, height = 64 },
    { name = "btn_right", type = "btn", img_normal = "ui_common/vip_page_right.png", img_down = "ui_common/vip_page_right_press.png", x = 230, y = 190, width = 64, height = 64 },
    { name = "btn_pay", type = "node", x = 0, y = -260, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Recharge", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
