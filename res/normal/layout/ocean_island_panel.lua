-- ocean_island_panel: one island of the ocean cruise (OceanIslandPanel): its state, its rewards in three lines, collect, the pirate and the dispatch chooser.
-- Rows: item_ocean_cruise_award (862 x 123) in the list node. Atlases: ocean_cruise, ui_common.
-- names: background txt_title btn_close txt_state txt_pirate img_trail list btn_get btn_get/btn_red btn_get/txt_name attack attack/btn attack/txt_name green green/btn green/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ocean_cruise/ocean_cruise_sea.png", x = 0, y = 0, width = 1000, height = 560 },
    { name = "txt_title", type = "label", text = "Ocean Cruise", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 235, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 250 },
    { name = "txt_state", type = "label", text = "", size = 20, align = "left", color = 0x00FF00FF, x = -460, y = 195, width = 400, height = 30 },
    { name = "txt_pirate", type = "label", text = "", size = 20, align = "left", color = 0xFFE9A5FF, x = 60, y = 195, width = 400, height = 30 },
    { name = "img_trail", type = "sprite", img = "ocean_cruise/ocean_cruise_trail.png", x = 0, y = 150, width = 300, height = 30 },
    { name = "list", type = "list", x = 0, y = -10, width = 870, height = 380 },
    -- The send and the pirate fight, in the groups the guided tutorial points at.
    { name = "green", type = "node", x = -390, y = -225, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Send", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_get", type = "node", x = -150, y = -225, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Collect", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "attack", type = "node", x = 150, y = -225, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Pirate", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
