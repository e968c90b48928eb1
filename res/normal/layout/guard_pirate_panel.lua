-- guard_pirate_panel: the pirate lines or the transport lines (GuardPiratePanel): three line cards with the level and oil they need.
-- Atlases: guard, ui_common.
-- names: background txt_title btn_close line_1 line_1/btn line_1/txt_name line_1/txt_level line_1/txt_oil line_2 line_2/btn line_2/txt_name line_2/txt_level line_2/txt_oil line_3 line_3/btn line_3/txt_name line_3/txt_level line_3/txt_oil
local layout = {
  children = {
    { name = "background", type = "sprite", img = "guard/guard_panel_bg.png", x = 0, y = 0, width = 1000, height = 560 },
    { name = "txt_title", type = "label", text = "Defence", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 235, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 250 },
    { name = "line_1", type = "node", x = -320, y = -20, children = {
      { name = "btn", type = "btn", img_normal = "guard/guard_line_card.png", img_down = "guard/guard_line_card_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Line", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -120, y = 110, width = 240, height = 36 },
      { name = "txt_level", type = "label", text = "Level", size = 20, align = "center", color = 0xFFE9A5FF, x = -120, y = -140, width = 240, height = 30 },
      { name = "txt_oil", type = "label", text = "Oil", size = 20, align = "center", color = 0xFFFFFFFF, x = -120, y = -175, width = 240, height = 30 },
    } },
    { name = "line_2", type = "node", x = 0, y = -20, children = {
      { name = "btn", type = "btn", img_normal = "guard/guard_line_card.png", img_down = "guard/guard_line_card_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Line", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -120, y = 110, width = 240, height = 36 },
      { name = "txt_level", type = "label", text = "Level", size = 20, align = "center", color = 0xFFE9A5FF, x = -120, y = -140, width = 240, height = 30 },
      { name = "txt_oil", type = "label", text = "Oil", size = 20, align = "center", color = 0xFFFFFFFF, x = -120, y = -175, width = 240, height = 30 },
    } },
    { name = "line_3", type = "node", x = 320, y = -20, children = {
      { name = "btn", type = "btn", img_normal = "guard/guard_line_card.png", img_down = "guard/guard_line_card_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Line", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -120, y = 110, width = 240, height = 36 },
      { name = "txt_level", type = "label", text = "Level", size = 20, align = "center", color = 0xFFE9A5FF, x = -120, y = -140, width = 240, height = 30 },
      { name = "txt_oil", type = "label", text = "Oil", size = 20, align = "center", color = 0xFFFFFFFF, x = -120, y = -175, width = 240, height = 30 },
    } },
  },
}
return layout
