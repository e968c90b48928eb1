-- guard_global_arean_panel: the global arena's main screen (GuardGlobalAreanPanel): the player's score, division and rank, the contest week, the leading players, and the ways to the islands, the ranking, the reports, the science, the exchange and the worship.
-- names: background btn_close txt_title txt_score_cap txt_score txt_seg_cap txt_seg txt_rank_cap txt_rank txt_week txt_state txt_list_cap rank_list btn_islands btn_islands/btn_red btn_islands/txt_name btn_rank btn_rank/btn_red btn_rank/txt_name btn_report btn_report/btn_red btn_report/txt_name btn_science btn_science/btn_red btn_science/txt_name btn_exchange btn_exchange/btn_red btn_exchange/txt_name btn_worship btn_worship/btn_red btn_worship/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -500, y = 0, scale9 = 1, width = 1000, height = 600 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 270 },
    { name = "txt_title", type = "label", text = "Global Arena", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 250, width = 400, height = 34 },
    { name = "txt_score_cap", type = "label", text = "Score", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 200, width = 150, height = 30 },
    { name = "txt_score", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -300, y = 200, width = 200, height = 30 },
    { name = "txt_seg_cap", type = "label", text = "Division", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 165, width = 150, height = 30 },
    { name = "txt_seg", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -300, y = 165, width = 200, height = 30 },
    { name = "txt_rank_cap", type = "label", text = "Rank", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 130, width = 150, height = 30 },
    { name = "txt_rank", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -300, y = 130, width = 200, height = 30 },
    { name = "txt_week", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 40, y = 200, width = 420, height = 30 },
    { name = "txt_state", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 40, y = 165, width = 420, height = 30 },
    { name = "txt_list_cap", type = "label", text = "Top players", size = 20, align = "left", color = 0xFFFFFFFF, x = -460, y = 80, width = 300, height = 30 },
    { name = "rank_list", type = "node", x = 0, y = 20 },
    { name = "btn_islands", type = "node", x = -400, y = -255, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Islands", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_rank", type = "node", x = -240, y = -255, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Ranking", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_report", type = "node", x = -80, y = -255, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Reports", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_science", type = "node", x = 80, y = -255, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Science", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_exchange", type = "node", x = 240, y = -255, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Exchange", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_worship", type = "node", x = 400, y = -255, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Worship", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
