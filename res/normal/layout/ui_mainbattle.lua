-- ui_mainbattle: the battle HUD (BattleUI) over the battle scene: both fleets' names, speeds
-- and the round counter in the top bar (it slides in from above), the two flagship and support
-- note boxes at the bottom corners, the bench shadows at the sides, and the speed, end,
-- ship-name and note buttons. Atlas: ui_mainbattle. Positions are from the screen centre.
-- names: top top/txt_name top/txt_speed top/txt_name_r top/txt_speed_r top/txt_round bottomLeft bottomLeft/info bottomLeft/info/node bottomLeft/info/bg bottomRight bottomRight/info bottomRight/info/node bottomRight/info/bg left left/txt_1 left/ship_1 left/txt_2 left/ship_2 left/bg right right/txt_1 right/ship_1 right/txt_2 right/ship_2 right/bg btn_speed btn_speed/btn btn_speed/txt_speed btn_end btn_end/btn btn_end/txt_name btn_changename btn_changename/btn btn_changename/txt_name btn_info btn_info/btn
local layout = {
  children = {
    { name = "top", type = "node", x = 0, y = 62, children = {
      { name = "bar", type = "sprite", img = "ui_mainbattle/ui_mainbattle_top_bg.png", x = 0, y = 292 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "right", color = 0xFFFFFFFF, shadow = 1, x = -330, y = 296, width = 260, height = 28 },
      { name = "txt_speed", type = "label", text = "", size = 16, align = "right", color = 0x0099CCFF, shadow = 1, x = -330, y = 272, width = 260, height = 22 },
      { name = "txt_round", type = "label", text = "1/1", size = 24, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -60, y = 290, width = 120, height = 30 },
      { name = "txt_name_r", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 70, y = 296, width = 260, height = 28 },
      { name = "txt_speed_r", type = "label", text = "", size = 16, align = "left", color = 0x0099CCFF, shadow = 1, x = 70, y = 272, width = 260, height = 22 },
    } },
    { name = "bottomLeft", type = "node", x = -560, y = -220, children = {
      { name = "info", type = "node", x = 0, y = 0, children = {
        { name = "bg", type = "sprite", img = "ui_mainbattle/ui_mainbattle_info_bg.png", x = 200, y = -30 },
        { name = "node", type = "node", x = 10, y = 0 },
      } },
    } },
    { name = "bottomRight", type = "node", x = 150, y = -220, children = {
      { name = "info", type = "node", x = 0, y = 0, children = {
        { name = "bg", type = "sprite", img = "ui_mainbattle/ui_mainbattle_info_bg.png", x = 200, y = -30 },
        { name = "node", type = "node", x = 10, y = 0 },
      } },
    } },
    { name = "left", type = "node", x = -384, y = 60, children = {
      { name = "bg", type = "sprite", img = "ui_mainbattle/ui_mainbattle_bench_bg.png", x = -90, y = 0 },
      { name = "ship_1", type = "sprite", img = "ui_mainbattle/ui_mainbattle_bench_ship.png", x = -120, y = 30 },
      { name = "txt_1", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -170, y = 10, width = 100, height = 20 },
      { name = "ship_2", type = "sprite", img = "ui_mainbattle/ui_mainbattle_bench_ship.png", x = -120, y = -30 },
      { name = "txt_2", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -170, y = -50, width = 100, height = 20 },
    } },
    { name = "right", type = "node", x = 568, y = 60, children = {
      { name = "bg", type = "sprite", img = "ui_mainbattle/ui_mainbattle_bench_bg.png", x = -90, y = 0 },
      { name = "ship_1", type = "sprite", img = "ui_mainbattle/ui_mainbattle_bench_ship.png", x = -60, y = 30 },
      { name = "txt_1", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 10, width = 100, height = 20 },
      { name = "ship_2", type = "sprite", img = "ui_mainbattle/ui_mainbattle_bench_ship.png", x = -60, y = -30 },
      { name = "txt_2", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = -50, width = 100, height = 20 },
    } },
    { name = "btn_speed", type = "node", x = 480, y = -290, children = {
      { name = "btn", type = "btn", img_normal = "ui_mainbattle/ui_mainbattle_btn_speed.png", img_down = "ui_mainbattle/ui_mainbattle_btn_speed_press.png", x = 0, y = 0 },
      { name = "txt_speed", type = "label", text = "x1", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 0, width = 80, height = 30 },
    } },
    { name = "btn_end", type = "node", x = 350, y = -290, children = {
      { name = "btn", type = "btn", img_normal = "ui_mainbattle/ui_mainbattle_btn_end.png", img_down = "ui_mainbattle/ui_mainbattle_btn_end_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\232\183\179\232\191\135", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -50, y = 0, width = 100, height = 30 },
    } },
    { name = "btn_changename", type = "node", x = 480, y = -225, children = {
      { name = "btn", type = "btn", img_normal = "ui_mainbattle/ui_mainbattle_btn_name.png", img_down = "ui_mainbattle/ui_mainbattle_btn_name_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\232\136\176\229\144\141", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -50, y = 0, width = 100, height = 30 },
    } },
    { name = "btn_info", type = "node", x = -480, y = -290, children = {
      { name = "btn", type = "btn", img_normal = "ui_mainbattle/ui_mainbattle_btn_info.png", img_down = "ui_mainbattle/ui_mainbattle_btn_info_press.png", x = 0, y = 0 },
    } },
  },
}
return layout
