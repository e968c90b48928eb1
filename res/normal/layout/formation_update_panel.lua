-- formation_update_panel: the formation upgrade (FormationUpdatePanel): the formations learnt with their levels, an upgrade button each, the star level and the upgrade effect. Lines are fleet_line_item under "list".
-- names: background txt_title btn_close txt_star list txt_empty effect txt_effect
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -400, y = 0, scale9 = 1, width = 800, height = 600 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 370, y = 270 },
    { name = "txt_star", type = "label", text = "", size = 20, align = "center", color = 0xE6B422FF, x = -380, y = 220, width = 760, height = 30 },
    { name = "list", type = "node", x = 0, y = 160 },
    { name = "txt_empty", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -380, y = 0, width = 760, height = 30 },
    { name = "effect", type = "node", x = 0, y = 0 },
    { name = "txt_effect", type = "label", text = "", size = 24, align = "center", color = 0x40E040FF, x = -380, y = -250, width = 760, height = 30 },
  },
}
return layout
