-- rush_hour_panel: the rush-hour ladder (RushHourPanel): the step and its countdown, the grade with its stars, the fights left with the purchase button, the place, the opponents (rows rush_hour_player_item, a fight or a bet each), the bet placed, the worship buttons of the closing step and the buttons of the rewards, the ranking, the battle records, the honour hall and the shop.
-- Full-screen window. Atlases: ui_common.
-- names: background txt_title btn_close txt_step txt_grade txt_fights txt_rank txt_none huadong btn_award btn_award/btn btn_award/txt_name btn_award/red btn_rank btn_rank/btn btn_rank/txt_name btn_record btn_record/btn btn_record/txt_name btn_honour btn_honour/btn btn_honour/txt_name btn_shop btn_shop/btn btn_shop/txt_name btn_buy btn_buy/btn btn_buy/txt_name txt_bet worship worship/btn_worship_1 worship/btn_worship_1/btn worship/btn_worship_1/txt_name worship/btn_worship_2 worship/btn_worship_2/btn worship/btn_worship_2/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 290, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "txt_step", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -500, y = 230, width = 500, height = 32 },
    { name = "txt_grade", type = "label", text = "", size = 22, align = "left", color = 0xFFE9A5FF, x = -500, y = 190, width = 500, height = 32 },
    { name = "txt_fights", type = "label", text = "", size = 20, align = "left", color = 0x00FF00FF, x = 60, y = 230, width = 400, height = 32 },
    { name = "txt_rank", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 60, y = 190, width = 400, height = 32 },
    { name = "huadong", type = "list", x = -100, y = -50, width = 880, height = 400 },
    { name = "txt_none", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -400, y = -50, width = 600, height = 36 },
    { name = "btn_award", type = "node", x = 470, y = 150, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      { name = "red", type = "sprite", img = "ui_common/common_red_point.png", x = 75, y = 28 },
    } },
    { name = "btn_rank", type = "node", x = 470, y = 70, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_record", type = "node", x = 470, y = -10, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_honour", type = "node", x = 470, y = -90, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_shop", type = "node", x = 470, y = -170, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_buy", type = "node", x = 330, y = 230, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_bet", type = "label", text = "", size = 20, align = "left", color = 0xFFE9A5FF, x = -530, y = -285, width = 560, height = 32 },
    { name = "worship", type = "node", x = 0, y = -285, children = {
      { name = "btn_worship_1", type = "node", x = 130, y = 0, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_worship_2", type = "node", x = 310, y = 0, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
    } },
  },
}
return layout
