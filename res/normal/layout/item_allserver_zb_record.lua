-- item_allserver_zb_record: one fight of the player's server in the all-server championship record.
-- List row, 748 x 76, the line art centred 26 right of the origin. Atlases: panel_worldbattle, panel_battleworld_32, panel_worldbattle_duizhen.
-- names: bg btn txt_1 user_region_2 user_name_2 user_region user_name
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_worldbattle/panel_worldbattle_line.png", x = 26, y = 0, width = 748, height = 76 },
    { name = "bg", type = "sprite", img = "panel_battleworld_32/worldbattle_32qiang_VS.png", x = 40, y = 0, width = 82, height = 65 },
    { name = "btn", type = "btn", img_normal = "panel_worldbattle_duizhen/worldbattle_duizhen_btn_check.png", img_down = "panel_worldbattle_duizhen/worldbattle_duizhen_btn_check_active.png", x = 330, y = 0 },
    { name = "txt_1", type = "label", text = "\229\133\168\230\156\14116\229\188\186\230\153\139\231\186\167\232\181\155", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -340, y = 0, width = 200, height = 40 },
    { name = "user_region_2", type = "label", text = "\230\183\152\230\177\176", size = 20, align = "left", color = 0x999999FF, x = 200, y = 0, width = 60, height = 40 },
    { name = "user_name_2", type = "label", text = "999\229\140\186", size = 20, align = "left", color = 0xFFFFFFFF, x = 100, y = 0, width = 90, height = 40 },
    { name = "user_region", type = "label", text = "\230\153\139\231\186\167", size = 20, align = "right", color = 0x999999FF, x = -170, y = 0, width = 60, height = 40 },
    { name = "user_name", type = "label", text = "999\229\140\186", size = 20, align = "right", color = 0xFFFFFFFF, x = -110, y = 0, width = 90, height = 40 },
  },
}
return layout
