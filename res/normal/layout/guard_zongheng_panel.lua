-- guard_zongheng_panel: the stage tower (GuardZonghengPanel): the stage to climb, stars, challenges, star multipliers, the last win and the actions.
-- Atlases: zongheng, ui_common.
-- names: background txt_title btn_close img_tower txt_stage txt_stars txt_challenges txt_multi img_win btn_fight btn_fight/btn_red btn_fight/txt_name btn_sweep btn_sweep/btn_red btn_sweep/txt_name btn_box btn_box/btn_red btn_box/txt_name btn_box/flag btn_buff btn_buff/btn_red btn_buff/txt_name btn_buff/flag btn_shop btn_shop/btn_red btn_shop/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "zongheng/zongheng_bg.png", x = 0, y = 0, width = 1000, height = 560 },
    { name = "txt_title", type = "label", text = "Tower", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 235, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 250 },
    { name = "img_tower", type = "sprite", img = "zongheng/zongheng_tower.png", x = -250, y = 20, width = 360, height = 380 },
    { name = "txt_stage", type = "label", text = "Stage", size = 26, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 40, y = 150, width = 420, height = 36 },
    { name = "txt_stars", type = "label", text = "Stars", size = 20, align = "left", color = 0xFFFFFFFF, x = 40, y = 105, width = 420, height = 30 },
    { name = "txt_challenges", type = "label", text = "Challenges", size = 20, align = "left", color = 0xFFFFFFFF, x = 40, y = 60, width = 420, height = 30 },
    { name = "txt_multi", type = "label", text = "", size = 20, align = "left", color = 0xFFE9A5FF, x = 40, y = 15, width = 420, height = 30 },
    { name = "img_win", type = "sprite", img = "zongheng/zongheng_win.png", x = 250, y = -60, width = 200, height = 80 },
    { name = "btn_fight", type = "node", x = -320, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_sweep", type = "node", x = -160, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_box", type = "node", x = 0, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -20, width = 140, height = 40 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 65, y = 25 },
    } },
    { name = "btn_buff", type = "node", x = 160, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -20, width = 140, height = 40 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 65, y = 25 },
    } },
    { name = "btn_shop", type = "node", x = 320, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
