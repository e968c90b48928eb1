-- rush_hour_buy_alert: the rush-hour ladder's fight purchase (RushHourBuyAlert): the purchases and fights left in this phase, the price of the next fight, and the cancel and buy buttons.
-- Dialog. Atlases: ui_common.
-- names: background txt_title txt_info txt_cost btn_close btn_cancel btn_cancel/btn btn_cancel/txt_name btn_ok btn_ok/btn btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 640, maxh = 360, x = -320, y = 0, width = 640, height = 360 },
    { name = "txt_title", type = "label", text = "", size = 30, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -250, y = 120, width = 500, height = 44 },
    { name = "txt_info", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -280, y = 45, width = 560, height = 40 },
    { name = "txt_cost", type = "label", text = "", size = 22, align = "center", color = 0x00FF00FF, x = -280, y = -5, width = 560, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 290, y = 150 },
    { name = "btn_cancel", type = "node", x = -120, y = -110, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_ok", type = "node", x = 120, y = -110, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
