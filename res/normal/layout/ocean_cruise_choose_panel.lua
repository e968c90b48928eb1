-- ocean_cruise_choose_panel: the dispatch chooser of the ocean cruise (OceanCruiseChoosePanel): for one
-- island, the cruise type, its hours, the ship (islands 1-4) or item (island 5) to send and the captain
-- (islands 1-4), each stepped with its arrows; the cost, the one-key plan and the start.
-- Panel, 1000 x 560. Atlases: ocean_cruise, ui_common.
-- names: background txt_title btn_close txt_island txt_type_caption btn_type_prev btn_type_prev/btn txt_type btn_type_next btn_type_next/btn txt_hours_caption btn_hours_prev btn_hours_prev/btn txt_hours btn_hours_next btn_hours_next/btn txt_item_caption btn_item_prev btn_item_prev/btn txt_item btn_item_next btn_item_next/btn txt_captain_caption btn_captain_prev btn_captain_prev/btn txt_captain btn_captain_next btn_captain_next/btn txt_cost btn_plan btn_plan/btn_blue btn_plan/txt_name btn_start btn_start/btn_red btn_start/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ocean_cruise/ocean_cruise_sea.png", x = 0, y = 0, width = 1000, height = 560 },
    { name = "txt_title", type = "label", text = "Cruise", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 240, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 250 },
    { name = "txt_island", type = "label", text = "Island", size = 24, align = "center", color = 0xFFE9A5FF, x = -300, y = 175, width = 600, height = 30 },
    { name = "txt_type_caption", type = "label", text = "Type", size = 20, align = "right", color = 0xFFE9A5FF, x = -440, y = 95, width = 200, height = 30 },
    { name = "btn_type_prev", type = "node", x = -180, y = 110, children = {
      { name = "btn", type = "btn", img_normal = "ocean_cruise/ocean_cruise_arrow_left.png", img_down = "ocean_cruise/ocean_cruise_arrow_left_press.png", x = 0, y = 0 },
    } },
    { name = "txt_type", type = "label", text = "type", size = 22, align = "center", color = 0xFFFFFFFF, x = -150, y = 95, width = 300, height = 30 },
    { name = "btn_type_next", type = "node", x = 180, y = 110, children = {
      { name = "btn", type = "btn", img_normal = "ocean_cruise/ocean_cruise_arrow_right.png", img_down = "ocean_cruise/ocean_cruise_arrow_right_press.png", x = 0, y = 0 },
    } },
    { name = "txt_hours_caption", type = "label", text = "Hours", size = 20, align = "right", color = 0xFFE9A5FF, x = -440, y = 25, width = 200, height = 30 },
    { name = "btn_hours_prev", type = "node", x = -180, y = 40, children = {
      { name = "btn", type = "btn", img_normal = "ocean_cruise/ocean_cruise_arrow_left.png", img_down = "ocean_cruise/ocean_cruise_arrow_left_press.png", x = 0, y = 0 },
    } },
    { name = "txt_hours", type = "label", text = "hours", size = 22, align = "center", color = 0xFFFFFFFF, x = -150, y = 25, width = 300, height = 30 },
    { name = "btn_hours_next", type = "node", x = 180, y = 40, children = {
      { name = "btn", type = "btn", img_normal = "ocean_cruise/ocean_cruise_arrow_right.png", img_down = "ocean_cruise/ocean_cruise_arrow_right_press.png", x = 0, y = 0 },
    } },
    { name = "txt_item_caption", type = "label", text = "Item", size = 20, align = "right", color = 0xFFE9A5FF, x = -440, y = -45, width = 200, height = 30 },
    { name = "btn_item_prev", type = "node", x = -180, y = -30, children = {
      { name = "btn", type = "btn", img_normal = "ocean_cruise/ocean_cruise_arrow_left.png", img_down = "ocean_cruise/ocean_cruise_arrow_left_press.png", x = 0, y = 0 },
    } },
    { name = "txt_item", type = "label", text = "item", size = 22, align = "center", color = 0xFFFFFFFF, x = -150, y = -45, width = 300, height = 30 },
    { name = "btn_item_next", type = "node", x = 180, y = -30, children = {
      { name = "btn", type = "btn", img_normal = "ocean_cruise/ocean_cruise_arrow_right.png", img_down = "ocean_cruise/ocean_cruise_arrow_right_press.png", x = 0, y = 0 },
    } },
    { name = "txt_captain_caption", type = "label", text = "Captain", size = 20, align = "right", color = 0xFFE9A5FF, x = -440, y = -115, width = 200, height = 30 },
    { name = "btn_captain_prev", type = "node", x = -180, y = -100, children = {
      { name = "btn", type = "btn", img_normal = "ocean_cruise/ocean_cruise_arrow_left.png", img_down = "ocean_cruise/ocean_cruise_arrow_left_press.png", x = 0, y = 0 },
    } },
    { name = "txt_captain", type = "label", text = "captain", size = 22, align = "center", color = 0xFFFFFFFF, x = -150, y = -115, width = 300, height = 30 },
    { name = "btn_captain_next", type = "node", x = 180, y = -100, children = {
      { name = "btn", type = "btn", img_normal = "ocean_cruise/ocean_cruise_arrow_right.png", img_down = "ocean_cruise/ocean_cruise_arrow_right_press.png", x = 0, y = 0 },
    } },
    { name = "txt_cost", type = "label", text = "Cost", size = 20, align = "center", color = 0x7CFC00FF, x = -300, y = -170, width = 600, height = 30 },
    { name = "btn_plan", type = "node", x = -160, y = -225, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Plan", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_start", type = "node", x = 160, y = -225, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Start", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
