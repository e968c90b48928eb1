-- offshore_exercise_panel: the offshore exercise (OffshoreExercisePanel): its description page (runs left, start, buy a run) and its exercise page (stage, best stage, fight, sweep, reset).
-- Atlases: offshore, ui_common.
-- names: background txt_title btn_close page_desc page_desc/txt_desc page_desc/txt_runs page_desc/btn_start page_desc/btn_start/btn_red page_desc/btn_start/txt_name page_desc/btn_buy page_desc/btn_buy/btn_red page_desc/btn_buy/txt_name page_exercise page_exercise/img_ship page_exercise/txt_stage page_exercise/txt_max page_exercise/btn_fight page_exercise/btn_fight/btn_red page_exercise/btn_fight/txt_name page_exercise/btn_sweep page_exercise/btn_sweep/btn_red page_exercise/btn_sweep/txt_name page_exercise/btn_reset page_exercise/btn_reset/btn_red page_exercise/btn_reset/txt_name btn_rank btn_rank/btn_red btn_rank/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "offshore/offshore_bg.png", x = 0, y = 0, width = 1000, height = 560 },
    { name = "txt_title", type = "label", text = "Offshore Exercise", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 235, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 250 },
    { name = "page_desc", type = "node", x = 0, y = 0, children = {
      { name = "txt_desc", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -440, y = 60, width = 880, height = 56 },
      { name = "txt_runs", type = "label", text = "Runs", size = 22, align = "left", color = 0xFFE9A5FF, x = -440, y = 0, width = 400, height = 30 },
      { name = "btn_start", type = "node", x = -120, y = -200, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Start", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_buy", type = "node", x = 120, y = -200, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Buy", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
    } },
    { name = "page_exercise", type = "node", x = 0, y = 0, children = {
      { name = "img_ship", type = "sprite", img = "offshore/offshore_ship.png", x = 0, y = 40, width = 160, height = 80 },
      { name = "txt_stage", type = "label", text = "Stage", size = 24, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -440, y = 150, width = 400, height = 36 },
      { name = "txt_max", type = "label", text = "Best", size = 20, align = "left", color = 0xFFFFFFFF, x = -440, y = 110, width = 400, height = 30 },
      { name = "btn_fight", type = "node", x = -240, y = -200, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Fight", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_sweep", type = "node", x = 0, y = -200, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Sweep", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_reset", type = "node", x = 240, y = -200, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Reset", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
    } },
    { name = "btn_rank", type = "node", x = 400, y = -200, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Ranking", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
