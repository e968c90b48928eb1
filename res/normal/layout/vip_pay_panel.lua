-- vip_pay_panel: the recharge screen (VipPayPanel): the products on offer (rows vip_pay_item, 560 x 110, in "list") and the player's VIP level, all inside the window's 640 height.
-- Atlas: ui_common.
-- names: background txt_title txt_vip btn_close list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_2.png", x = 0, y = 0, width = 620, height = 640 },
    { name = "txt_title", type = "label", text = "Recharge", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 290, width = 400, height = 40 },
    { name = "txt_vip", type = "label", text = "VIP 0", size = 22, align = "left", color = 0xFFD200FF, x = -270, y = 250, width = 300, height = 36 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 280, y = 290 },
    { name = "list", type = "list", x = 0, y = -45, width = 570, height = 520 },
  },
}
return layout
