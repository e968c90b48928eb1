-- welfare_panel: the welfare window (ActivityPanel), its monthly sign-in page: the days of the month (rows welfare_sign_item, 150 x 150, across "list"), the count signed and today's sign-in button.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_signed list btn_sign btn_sign/btn_red btn_sign/txt_name txt_signed_today
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Welfare", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_signed", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -300, y = 200, width = 600, height = 40 },
    { name = "list", type = "list", x = 0, y = 20, width = 1060, height = 300 },
    { name = "btn_sign", type = "node", x = 0, y = -230, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Sign in", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_signed_today", type = "label", text = "", size = 22, align = "center", color = 0x999999FF, x = -300, y = -230, width = 600, height = 40 },
  },
}
return layout
