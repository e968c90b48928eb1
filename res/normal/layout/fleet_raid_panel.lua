-- fleet_raid_panel: the fleet raid (FleetRaidPanel): the stage to fight, the best stage, attacks left, the raid fleet's size and the actions.
-- Atlases: fleetraid, ui_common.
-- names: background txt_title btn_close img_enemy txt_stage txt_best txt_attacks txt_ships btn_fight btn_fight/btn_red btn_fight/txt_name btn_fight/flag btn_sweep btn_sweep/btn_red btn_sweep/txt_name btn_buy btn_buy/btn_red btn_buy/txt_name btn_reset btn_reset/btn_red btn_reset/txt_name btn_rank btn_rank/btn_red btn_rank/txt_name btn_fleet btn_fleet/btn_red btn_fleet/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "fleetraid/fleetraid_bg.png", x = 0, y = 0, width = 1000, height = 560 },
    { name = "txt_title", type = "label", text = "Fleet Raid", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 235, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 250 },
    { name = "img_enemy", type = "sprite", img = "fleetraid/fleetraid_enemy.png", x = 220, y = 40, width = 420, height = 300 },
    { name = "txt_stage", type = "label", text = "Stage", size = 26, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -460, y = 150, width = 420, height = 36 },
    { name = "txt_best", type = "label", text = "Best", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 105, width = 420, height = 30 },
    { name = "txt_attacks", type = "label", text = "Attacks", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 60, width = 420, height = 30 },
    { name = "txt_ships", type = "label", text = "Ships", size = 20, align = "left", color = 0xFFE9A5FF, x = -460, y = 15, width = 420, height = 30 },
    { name = "btn_fight", type = "node", x = -400, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -20, width = 140, height = 40 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 65, y = 25 },
    } },
    { name = "btn_sweep", type = "node", x = -240, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_buy", type = "node", x = -80, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_reset", type = "node", x = 80, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_rank", type = "node", x = 240, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_fleet", type = "node", x = 400, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
