-- panel_account_form: the account forms beside the log-in panel (RegistBindEmailPanel, BindEmailPanel, ChangePasswordPanel, FindPasswordPanel): up to three labelled fields, the check's hint, the confirm button.
-- Window, 760 x 460. Atlases: panel_password_login, ui_common.
-- names: background txt_title btn_close txt_1 txt_2 txt_3 edit_1 edit_2 edit_3 txt_comment btn_ok txt_ok
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -380, y = 0, scale9 = 1, width = 760, height = 460 },
    { name = "txt_title", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -330, y = 185, width = 660, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 350, y = 205 },
    { name = "txt_1", type = "label", text = "", size = 22, align = "right", color = 0xFFE9A5FF, x = -340, y = 110, width = 180, height = 40 },
    { name = "edit_1", type = "node", x = -140, y = 110 },
    { name = "txt_2", type = "label", text = "", size = 22, align = "right", color = 0xFFE9A5FF, x = -340, y = 45, width = 180, height = 40 },
    { name = "edit_2", type = "node", x = -140, y = 45 },
    { name = "txt_3", type = "label", text = "", size = 22, align = "right", color = 0xFFE9A5FF, x = -340, y = -20, width = 180, height = 40 },
    { name = "edit_3", type = "node", x = -140, y = -20 },
    { name = "txt_comment", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, x = -300, y = -80, width = 600, height = 30 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = -160 },
    { name = "txt_ok", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -160, width = 140, height = 40 },
  },
}
return layout
