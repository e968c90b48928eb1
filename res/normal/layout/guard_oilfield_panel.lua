-- guard_oilfield_panel: oil-field defence (GuardOilFieldPanel): the stage to fight, the best stage, attempts and resets left, a running sweep, and the actions.
-- Atlases: guard, ui_common.
-- names: background txt_title btn_close txt_curstage txt_maxstage txt_battle_times txt_reset_times txt_sweep img_stage btn_fight btn_fight/btn_red btn_fight/txt_name btn_sweep btn_sweep/btn_red btn_sweep/txt_name btn_reset btn_reset/btn_red btn_reset/txt_name btn_buy btn_buy/btn_red btn_buy/txt_name btn_reward btn_reward/btn_red btn_reward/txt_name btn_reward/flag btn_rank btn_rank/btn_red btn_rank/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "guard/guard_panel_bg.png", x = 0, y = 0, width = 1000, height = 560 },
    { name = "txt_title", type = "label", text = "Defence", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 235, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 250 },
    { name = "txt_curstage", type = "label", text = "Stage", size = 24, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -440, y = 150, width = 400, height = 34 },
    { name = "txt_maxstage", type = "label", text = "Best", size = 20, align = "left", color = 0xFFFFFFFF, x = -440, y = 105, width = 400, height = 30 },
    { name = "txt_battle_times", type = "label", text = "Battles", size = 20, align = "left", color = 0xFFFFFFFF, x = -440, y = 60, width = 400, height = 30 },
    { name = "txt_reset_times", type = "label", text = "Resets", size = 20, align = "left", color = 0xFFFFFFFF, x = -440, y = 15, width = 400, height = 30 },
    { name = "txt_sweep", type = "label", text = "Sweep", size = 20, align = "left", color = 0x00FF00FF, x = -440, y = -30, width = 500, height = 30 },
    { name = "img_stage", type = "sprite", img = "guard/guard_oilfield_map.png", x = 220, y = 40, width = 420, height = 300 },
    { name = "btn_fight", type = "node", x = -375, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_sweep", type = "node", x = -225, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_reset", type = "node", x = -75, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_buy", type = "node", x = 75, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_reward", type = "node", x = 225, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -20, width = 140, height = 40 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 65, y = 25 },
    } },
    { name = "btn_rank", type = "node", x = 375, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
