-- battle_over_win: the result screen of a won battle: grade, stars, experience, gold, drops, damage statistics.
-- Opened by BattleOverPanel (every result screen of this kind); atlases ui_common, ui_mainbattle.
-- names: background btn_close txt_title result statistics btn_statistics btn_replay btn_ok btn_fight btn_next topLeft topLeft/btn topLeft/btn/btn_ok result/img_grade result/txt_exp_cap result/txt_exp result/txt_gold_cap result/txt_gold result/txt_figure_3_cap result/txt_figure_3 result/txt_figure_4_cap result/txt_figure_4 result/txt_drop_cap result/txt_no_drop result/star_1/light result/star_2/light result/star_3/light result/drop_1/txt_count result/drop_2/txt_count result/drop_3/txt_count result/drop_4/txt_count result/drop_5/txt_count statistics/row_1/txt_damage statistics/row_2/txt_damage statistics/row_3/txt_damage statistics/row_4/txt_damage statistics/row_5/txt_damage statistics/row_6/txt_damage btn_share
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", scale9 = 1, x = -360, y = 0, width = 720, height = 460 },
    { name = "txt_title", type = "label", text = "", size = 30, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 195, width = 400, height = 44 },
    { name = "result", type = "node", x = 0, y = 0, children = {
      { name = "img_grade", type = "sprite", img = "ui_mainbattle/battle_over_grade_1.png", x = -200, y = 80 },
      { name = "star_1", type = "node", x = -20, y = 110, children = {
        { name = "dark", type = "sprite", img = "ui_mainbattle/battle_over_star_dark.png", x = 0, y = 0 },
        { name = "light", type = "sprite", img = "ui_mainbattle/battle_over_star.png", x = 0, y = 0 },
      } },
      { name = "star_2", type = "node", x = 70, y = 110, children = {
        { name = "dark", type = "sprite", img = "ui_mainbattle/battle_over_star_dark.png", x = 0, y = 0 },
        { name = "light", type = "sprite", img = "ui_mainbattle/battle_over_star.png", x = 0, y = 0 },
      } },
      { name = "star_3", type = "node", x = 160, y = 110, children = {
        { name = "dark", type = "sprite", img = "ui_mainbattle/battle_over_star_dark.png", x = 0, y = 0 },
        { name = "light", type = "sprite", img = "ui_mainbattle/battle_over_star.png", x = 0, y = 0 },
      } },
      { name = "txt_exp_cap", type = "label", text = "EXP", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -40, y = 40, width = 80, height = 28 },
      { name = "txt_exp", type = "label", text = "+0", size = 20, align = "left", color = 0x5CED2FFF, shadow = 1, x = 40, y = 40, width = 116, height = 28 },
      { name = "txt_gold_cap", type = "label", text = "Gold", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 160, y = 40, width = 80, height = 28 },
      { name = "txt_gold", type = "label", text = "+0", size = 20, align = "left", color = 0xFFE9A5FF, shadow = 1, x = 240, y = 40, width = 100, height = 28 },
      -- A mode that tells more of what the battle brought fills a second row.
      { name = "txt_figure_3_cap", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -90, y = 10, width = 126, height = 28 },
      { name = "txt_figure_3", type = "label", text = "", size = 20, align = "left", color = 0x5CED2FFF, shadow = 1, x = 40, y = 10, width = 100, height = 28 },
      { name = "txt_figure_4_cap", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 145, y = 10, width = 150, height = 28 },
      { name = "txt_figure_4", type = "label", text = "", size = 20, align = "left", color = 0xFFE9A5FF, shadow = 1, x = 298, y = 10, width = 48, height = 28 },
      { name = "txt_drop_cap", type = "label", text = "Drops", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -290, y = -20, width = 200, height = 28 },
      { name = "txt_no_drop", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -100, y = -70, width = 200, height = 28 },
      { name = "drop_1", type = "node", x = -240, y = -80, children = {
        { name = "bg", type = "sprite", img = "ui_common/common_item_bg.png", x = 0, y = 0 },
        { name = "txt_count", type = "label", text = "x0", size = 16, align = "right", color = 0xFFFFFFFF, shadow = 1, x = -45, y = -28, width = 90, height = 20 },
        { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = -58, width = 110, height = 20 },
      } },
      { name = "drop_2", type = "node", x = -120, y = -80, children = {
        { name = "bg", type = "sprite", img = "ui_common/common_item_bg.png", x = 0, y = 0 },
        { name = "txt_count", type = "label", text = "x0", size = 16, align = "right", color = 0xFFFFFFFF, shadow = 1, x = -45, y = -28, width = 90, height = 20 },
        { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = -58, width = 110, height = 20 },
      } },
      { name = "drop_3", type = "node", x = 0, y = -80, children = {
        { name = "bg", type = "sprite", img = "ui_common/common_item_bg.png", x = 0, y = 0 },
        { name = "txt_count", type = "label", text = "x0", size = 16, align = "right", color = 0xFFFFFFFF, shadow = 1, x = -45, y = -28, width = 90, height = 20 },
        { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = -58, width = 110, height = 20 },
      } },
      { name = "drop_4", type = "node", x = 120, y = -80, children = {
        { name = "bg", type = "sprite", img = "ui_common/common_item_bg.png", x = 0, y = 0 },
        { name = "txt_count", type = "label", text = "x0", size = 16, align = "right", color = 0xFFFFFFFF, shadow = 1, x = -45, y = -28, width = 90, height = 20 },
        { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = -58, width = 110, height = 20 },
      } },
      { name = "drop_5", type = "node", x = 240, y = -80, children = {
        { name = "bg", type = "sprite", img = "ui_common/common_item_bg.png", x = 0, y = 0 },
        { name = "txt_count", type = "label", text = "x0", size = 16, align = "right", color = 0xFFFFFFFF, shadow = 1, x = -45, y = -28, width = 90, height = 20 },
        { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -55, y = -58, width = 110, height = 20 },
      } },
    } },
    { name = "statistics", type = "node", x = 0, y = 0, children = {
      { name = "row_1", type = "node", x = 0, y = 110, children = {
        { name = "bar_bg", type = "sprite", img = "ui_mainbattle/battle_over_stat_bar_bg.png", x = 80, y = 0, width = 300, height = 16 },
        { name = "bar", type = "sprite", img = "ui_mainbattle/battle_over_stat_bar.png", scale9 = 1, x = -70, y = 0, width = 300, height = 16 },
        { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -290, y = 0, width = 200, height = 26 },
        { name = "txt_damage", type = "label", text = "0", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 90, y = 12, width = 150, height = 22 },
        { name = "txt_share", type = "label", text = "0%", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 240, y = 0, width = 60, height = 26 },
      } },
      { name = "row_2", type = "node", x = 0, y = 66, children = {
        { name = "bar_bg", type = "sprite", img = "ui_mainbattle/battle_over_stat_bar_bg.png", x = 80, y = 0, width = 300, height = 16 },
        { name = "bar", type = "sprite", img = "ui_mainbattle/battle_over_stat_bar.png", scale9 = 1, x = -70, y = 0, width = 300, height = 16 },
        { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -290, y = 0, width = 200, height = 26 },
        { name = "txt_damage", type = "label", text = "0", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 90, y = 12, width = 150, height = 22 },
        { name = "txt_share", type = "label", text = "0%", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 240, y = 0, width = 60, height = 26 },
      } },
      { name = "row_3", type = "node", x = 0, y = 22, children = {
        { name = "bar_bg", type = "sprite", img = "ui_mainbattle/battle_over_stat_bar_bg.png", x = 80, y = 0, width = 300, height = 16 },
        { name = "bar", type = "sprite", img = "ui_mainbattle/battle_over_stat_bar.png", scale9 = 1, x = -70, y = 0, width = 300, height = 16 },
        { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -290, y = 0, width = 200, height = 26 },
        { name = "txt_damage", type = "label", text = "0", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 90, y = 12, width = 150, height = 22 },
        { name = "txt_share", type = "label", text = "0%", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 240, y = 0, width = 60, height = 26 },
      } },
      { name = "row_4", type = "node", x = 0, y = -22, children = {
        { name = "bar_bg", type = "sprite", img = "ui_mainbattle/battle_over_stat_bar_bg.png", x = 80, y = 0, width = 300, height = 16 },
        { name = "bar", type = "sprite", img = "ui_mainbattle/battle_over_stat_bar.png", scale9 = 1, x = -70, y = 0, width = 300, height = 16 },
        { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -290, y = 0, width = 200, height = 26 },
        { name = "txt_damage", type = "label", text = "0", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 90, y = 12, width = 150, height = 22 },
        { name = "txt_share", type = "label", text = "0%", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 240, y = 0, width = 60, height = 26 },
      } },
      { name = "row_5", type = "node", x = 0, y = -66, children = {
        { name = "bar_bg", type = "sprite", img = "ui_mainbattle/battle_over_stat_bar_bg.png", x = 80, y = 0, width = 300, height = 16 },
        { name = "bar", type = "sprite", img = "ui_mainbattle/battle_over_stat_bar.png", scale9 = 1, x = -70, y = 0, width = 300, height = 16 },
        { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -290, y = 0, width = 200, height = 26 },
        { name = "txt_damage", type = "label", text = "0", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 90, y = 12, width = 150, height = 22 },
        { name = "txt_share", type = "label", text = "0%", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 240, y = 0, width = 60, height = 26 },
      } },
      { name = "row_6", type = "node", x = 0, y = -110, children = {
        { name = "bar_bg", type = "sprite", img = "ui_mainbattle/battle_over_stat_bar_bg.png", x = 80, y = 0, width = 300, height = 16 },
        { name = "bar", type = "sprite", img = "ui_mainbattle/battle_over_stat_bar.png", scale9 = 1, x = -70, y = 0, width = 300, height = 16 },
        { name = "txt_name", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -290, y = 0, width = 200, height = 26 },
        { name = "txt_damage", type = "label", text = "0", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 90, y = 12, width = 150, height = 22 },
        { name = "txt_share", type = "label", text = "0%", size = 18, align = "right", color = 0xFFFFFFFF, shadow = 1, x = 240, y = 0, width = 60, height = 26 },
      } },
    } },
    -- A friendly spar's share, in the top corner.
    { name = "btn_share", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 270, y = 125 },
    { name = "btn_share_txt", type = "label", text = "battle_over_share", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 200, y = 125, width = 140, height = 30 },
    { name = "btn_statistics", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -240, y = -190 },
    { name = "btn_statistics_txt", type = "label", text = "Statistics", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -310, y = -190, width = 140, height = 30 },
    { name = "btn_replay", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -80, y = -190 },
    { name = "btn_replay_txt", type = "label", text = "Replay", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -150, y = -190, width = 140, height = 30 },
    { name = "btn_fight", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 80, y = -190 },
    { name = "btn_fight_txt", type = "label", text = "Fight again", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 10, y = -190, width = 140, height = 30 },
    -- A won stage's way on to the stage after it, in the top corner.
    { name = "btn_next", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 270, y = 185 },
    { name = "btn_next_txt", type = "label", text = "battle_over_next_stage", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 200, y = 185, width = 140, height = 30 },
    -- The way back sits in the corner group the guided tutorial points at.
    { name = "topLeft", type = "node", x = 0, y = 0, children = {
      { name = "btn", type = "node", x = 0, y = 0, children = {
        { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 240, y = -190 },
      } },
    } },
    { name = "btn_ok_txt", type = "label", text = "Leave", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 170, y = -190, width = 140, height = 30 },
    -- The close cross in the corner: it leaves the battle as the way back
    -- does (the guided tutorial's level branches point at it).
    { name = "btn_close", type = "btn", img_normal = "ui_common/Close-button_03.png", img_down = "ui_common/Close-button_03.png", x = 386, y = 256 },
  },
}
return layout
