-- challengeship_panel: the armada challenge (ChallengeShipPanel): attempts, totals, rank, the ranking list and the fight button.
-- Rows: leytebay_mission_item (880 x 90, drawn at the list width). Atlases: challengeship, ui_common.
-- names: background txt_title btn_close txt_times txt_free txt_damage txt_gold txt_rank list btn_fight btn_fight/btn_red btn_fight/txt_name btn_rank btn_rank/btn_red btn_rank/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "challengeship/challengeship_bg.png", x = 0, y = 0, width = 1000, height = 560 },
    { name = "txt_title", type = "label", text = "Armada", size = 26, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 235, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 250 },
    { name = "txt_times", type = "label", text = "Attempts", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 180, width = 300, height = 30 },
    { name = "txt_free", type = "label", text = "Free", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 140, width = 300, height = 30 },
    { name = "txt_damage", type = "label", text = "Damage", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 100, width = 300, height = 30 },
    { name = "txt_gold", type = "label", text = "Gold", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 60, width = 300, height = 30 },
    { name = "txt_rank", type = "label", text = "Rank", size = 20, align = "left", color = 0xFFE9A5FF, x = -460, y = 20, width = 300, height = 30 },
    { name = "list", type = "list", x = 170, y = 20, width = 600, height = 360 },
    { name = "btn_fight", type = "node", x = -320, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Fight", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -100, y = 0, width = 200, height = 40 },
    } },
    { name = "btn_rank", type = "node", x = 170, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Ranking", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
