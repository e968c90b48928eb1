-- activity_storm_panel: an attack event's main screen: the score, the free attacks, the last attack's result,
-- up to three attack buttons with their prices, and the score-reward (with its dot) and ranking buttons.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_score txt_free txt_result btn_attack_1 btn_attack_1/btn btn_attack_1/txt_name btn_attack_1/txt_cost btn_attack_2 btn_attack_2/btn btn_attack_2/txt_name btn_attack_2/txt_cost btn_attack_3 btn_attack_3/btn btn_attack_3/txt_name btn_attack_3/txt_cost btn_reward btn_reward/btn btn_reward/txt_name btn_reward/dot btn_rank btn_rank/btn btn_rank/txt_name btn_rank/dot
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_score", type = "label", text = "", size = 24, align = "left", color = 0xFFFFFFFF, x = -400, y = 200, width = 800, height = 34 },
    { name = "txt_free", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -400, y = 150, width = 800, height = 30 },
    { name = "txt_result", type = "label", text = "", size = 20, align = "center", color = 0xFFE9A5FF, x = -400, y = -25, width = 800, height = 80 },
    { name = "btn_attack_1", type = "node", x = -300, y = -120, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      { name = "txt_cost", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -90, y = -55, width = 180, height = 28 },
    } },
    { name = "btn_attack_2", type = "node", x = 0, y = -120, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      { name = "txt_cost", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -90, y = -55, width = 180, height = 28 },
    } },
    { name = "btn_attack_3", type = "node", x = 300, y = -120, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      { name = "txt_cost", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -90, y = -55, width = 180, height = 28 },
    } },
    { name = "btn_reward", type = "node", x = -150, y = -250, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      { name = "dot", type = "sprite", img = "ui_common/common_red_point.png", x = 70, y = 25 },
    } },
    { name = "btn_rank", type = "node", x = 150, y = -250, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      { name = "dot", type = "sprite", img = "ui_common/common_red_point.png", x = 70, y = 25 },
    } },
  },
}
return layout
