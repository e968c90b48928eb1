-- ui_mainbattle: the battle screen (BattleUI) over the battle scene: both fleets' names, speeds
-- and the round counter in the top bar (it slides in from above), the bench shadows at the sides
-- (the own fleet's high in its column, above the names of its rear line),
-- the speed button with its three speed icons and the speed in words, the effect-panel switches and the own effect panel
-- at the bottom left, the skip button and the enemy effect panel at the bottom right, the replay
-- marks, the ship-name switch and the peak challenge's line-up of ten (places 1-5 the left team), in two columns
-- under the benches that the screen puts against the window's edges.
-- Atlases: ui_mainbattle, ui_guildbattlepvp, panel_gold_island. Positions are from the screen centre;
-- the screen places bottomLeft and bottomRight against the window's edges.
-- names: top top/round top/txt_round top/txt_name top/txt_speed top/txt_name_r top/txt_speed_r left left/txt_1 left/ship_1 left/txt_2 left/ship_2 left/bg right right/txt_1 right/ship_1 right/txt_2 right/ship_2 right/bg bottomLeft bottomLeft/speed_bg bottomLeft/speed1 bottomLeft/speed2 bottomLeft/speed3 bottomLeft/txt_speed bottomLeft/showBtn bottomLeft/hideBtn bottomLeft/info bottomLeft/info/node bottomLeft/info/bg bottomRight bottomRight/btn_close bottomRight/txt_close bottomRight/info bottomRight/info/node bottomRight/info/bg replayTitle replayBack btn_change_ship_name btn_change_ship_name/btn btn_change_ship_name/txt_name dftz_panel dftz_panel/team_1 dftz_panel/team_2 dftz_panel/item_1 dftz_panel/item_1/bg dftz_panel/item_1/frame dftz_panel/item_1/num dftz_panel/item_1/img dftz_panel/item_1/xiachang dftz_panel/item_1/txt_xiachang dftz_panel/item_1/light dftz_panel/item_2 dftz_panel/item_2/bg dftz_panel/item_2/frame dftz_panel/item_2/num dftz_panel/item_2/img dftz_panel/item_2/xiachang dftz_panel/item_2/txt_xiachang dftz_panel/item_2/light dftz_panel/item_3 dftz_panel/item_3/bg dftz_panel/item_3/frame dftz_panel/item_3/num dftz_panel/item_3/img dftz_panel/item_3/xiachang dftz_panel/item_3/txt_xiachang dftz_panel/item_3/light dftz_panel/item_4 dftz_panel/item_4/bg dftz_panel/item_4/frame dftz_panel/item_4/num dftz_panel/item_4/img dftz_panel/item_4/xiachang dftz_panel/item_4/txt_xiachang dftz_panel/item_4/light dftz_panel/item_5 dftz_panel/item_5/bg dftz_panel/item_5/frame dftz_panel/item_5/num dftz_panel/item_5/img dftz_panel/item_5/xiachang dftz_panel/item_5/txt_xiachang dftz_panel/item_5/light dftz_panel/item_6 dftz_panel/item_6/bg dftz_panel/item_6/frame dftz_panel/item_6/num dftz_panel/item_6/img dftz_panel/item_6/xiachang dftz_panel/item_6/txt_xiachang dftz_panel/item_6/light dftz_panel/item_7 dftz_panel/item_7/bg dftz_panel/item_7/frame dftz_panel/item_7/num dftz_panel/item_7/img dftz_panel/item_7/xiachang dftz_panel/item_7/txt_xiachang dftz_panel/item_7/light dftz_panel/item_8 dftz_panel/item_8/bg dftz_panel/item_8/frame dftz_panel/item_8/num dftz_panel/item_8/img dftz_panel/item_8/xiachang dftz_panel/item_8/txt_xiachang dftz_panel/item_8/light dftz_panel/item_9 dftz_panel/item_9/bg dftz_panel/item_9/frame dftz_panel/item_9/num dftz_panel/item_9/img dftz_panel/item_9/xiachang dftz_panel/item_9/txt_xiachang dftz_panel/item_9/light dftz_panel/item_10 dftz_panel/item_10/bg dftz_panel/item_10/frame dftz_panel/item_10/num dftz_panel/item_10/img dftz_panel/item_10/xiachang dftz_panel/item_10/txt_xiachang dftz_panel/item_10/light
local layout = {
  children = {
    { name = "replayBack", type = "sprite", img = "ui_mainbattle/ui_mainbattle_replay_back.png", x = 0, y = 210 },
    { name = "replayTitle", type = "sprite", img = "ui_mainbattle/ui_mainbattle_replay_title.png", x = 0, y = 210 },
    { name = "top", type = "node", x = 0, y = 0, children = {
      { name = "bar", type = "sprite", img = "ui_mainbattle/ui_mainbattle_top_bg.png", x = 0, y = 292 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "right", color = 0xFFFFFFFF, shadow = 1, x = -330, y = 296, width = 260, height = 28 },
      { name = "txt_speed", type = "label", text = "", size = 16, align = "right", color = 0x0099CCFF, shadow = 1, x = -330, y = 272, width = 260, height = 22 },
      { name = "round", type = "sprite", img = "ui_mainbattle/ui_mainbattle_round.png", x = 0, y = 312 },
      { name = "txt_round", type = "node", x = -30, y = 286 },
      { name = "txt_name_r", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 70, y = 296, width = 260, height = 28 },
      { name = "txt_speed_r", type = "label", text = "", size = 16, align = "left", color = 0x0099CCFF, shadow = 1, x = 70, y = 272, width = 260, height = 22 },
    } },
    { name = "left", type = "node", x = -384, y = 180, children = {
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
    { name = "bottomLeft", type = "node", x = -412, y = -220, children = {
      { name = "info", type = "node", x = -148, y = 0, children = {
        { name = "bg", type = "sprite", img = "ui_mainbattle/ui_mainbattle_info_bg.png", x = 200, y = -30 },
        { name = "node", type = "node", x = 10, y = 0 },
      } },
      { name = "speed_bg", type = "btn", img_normal = "ui_mainbattle/ui_mainbattle_btn_speed.png", img_down = "ui_mainbattle/ui_mainbattle_btn_speed_press.png", x = -70, y = -70 },
      { name = "speed1", type = "sprite", img = "ui_mainbattle/ui_mainbattle_speed_1.png", x = -70, y = -70 },
      { name = "speed2", type = "sprite", img = "ui_mainbattle/ui_mainbattle_speed_2.png", x = -70, y = -70 },
      { name = "speed3", type = "sprite", img = "ui_mainbattle/ui_mainbattle_speed_3.png", x = -70, y = -70 },
      { name = "txt_speed", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -120, y = -70, width = 100, height = 30 },
      { name = "showBtn", type = "btn", img_normal = "ui_mainbattle/ui_mainbattle_btn_info_show.png", img_down = "ui_mainbattle/ui_mainbattle_btn_info_show_press.png", x = 85, y = -70 },
      { name = "hideBtn", type = "btn", img_normal = "ui_mainbattle/ui_mainbattle_btn_info_hide.png", img_down = "ui_mainbattle/ui_mainbattle_btn_info_hide_press.png", x = 85, y = -70 },
    } },
    { name = "bottomRight", type = "node", x = 650, y = -220, children = {
      { name = "info", type = "node", x = -500, y = 0, children = {
        { name = "bg", type = "sprite", img = "ui_mainbattle/ui_mainbattle_info_bg.png", x = 200, y = -30 },
        { name = "node", type = "node", x = 10, y = 0 },
      } },
      { name = "btn_close", type = "btn", img_normal = "ui_mainbattle/ui_mainbattle_btn_end.png", img_down = "ui_mainbattle/ui_mainbattle_btn_end_press.png", x = -100, y = -70 },
      { name = "txt_close", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -150, y = -70, width = 100, height = 30 },
    } },
    { name = "btn_change_ship_name", type = "node", x = 470, y = -225, children = {
      { name = "btn", type = "btn", img_normal = "ui_mainbattle/ui_mainbattle_btn_name.png", img_down = "ui_mainbattle/ui_mainbattle_btn_name_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -50, y = 0, width = 100, height = 30 },
    } },
    { name = "dftz_panel", type = "node", x = 0, y = 0, children = {
      { name = "team_1", type = "node", x = -508, y = 125 },
      { name = "team_2", type = "node", x = 508, y = 125 },
      { name = "item_1", type = "node", x = -508, y = 80, children = {
        { name = "bg", type = "node", x = 0, y = 0 },
        { name = "frame", type = "node", x = 0, y = 0 },
        { name = "img", type = "node", x = -20, y = 0 },
        { name = "num", type = "node", x = -40, y = 18 },
        { name = "light", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_light.png", x = 0, y = 0 },
        { name = "xiachang", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_xiachang.png", x = 0, y = 0 },
        { name = "txt_xiachang", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 0, width = 80, height = 22 },
      } },
      { name = "item_2", type = "node", x = -508, y = 15, children = {
        { name = "bg", type = "node", x = 0, y = 0 },
        { name = "frame", type = "node", x = 0, y = 0 },
        { name = "img", type = "node", x = -20, y = 0 },
        { name = "num", type = "node", x = -40, y = 18 },
        { name = "light", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_light.png", x = 0, y = 0 },
        { name = "xiachang", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_xiachang.png", x = 0, y = 0 },
        { name = "txt_xiachang", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 0, width = 80, height = 22 },
      } },
      { name = "item_3", type = "node", x = -508, y = -50, children = {
        { name = "bg", type = "node", x = 0, y = 0 },
        { name = "frame", type = "node", x = 0, y = 0 },
        { name = "img", type = "node", x = -20, y = 0 },
        { name = "num", type = "node", x = -40, y = 18 },
        { name = "light", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_light.png", x = 0, y = 0 },
        { name = "xiachang", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_xiachang.png", x = 0, y = 0 },
        { name = "txt_xiachang", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 0, width = 80, height = 22 },
      } },
      { name = "item_4", type = "node", x = -508, y = -115, children = {
        { name = "bg", type = "node", x = 0, y = 0 },
        { name = "frame", type = "node", x = 0, y = 0 },
        { name = "img", type = "node", x = -20, y = 0 },
        { name = "num", type = "node", x = -40, y = 18 },
        { name = "light", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_light.png", x = 0, y = 0 },
        { name = "xiachang", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_xiachang.png", x = 0, y = 0 },
        { name = "txt_xiachang", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 0, width = 80, height = 22 },
      } },
      { name = "item_5", type = "node", x = -508, y = -180, children = {
        { name = "bg", type = "node", x = 0, y = 0 },
        { name = "frame", type = "node", x = 0, y = 0 },
        { name = "img", type = "node", x = -20, y = 0 },
        { name = "num", type = "node", x = -40, y = 18 },
        { name = "light", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_light.png", x = 0, y = 0 },
        { name = "xiachang", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_xiachang.png", x = 0, y = 0 },
        { name = "txt_xiachang", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 0, width = 80, height = 22 },
      } },
      { name = "item_6", type = "node", x = 508, y = 80, children = {
        { name = "bg", type = "node", x = 0, y = 0 },
        { name = "frame", type = "node", x = 0, y = 0 },
        { name = "img", type = "node", x = 20, y = 0 },
        { name = "num", type = "node", x = 40, y = 18 },
        { name = "light", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_light.png", x = 0, y = 0 },
        { name = "xiachang", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_xiachang.png", x = 0, y = 0 },
        { name = "txt_xiachang", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 0, width = 80, height = 22 },
      } },
      { name = "item_7", type = "node", x = 508, y = 15, children = {
        { name = "bg", type = "node", x = 0, y = 0 },
        { name = "frame", type = "node", x = 0, y = 0 },
        { name = "img", type = "node", x = 20, y = 0 },
        { name = "num", type = "node", x = 40, y = 18 },
        { name = "light", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_light.png", x = 0, y = 0 },
        { name = "xiachang", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_xiachang.png", x = 0, y = 0 },
        { name = "txt_xiachang", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 0, width = 80, height = 22 },
      } },
      { name = "item_8", type = "node", x = 508, y = -50, children = {
        { name = "bg", type = "node", x = 0, y = 0 },
        { name = "frame", type = "node", x = 0, y = 0 },
        { name = "img", type = "node", x = 20, y = 0 },
        { name = "num", type = "node", x = 40, y = 18 },
        { name = "light", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_light.png", x = 0, y = 0 },
        { name = "xiachang", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_xiachang.png", x = 0, y = 0 },
        { name = "txt_xiachang", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 0, width = 80, height = 22 },
      } },
      { name = "item_9", type = "node", x = 508, y = -115, children = {
        { name = "bg", type = "node", x = 0, y = 0 },
        { name = "frame", type = "node", x = 0, y = 0 },
        { name = "img", type = "node", x = 20, y = 0 },
        { name = "num", type = "node", x = 40, y = 18 },
        { name = "light", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_light.png", x = 0, y = 0 },
        { name = "xiachang", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_xiachang.png", x = 0, y = 0 },
        { name = "txt_xiachang", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 0, width = 80, height = 22 },
      } },
      { name = "item_10", type = "node", x = 508, y = -180, children = {
        { name = "bg", type = "node", x = 0, y = 0 },
        { name = "frame", type = "node", x = 0, y = 0 },
        { name = "img", type = "node", x = 20, y = 0 },
        { name = "num", type = "node", x = 40, y = 18 },
        { name = "light", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_light.png", x = 0, y = 0 },
        { name = "xiachang", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_fight_desc_xiachang.png", x = 0, y = 0 },
        { name = "txt_xiachang", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 0, width = 80, height = 22 },
      } },
    } },
  },
}
return layout
