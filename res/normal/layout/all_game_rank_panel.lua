-- all_game_rank_panel: the all-game ranking board (AllGameRankPanel): four tabs (three player rankings and the guilds), the current one marked, the player's own rank and score, rows allGameRank_item_1 (855 x 129) in "list", the line of an empty ranking.
-- Atlas: ui_common.
-- names: background txt_title btn_close btn_tab_1 btn_tab_1_name tab_mark_1 btn_tab_2 btn_tab_2_name tab_mark_2 btn_tab_3 btn_tab_3_name tab_mark_3 btn_tab_4 btn_tab_4_name tab_mark_4 txt_self txt_empty list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Ranks", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "btn_tab_1", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -360, y = 230 },
    { name = "btn_tab_1_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -440, y = 230, width = 160, height = 30 },
    { name = "tab_mark_1", type = "sprite", img = "ui_common/common_red_point.png", x = -290, y = 250 },
    { name = "btn_tab_2", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -120, y = 230 },
    { name = "btn_tab_2_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = 230, width = 160, height = 30 },
    { name = "tab_mark_2", type = "sprite", img = "ui_common/common_red_point.png", x = -50, y = 250 },
    { name = "btn_tab_3", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 120, y = 230 },
    { name = "btn_tab_3_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = 40, y = 230, width = 160, height = 30 },
    { name = "tab_mark_3", type = "sprite", img = "ui_common/common_red_point.png", x = 190, y = 250 },
    { name = "btn_tab_4", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 360, y = 230 },
    { name = "btn_tab_4_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = 280, y = 230, width = 160, height = 30 },
    { name = "tab_mark_4", type = "sprite", img = "ui_common/common_red_point.png", x = 430, y = 250 },
    { name = "txt_self", type = "label", text = "", size = 22, align = "center", color = 0xE6B422FF, x = -300, y = 170, width = 600, height = 36 },
    { name = "txt_empty", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 0, width = 600, height = 36 },
    { name = "list", type = "list", x = 0, y = -60, width = 900, height = 400 },
  },
}
return layout
