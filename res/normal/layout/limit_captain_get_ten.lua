-- limit_captain_get_ten: the result of ten limited captain recruitments (LimitCaptainGetTenPanel): a row
-- per captain in draw order (limit_captain_get_row, 600 x 40, in "list"), the score; recruit ten again or OK.
-- Dialog over the recruitment screen. Atlases: panel_limit_captain, ui_common.
-- names: background txt_title btn_close list txt_score btn_again btn_again/btn_red btn_again/txt_name btn_ok btn_ok/btn_red btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_limit_captain/limit_captain_get_ten_bg.png", x = 0, y = 0, width = 680, height = 600 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFE9A5FF, x = -200, y = 262, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 315, y = 275 },
    { name = "list", type = "list", x = 0, y = 20, width = 620, height = 410 },
    { name = "txt_score", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = -205, width = 400, height = 34 },
    { name = "btn_again", type = "node", x = -120, y = -255, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -90, y = 0, width = 180, height = 40 },
    } },
    { name = "btn_ok", type = "node", x = 120, y = -255, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = 0, width = 160, height = 40 },
    } },
  },
}
return layout
