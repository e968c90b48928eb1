-- notice_panel: a board of text (NoticePanel, ShowWebPanel): a title, the text and one confirm button.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_desc btn_ok btn_ok/btn_red btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_2.png", x = 0, y = 0, width = 620, height = 852 },
    { name = "txt_title", type = "label", text = "Notice", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 360, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 280, y = 390 },
    { name = "txt_desc", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -260, y = 20, width = 520, height = 600 },
    { name = "btn_ok", type = "node", x = 0, y = -260, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
