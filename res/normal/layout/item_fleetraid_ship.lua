-- item_fleetraid_ship: the ship cell from which the player picks the fleet-raid fleet.
-- Cell, 271 x 140. Atlases: panel_marine, ui_common, newIcon.
-- names: scalebg flag ship_img shiptype ship_name txt_lvl shipflag bg btn lock
local layout = {
  children = {
    { name = "scalebg", type = "sprite", img = "panel_marine/panel_marine_ship_bg.png", x = 0, y = 0, width = 271, height = 140 },
    { name = "flag", type = "node", x = 0, y = 0 },
    { name = "ship_img", type = "node", x = 0, y = 0 },
    { name = "shiptype", type = "node", x = -110, y = 50 },
    { name = "ship_name", type = "node", x = -80, y = 50 },
    { name = "txt_lvl", type = "label", text = "LV999", size = 20, align = "right", color = 0xFFFFFFFF, x = 25, y = 50, width = 100, height = 40 },
    { name = "shipflag", type = "sprite", img = "panel_marine/flagship.png", x = -105, y = 0, width = 63, height = 49 },
    { name = "bg", type = "sprite", img = "ui_common/common_select_frame.png", x = 105, y = -45, width = 42, height = 40 },
    { name = "btn", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = 105, y = -45 },
    { name = "lock", type = "sprite", img = "newIcon/suo_clouse.png", x = 105, y = -45, width = 56, height = 67 },
  },
}
return layout
