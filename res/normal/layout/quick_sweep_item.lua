-- quick_sweep_item: one stage of the quick sweep: its name, the fights left today, and the sweep and
-- buy-attempts buttons. List row, 880 x 90. Atlases: panel_quick_sweep, ui_common.
-- names: bg txt_name txt_count btn_buy btn_buy/btn_blue btn_buy/txt_name btn_sweep btn_sweep/btn_red btn_sweep/txt_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_quick_sweep/quick_sweep_item_bg.png", x = 0, y = 0, width = 880, height = 90 },
    { name = "txt_name", type = "label", text = "Stage", size = 22, align = "left", color = 0xFFE9A5FF, x = -420, y = 10, width = 360, height = 30 },
    { name = "txt_count", type = "label", text = "0/0", size = 18, align = "left", color = 0xFFFFFFFF, x = -420, y = -25, width = 360, height = 30 },
    { name = "btn_buy", type = "node", x = 170, y = 0, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Buy", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_sweep", type = "node", x = 340, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Sweep", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
