-- award_accept_panel: what a claim of the award centre gave (AwardAcceptPanel), a dialog over the award centre.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_items btn_ok btn_ok/btn_red btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -400, y = 0, scale9 = 1, width = 800, height = 400 },
    { name = "txt_title", type = "label", text = "Received", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 150, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 370, y = 170 },
    { name = "txt_items", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -350, y = 20, width = 700, height = 120 },
    { name = "btn_ok", type = "node", x = 0, y = -140, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
