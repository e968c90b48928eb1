-- panel_share: the share screen of the share rewards (SharePanel): what the share earns, the card text it carries, the share button.
-- Window, 640 x 380. Atlases: ui_common.
-- names: background txt_title btn_close txt_desc txt_card btn_share txt_share
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -320, y = 0, scale9 = 1, width = 640, height = 380 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFFFFFFF, x = -250, y = 150, width = 500, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 290, y = 165 },
    { name = "txt_desc", type = "label", text = "", size = 22, align = "center", color = 0xFFE9A5FF, x = -280, y = 75, width = 560, height = 60 },
    { name = "txt_card", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -280, y = -5, width = 560, height = 60 },
    { name = "btn_share", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = -120 },
    { name = "txt_share", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -120, width = 140, height = 40 },
  },
}
return layout
