-- rush_hour_list_panel: a list screen of the rush-hour ladder (RushHourAwardPanel, RushHourRankPanel, RushHourZhanBaoPanel, RushHourRankQuanFuPanel): a title, a line of details and the rows (rush_hour_list_item).
-- Full-screen window. Atlases: ui_common.
-- names: background txt_title btn_close txt_info txt_none huadong
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 290, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "txt_info", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -460, y = 235, width = 700, height = 32 },
    { name = "huadong", type = "list", x = 0, y = -30, width = 900, height = 440 },
    { name = "txt_none", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = -30, width = 600, height = 36 },
  },
}
return layout
