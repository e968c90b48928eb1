-- dianfengtiaozhan_weibaoming_panel: the peak challenge's sign-up alone for automatic matching (DianFengTiaozhanWeiBaoMingPanel): what signing up alone means, the fight hours, the reward times left and the sign-up button.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_state txt_hours txt_times btn_sign btn_sign/btn_red btn_sign/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Sign up alone", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 260, y = 150 },
    { name = "txt_state", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -250, y = 80, width = 500, height = 60 },
    { name = "txt_hours", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = 10, width = 500, height = 36 },
    { name = "txt_times", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = -35, width = 500, height = 36 },
    { name = "btn_sign", type = "node", x = 0, y = -110, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Sign up", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
