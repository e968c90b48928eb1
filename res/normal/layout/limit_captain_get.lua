-- limit_captain_get: the result of one limited captain recruitment (LimitCaptainGetPanel): the captain,
-- whether it was new or turned into pieces, the score it earned; recruit again or OK.
-- Dialog over the recruitment screen. Atlases: panel_limit_captain, ui_common.
-- names: background figure txt_title txt_captain txt_owned txt_score btn_close btn_again btn_again/btn_red btn_again/txt_name btn_ok btn_ok/btn_red btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_limit_captain/limit_captain_get_bg.png", x = 0, y = 0, width = 560, height = 400 },
    { name = "figure", type = "sprite", img = "panel_limit_captain/limit_captain_get_figure.png", x = -170, y = 20, width = 160, height = 220 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xFFE9A5FF, x = -200, y = 160, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 255, y = 175 },
    { name = "txt_captain", type = "label", text = "", size = 24, align = "left", color = 0xFFFFFFFF, x = -70, y = 80, width = 320, height = 36 },
    { name = "txt_owned", type = "label", text = "", size = 20, align = "left", color = 0xE6B422FF, x = -70, y = 30, width = 320, height = 60 },
    { name = "txt_score", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -70, y = -30, width = 320, height = 34 },
    { name = "btn_again", type = "node", x = -120, y = -145, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_join.png", img_down = "ui_common/common_btn_join.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -90, y = 0, width = 180, height = 40 },
    } },
    { name = "btn_ok", type = "node", x = 120, y = -145, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -80, y = 0, width = 160, height = 40 },
    } },
  },
}
return layout
