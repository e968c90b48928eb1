-- panel_activity1111: the shopping festival's recharge notice (Activity1111Panel): its start, what it
-- offers in a coloured block, a grey note and the recharge button.
-- Atlases: ui_common, panel_activty_gem, panel_zhuanpan.
-- names: background btn_close txt_title txt_time txt_shuoming neirong comment btn_pay btn_pay/btn_red btn_pay/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_title", type = "label", text = "Shopping festival", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 270, width = 400, height = 40 },
    { name = "txt_time", type = "label", text = "", size = 20, align = "left", color = 0x00F445FF, x = -260, y = 200, width = 520, height = 30 },
    { name = "txt_shuoming", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -260, y = 150, width = 520, height = 60 },
    { name = "neirong", type = "node", x = -260, y = 90 },
    { name = "comment", type = "node", x = -260, y = -120 },
    { name = "btn_pay", type = "node", x = 0, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Recharge", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
