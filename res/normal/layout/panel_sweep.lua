-- panel_sweep: a sweep of a cleared stage: its name, the fights and VIP sweeps left
-- today, the oil it costs, and the single and multi sweep buttons.
-- Panel, 600 x 400. Atlases: panel_sweep, ui_common.
-- names: background txt_title btn_close txt_stage_name txt_count txt_vip txt_oil btn_sweep_one btn_sweep_one/btn btn_sweep_one/txt_name btn_sweep_more btn_sweep_more/btn btn_sweep_more/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0, width = 600, height = 400 },
    { name = "txt_title", type = "label", text = "Sweep", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 160, width = 300, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/Close-button_03.png", img_down = "ui_common/Close-button_03.png", x = 270, y = 165 },
    { name = "txt_stage_name", type = "label", text = "Stage", size = 24, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -250, y = 95, width = 500, height = 36 },
    { name = "txt_count", type = "label", text = "0", size = 20, align = "left", color = 0xFFFFFFFF, x = -220, y = 40, width = 440, height = 30 },
    { name = "txt_vip", type = "label", text = "0", size = 20, align = "left", color = 0xFFFFFFFF, x = -220, y = 0, width = 440, height = 30 },
    { name = "txt_oil", type = "label", text = "0", size = 20, align = "left", color = 0xFFFFFFFF, x = -220, y = -40, width = 440, height = 30 },
    { name = "btn_sweep_one", type = "node", x = -120, y = -135, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Sweep 1", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_sweep_more", type = "node", x = 120, y = -135, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Sweep 5", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
