-- activity_card_flip: a card-flip event's board of nine cards (board/card_1 to card_9, face down until turned),
-- the price and count labels, the own ranking and the best five, and the start, restart, blueprint and ranking buttons.
-- Atlas: ui_common. The start and restart buttons take turns in one place.
-- names: background txt_title btn_close board board/card_1 board/card_1/btn board/card_1/txt_prize board/card_2 board/card_2/btn board/card_2/txt_prize board/card_3 board/card_3/btn board/card_3/txt_prize board/card_4 board/card_4/btn board/card_4/txt_prize board/card_5 board/card_5/btn board/card_5/txt_prize board/card_6 board/card_6/btn board/card_6/txt_prize board/card_7 board/card_7/btn board/card_7/txt_prize board/card_8 board/card_8/btn board/card_8/txt_prize board/card_9 board/card_9/btn board/card_9/txt_prize txt_cost txt_count txt_next txt_rank rank rank/txt_rank_1 rank/txt_rank_2 rank/txt_rank_3 rank/txt_rank_4 rank/txt_rank_5 btn_start btn_start/btn btn_start/txt_name btn_restart btn_restart/btn btn_restart/txt_name btn_paper btn_paper/btn btn_paper/txt_name btn_rank btn_rank/btn btn_rank/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "board", type = "node", x = 0, y = 0, children = {
      { name = "card_1", type = "node", x = -330, y = 160, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_prize", type = "label", text = "?", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "card_2", type = "node", x = -165, y = 160, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_prize", type = "label", text = "?", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "card_3", type = "node", x = 0, y = 160, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_prize", type = "label", text = "?", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "card_4", type = "node", x = -330, y = 10, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_prize", type = "label", text = "?", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "card_5", type = "node", x = -165, y = 10, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_prize", type = "label", text = "?", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "card_6", type = "node", x = 0, y = 10, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_prize", type = "label", text = "?", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "card_7", type = "node", x = -330, y = -140, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_prize", type = "label", text = "?", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "card_8", type = "node", x = -165, y = -140, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_prize", type = "label", text = "?", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
      } },
      { name = "card_9", type = "node", x = 0, y = -140, children = {
        { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_prize", type = "label", text = "?", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
      } },
    } },
    { name = "txt_cost", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = 120, y = 200, width = 400, height = 30 },
    { name = "txt_count", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = 120, y = 160, width = 400, height = 30 },
    { name = "txt_next", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = 120, y = 120, width = 400, height = 30 },
    { name = "txt_rank", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = 120, y = 80, width = 400, height = 30 },
    { name = "rank", type = "node", x = 120, y = 60, children = {
      { name = "txt_rank_1", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 0, y = -34, width = 400, height = 28 },
      { name = "txt_rank_2", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 0, y = -68, width = 400, height = 28 },
      { name = "txt_rank_3", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 0, y = -102, width = 400, height = 28 },
      { name = "txt_rank_4", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 0, y = -136, width = 400, height = 28 },
      { name = "txt_rank_5", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 0, y = -170, width = 400, height = 28 },
    } },
    { name = "btn_start", type = "node", x = 200, y = -180, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_restart", type = "node", x = 200, y = -180, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_paper", type = "node", x = 380, y = -180, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_rank", type = "node", x = 380, y = -250, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
