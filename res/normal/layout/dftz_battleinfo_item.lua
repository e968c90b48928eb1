-- dftz_battleinfo_item: one past team battle of the peak challenge: the two teams, a new mark and a button.
-- List row, 748 x 76. Atlases: panel_worldbattle, ui_common.
-- names: background name_1 name_2 img_1 img_2 btn_blue btn_blue/btn_blue btn_blue/txt_name red_flag
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_worldbattle/worldbattle_line_bg.png", x = 0, y = 0, width = 748, height = 76 },
    { name = "background", type = "sprite", img = "panel_worldbattle/worldbattle_32qiang_VS.png", x = -59, y = 0, width = 82, height = 65 },
    { name = "name_1", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173\228\184\131\229\133\171\231\154\132\233\152\159\228\188\141", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -320, y = 0, width = 220, height = 40 },
    { name = "name_2", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173\228\184\131\229\133\171\231\154\132\233\152\159\228\188\141", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -20, y = 0, width = 220, height = 40 },
    { name = "img_1", type = "node", x = -350, y = 0 },
    { name = "img_2", type = "node", x = 40, y = 0 },
    { name = "btn_blue", type = "node", x = 290, y = 0, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "red_flag", type = "sprite", img = "panel_worldbattle/day_mission_tips_xin.png", x = 350, y = 25, width = 27, height = 30 },
  },
}
return layout
