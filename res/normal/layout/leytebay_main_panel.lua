-- leytebay_main_panel: the plane stages' chapter screen (LeytebayMainPanel): six stages with their stars and locks, the day's attacks and resets, the clearing rewards, the ranking.
-- Atlases: leytebay, ui_common.
-- names: background txt_title btn_close txt_stars txt_attack txt_reset stage_1 stage_1/btn stage_1/txt_name stage_1/txt_star stage_1/lock stage_2 stage_2/btn stage_2/txt_name stage_2/txt_star stage_2/lock stage_3 stage_3/btn stage_3/txt_name stage_3/txt_star stage_3/lock stage_4 stage_4/btn stage_4/txt_name stage_4/txt_star stage_4/lock stage_5 stage_5/btn stage_5/txt_name stage_5/txt_star stage_5/lock stage_6 stage_6/btn stage_6/txt_name stage_6/txt_star stage_6/lock btn_prev btn_prev/btn_red btn_prev/txt_name btn_next btn_next/btn_red btn_next/txt_name btn_award btn_award/btn_red btn_award/txt_name btn_award/flag btn_reset btn_reset/btn_red btn_reset/txt_name btn_rank btn_rank/btn_red btn_rank/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "leytebay/leytebay_bg.png", x = 0, y = 0, width = 1000, height = 560 },
    { name = "txt_title", type = "label", text = "Chapter", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 235, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 250 },
    { name = "txt_stars", type = "label", text = "Stars", size = 20, align = "left", color = 0xFFE9A5FF, x = -460, y = 190, width = 300, height = 30 },
    { name = "txt_attack", type = "label", text = "Attacks", size = 20, align = "left", color = 0xFFFFFFFF, x = -150, y = 190, width = 300, height = 30 },
    { name = "txt_reset", type = "label", text = "Resets", size = 20, align = "left", color = 0xFFFFFFFF, x = 160, y = 190, width = 300, height = 30 },
    { name = "stage_1", type = "node", x = -320, y = 90, children = {
      { name = "btn", type = "btn", img_normal = "leytebay/leytebay_stage.png", img_down = "leytebay/leytebay_stage_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Stage", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 40, width = 220, height = 30 },
      { name = "txt_star", type = "label", text = "0/30", size = 20, align = "center", color = 0xFFE9A5FF, x = -110, y = -50, width = 220, height = 30 },
      { name = "lock", type = "sprite", img = "leytebay/leytebay_lock.png", x = 0, y = 0, width = 48, height = 56 },
    } },
    { name = "stage_2", type = "node", x = 0, y = 90, children = {
      { name = "btn", type = "btn", img_normal = "leytebay/leytebay_stage.png", img_down = "leytebay/leytebay_stage_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Stage", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 40, width = 220, height = 30 },
      { name = "txt_star", type = "label", text = "0/30", size = 20, align = "center", color = 0xFFE9A5FF, x = -110, y = -50, width = 220, height = 30 },
      { name = "lock", type = "sprite", img = "leytebay/leytebay_lock.png", x = 0, y = 0, width = 48, height = 56 },
    } },
    { name = "stage_3", type = "node", x = 320, y = 90, children = {
      { name = "btn", type = "btn", img_normal = "leytebay/leytebay_stage.png", img_down = "leytebay/leytebay_stage_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Stage", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 40, width = 220, height = 30 },
      { name = "txt_star", type = "label", text = "0/30", size = 20, align = "center", color = 0xFFE9A5FF, x = -110, y = -50, width = 220, height = 30 },
      { name = "lock", type = "sprite", img = "leytebay/leytebay_lock.png", x = 0, y = 0, width = 48, height = 56 },
    } },
    { name = "stage_4", type = "node", x = -320, y = -90, children = {
      { name = "btn", type = "btn", img_normal = "leytebay/leytebay_stage.png", img_down = "leytebay/leytebay_stage_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Stage", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 40, width = 220, height = 30 },
      { name = "txt_star", type = "label", text = "0/30", size = 20, align = "center", color = 0xFFE9A5FF, x = -110, y = -50, width = 220, height = 30 },
      { name = "lock", type = "sprite", img = "leytebay/leytebay_lock.png", x = 0, y = 0, width = 48, height = 56 },
    } },
    { name = "stage_5", type = "node", x = 0, y = -90, children = {
      { name = "btn", type = "btn", img_normal = "leytebay/leytebay_stage.png", img_down = "leytebay/leytebay_stage_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Stage", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 40, width = 220, height = 30 },
      { name = "txt_star", type = "label", text = "0/30", size = 20, align = "center", color = 0xFFE9A5FF, x = -110, y = -50, width = 220, height = 30 },
      { name = "lock", type = "sprite", img = "leytebay/leytebay_lock.png", x = 0, y = 0, width = 48, height = 56 },
    } },
    { name = "stage_6", type = "node", x = 320, y = -90, children = {
      { name = "btn", type = "btn", img_normal = "leytebay/leytebay_stage.png", img_down = "leytebay/leytebay_stage_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Stage", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = 40, width = 220, height = 30 },
      { name = "txt_star", type = "label", text = "0/30", size = 20, align = "center", color = 0xFFE9A5FF, x = -110, y = -50, width = 220, height = 30 },
      { name = "lock", type = "sprite", img = "leytebay/leytebay_lock.png", x = 0, y = 0, width = 48, height = 56 },
    } },
    { name = "btn_prev", type = "node", x = -360, y = -230, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_next", type = "node", x = -120, y = -230, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_award", type = "node", x = 120, y = -230, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = -20, width = 140, height = 40 },
      { name = "flag", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 65, y = 25 },
    } },
    { name = "btn_reset", type = "node", x = 360, y = -230, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_rank", type = "node", x = -380, y = 240, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Ranking", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
