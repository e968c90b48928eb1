-- raceship_guess_panel: the fleet race's guess screen (RaceShipGuessPanel): five racing fleets with a bet button each, the window's count-down, today's bet, the last race's order and the way to the race.
-- Atlases: raceship, ui_common.
-- names: background txt_title btn_close txt_state txt_bet txt_last btn_race btn_race/btn_red btn_race/txt_name fleet_1 fleet_1/txt_name fleet_1/txt_hp fleet_1/flag fleet_1/btn_bet fleet_1/btn_bet/btn_red fleet_1/btn_bet/txt_name fleet_2 fleet_2/txt_name fleet_2/txt_hp fleet_2/flag fleet_2/btn_bet fleet_2/btn_bet/btn_red fleet_2/btn_bet/txt_name fleet_3 fleet_3/txt_name fleet_3/txt_hp fleet_3/flag fleet_3/btn_bet fleet_3/btn_bet/btn_red fleet_3/btn_bet/txt_name fleet_4 fleet_4/txt_name fleet_4/txt_hp fleet_4/flag fleet_4/btn_bet fleet_4/btn_bet/btn_red fleet_4/btn_bet/txt_name fleet_5 fleet_5/txt_name fleet_5/txt_hp fleet_5/flag fleet_5/btn_bet fleet_5/btn_bet/btn_red fleet_5/btn_bet/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "raceship/raceship_bg.png", x = 0, y = 0, width = 900, height = 600 },
    { name = "txt_title", type = "label", text = "Fleet race", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 265, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 420, y = 270 },
    { name = "txt_state", type = "label", text = "State", size = 22, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -300, y = 220, width = 600, height = 34 },
    { name = "fleet_1", type = "node", x = 0, y = 150, children = {
      { name = "bg", type = "sprite", img = "raceship/raceship_row_bg.png", x = 0, y = 0, width = 820, height = 70 },
      { name = "ship", type = "sprite", img = "raceship/raceship_ship_1.png", x = -340, y = 0, width = 110, height = 50 },
      { name = "txt_name", type = "label", text = "Fleet", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -270, y = 0, width = 260, height = 34 },
      { name = "txt_hp", type = "label", text = "HP", size = 20, align = "left", color = 0xFFE9A5FF, x = 0, y = 0, width = 180, height = 30 },
      { name = "flag", type = "sprite", img = "raceship/raceship_flag_mine.png", x = 200, y = 0, width = 40, height = 40 },
      { name = "btn_bet", type = "node", x = 320, y = 0, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Bet", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -60, y = 0, width = 120, height = 34 },
      } },
    } },
    { name = "fleet_2", type = "node", x = 0, y = 70, children = {
      { name = "bg", type = "sprite", img = "raceship/raceship_row_bg.png", x = 0, y = 0, width = 820, height = 70 },
      { name = "ship", type = "sprite", img = "raceship/raceship_ship_2.png", x = -340, y = 0, width = 110, height = 50 },
      { name = "txt_name", type = "label", text = "Fleet", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -270, y = 0, width = 260, height = 34 },
      { name = "txt_hp", type = "label", text = "HP", size = 20, align = "left", color = 0xFFE9A5FF, x = 0, y = 0, width = 180, height = 30 },
      { name = "flag", type = "sprite", img = "raceship/raceship_flag_mine.png", x = 200, y = 0, width = 40, height = 40 },
      { name = "btn_bet", type = "node", x = 320, y = 0, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Bet", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -60, y = 0, width = 120, height = 34 },
      } },
    } },
    { name = "fleet_3", type = "node", x = 0, y = -10, children = {
      { name = "bg", type = "sprite", img = "raceship/raceship_row_bg.png", x = 0, y = 0, width = 820, height = 70 },
      { name = "ship", type = "sprite", img = "raceship/raceship_ship_3.png", x = -340, y = 0, width = 110, height = 50 },
      { name = "txt_name", type = "label", text = "Fleet", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -270, y = 0, width = 260, height = 34 },
      { name = "txt_hp", type = "label", text = "HP", size = 20, align = "left", color = 0xFFE9A5FF, x = 0, y = 0, width = 180, height = 30 },
      { name = "flag", type = "sprite", img = "raceship/raceship_flag_mine.png", x = 200, y = 0, width = 40, height = 40 },
      { name = "btn_bet", type = "node", x = 320, y = 0, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Bet", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -60, y = 0, width = 120, height = 34 },
      } },
    } },
    { name = "fleet_4", type = "node", x = 0, y = -90, children = {
      { name = "bg", type = "sprite", img = "raceship/raceship_row_bg.png", x = 0, y = 0, width = 820, height = 70 },
      { name = "ship", type = "sprite", img = "raceship/raceship_ship_4.png", x = -340, y = 0, width = 110, height = 50 },
      { name = "txt_name", type = "label", text = "Fleet", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -270, y = 0, width = 260, height = 34 },
      { name = "txt_hp", type = "label", text = "HP", size = 20, align = "left", color = 0xFFE9A5FF, x = 0, y = 0, width = 180, height = 30 },
      { name = "flag", type = "sprite", img = "raceship/raceship_flag_mine.png", x = 200, y = 0, width = 40, height = 40 },
      { name = "btn_bet", type = "node", x = 320, y = 0, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Bet", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -60, y = 0, width = 120, height = 34 },
      } },
    } },
    { name = "fleet_5", type = "node", x = 0, y = -170, children = {
      { name = "bg", type = "sprite", img = "raceship/raceship_row_bg.png", x = 0, y = 0, width = 820, height = 70 },
      { name = "ship", type = "sprite", img = "raceship/raceship_ship_5.png", x = -340, y = 0, width = 110, height = 50 },
      { name = "txt_name", type = "label", text = "Fleet", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -270, y = 0, width = 260, height = 34 },
      { name = "txt_hp", type = "label", text = "HP", size = 20, align = "left", color = 0xFFE9A5FF, x = 0, y = 0, width = 180, height = 30 },
      { name = "flag", type = "sprite", img = "raceship/raceship_flag_mine.png", x = 200, y = 0, width = 40, height = 40 },
      { name = "btn_bet", type = "node", x = 320, y = 0, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Bet", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -60, y = 0, width = 120, height = 34 },
      } },
    } },
    { name = "txt_bet", type = "label", text = "Bet", size = 20, align = "left", color = 0xFF00FF00, shadow = 1, x = -410, y = -240, width = 500, height = 30 },
    { name = "txt_last", type = "label", text = "Last", size = 18, align = "left", color = 0xFFFFFFFF, x = -410, y = -270, width = 600, height = 28 },
    { name = "btn_race", type = "node", x = 330, y = -255, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Race", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -60, y = 0, width = 120, height = 34 },
    } },
  },
}
return layout
