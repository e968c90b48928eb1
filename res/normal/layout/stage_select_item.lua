-- stage_select_item: one stage of a campaign in the stage screen's list: its name,
-- the day's fights, its stars, and the locked and selected looks.
-- List row, 380 x 72. Atlases: panel_stage_select, ui_common.
-- names: btn_bg img_select txt_name txt_count star_1 star_2 star_3 img_lock
local layout = {
  children = {
    { name = "btn_bg", type = "btn", img_normal = "panel_stage_select/stage_item_bg.png", img_down = "panel_stage_select/stage_item_bg_press.png", x = 0, y = 0 },
    { name = "img_select", type = "sprite", img = "panel_stage_select/stage_item_select.png", x = 0, y = 0 },
    { name = "txt_name", type = "label", text = "Stage", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -175, y = 10, width = 230, height = 30 },
    { name = "txt_count", type = "label", text = "0/0", size = 18, align = "left", color = 0xA5E9FFFF, x = -175, y = -18, width = 200, height = 26 },
    { name = "star_1", type = "sprite", img = "ui_common/game_success_star.png", x = 90, y = 0 },
    { name = "star_2", type = "sprite", img = "ui_common/game_success_star.png", x = 125, y = 0 },
    { name = "star_3", type = "sprite", img = "ui_common/game_success_star.png", x = 160, y = 0 },
    { name = "img_lock", type = "sprite", img = "ui_common/common_lock.png", x = 150, y = 0 },
  },
}
return layout
