-- panel_invitation_code: the invitation code (InvitationCodePanel): a friend's code and its confirm button.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_tips input btn_ok btn_ok/btn_red btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Invitation code", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 150, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 300, y = 230 },
    { name = "txt_tips", type = "label", text = "Enter a friend's code", size = 20, align = "center", color = 0xFFFFFFFF, x = -280, y = 80, width = 560, height = 30 },
    { name = "input", type = "node", x = 0, y = 20 },
    { name = "btn_ok", type = "node", x = 0, y = -110, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Confirm", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
