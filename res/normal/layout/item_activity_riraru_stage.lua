-- item_activity_riraru_stage: one stage of the Riraru chapter: its name, wins and the fight, sweep, reward and comic buttons.
-- List row, 620 x 64. Atlas: ui_common.
-- names: txt_name txt_wins btn_fight txt_fight btn_sweep txt_sweep btn_reward txt_reward btn_comic txt_comic
local layout = {
  children = {
    { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -300, y = 0, width = 150, height = 30 },
    { name = "txt_wins", type = "label", text = "", size = 16, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -145, y = 0, width = 90, height = 30 },
    { name = "btn_fight", type = "btn", img_normal = "ui_common/refit_btn_small.png", img_down = "ui_common/refit_btn_small_press.png", x = -5, y = 0 },
    { name = "txt_fight", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -50, y = 0, width = 90, height = 30 },
    { name = "btn_sweep", type = "btn", img_normal = "ui_common/refit_btn_small.png", img_down = "ui_common/refit_btn_small_press.png", x = 95, y = 0 },
    { name = "txt_sweep", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 50, y = 0, width = 90, height = 30 },
    { name = "btn_reward", type = "btn", img_normal = "ui_common/refit_btn_small.png", img_down = "ui_common/refit_btn_small_press.png", x = 195, y = 0 },
    { name = "txt_reward", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 150, y = 0, width = 90, height = 30 },
    { name = "btn_comic", type = "btn", img_normal = "ui_common/refit_btn_small.png", img_down = "ui_common/refit_btn_small_press.png", x = 290, y = 0 },
    { name = "txt_comic", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 245, y = 0, width = 90, height = 30 },
  },
}
return layout
