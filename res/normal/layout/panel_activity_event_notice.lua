-- panel_activity_event_notice: an event notice with a title, its text and up to two buttons (the reward double, the anniversary gift, the double rewards).
-- Atlas: ui_common.
-- names: background btn_close txt_title txt_desc btn_ok btn_ok/btn_red btn_ok/txt_name btn_2 btn_2/btn_blue btn_2/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_title", type = "label", text = "Event", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 270, width = 400, height = 40 },
    { name = "txt_desc", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -400, y = -120, width = 800, height = 320 },
    { name = "btn_ok", type = "node", x = 150, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_2", type = "node", x = -150, y = -220, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Other", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
