-- panel_sweep_result: the fights of a sweep, each a head line (which fight, its gold
-- and experience) over a line of its drops, and the button that closes it.
-- Panel, 620 x 560. Atlases: panel_sweep, ui_common.
-- names: background txt_title btn_close list btn_ok btn_ok/btn btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_big.png", x = 0, y = 0, width = 620, height = 560 },
    { name = "txt_title", type = "label", text = "Sweep results", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 245, width = 300, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/Close-button_03.png", img_down = "ui_common/Close-button_03.png", x = 285, y = 250 },
    { name = "list", type = "list", x = 0, y = 0, width = 560, height = 410 },
    { name = "btn_ok", type = "node", x = 0, y = -240, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
