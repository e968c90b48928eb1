-- panel_stage_select: the stages of one campaign (normal or elite) and the chosen
-- stage's information: its description, oil cost and fights of the day, with the
-- fight, sweep and buy-attempts buttons.
-- Panel, 900 x 560. Atlases: panel_stage_select, ui_common.
-- names: background txt_title topLeft topLeft/btn topRight btn_close stage_list txt_stage_name txt_desc txt_oil txt_count star_1 star_2 star_3 btn_fight btn_fight/btn btn_fight/txt_name btn_sweep btn_sweep/btn btn_sweep/txt_name btn_buy btn_buy/btn btn_buy/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_stage_select/stage_select_bg.png", x = 0, y = 0, width = 900, height = 560 },
    { name = "txt_title", type = "label", text = "Campaign", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 245, width = 400, height = 40 },
    -- The way home, in the window's corner, and the close cross: the corner
    -- groups the guided tutorial points at.
    { name = "topLeft", type = "node", x = 0, y = 0, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_back.png", img_down = "ui_common/common_btn_back_press.png", x = -520, y = 285 },
    } },
    { name = "topRight", type = "node", x = 0, y = 0, children = {
      { name = "btn_close", type = "btn", img_normal = "ui_common/Close-button_03.png", img_down = "ui_common/Close-button_03.png", x = 420, y = 250 },
    } },
    { name = "stage_list", type = "node", x = -220, y = 175 },
    { name = "txt_stage_name", type = "label", text = "Stage", size = 24, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 20, y = 180, width = 400, height = 36 },
    { name = "txt_desc", type = "label", text = "", size = 18, align = "left", color = 0xDDDDDDFF, x = 20, y = 110, width = 400, height = 90 },
    { name = "txt_oil", type = "label", text = "0", size = 20, align = "left", color = 0xFFFFFFFF, x = 20, y = 30, width = 400, height = 30 },
    { name = "txt_count", type = "label", text = "0/0", size = 20, align = "left", color = 0xFFFFFFFF, x = 20, y = -10, width = 400, height = 30 },
    { name = "star_1", type = "sprite", img = "ui_common/game_success_star.png", x = 60, y = -70 },
    { name = "star_2", type = "sprite", img = "ui_common/game_success_star.png", x = 110, y = -70 },
    { name = "star_3", type = "sprite", img = "ui_common/game_success_star.png", x = 160, y = -70 },
    { name = "btn_fight", type = "node", x = 330, y = -200, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Fight", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_sweep", type = "node", x = 160, y = -200, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Sweep", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_buy", type = "node", x = 330, y = -130, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Buy", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
