-- guild_shaizi_panel: the guild dice (GuildNewShaiZiPanel): the week's points, the rank, the rolls used, the week's ranking, the last roll and the roll button.
-- The ranking's places are guild_shaizi_item rows under "ranking", in the right column; txt_ranking tells when it has none.
-- names: background btn_close txt_title txt_point txt_rank txt_times txt_ranking ranking txt_dice btn_roll btn_roll_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -400, y = 0, scale9 = 1, width = 800, height = 520 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 370, y = 230 },
    { name = "txt_title", type = "label", text = "Guild dice", size = 26, align = "left", color = 0xFFFFFFFF, x = -100, y = 210, width = 200, height = 30 },
    { name = "txt_point_cap", type = "label", text = "Week points", size = 20, align = "left", color = 0xFFFFFFFF, x = -340, y = 140, width = 200, height = 30 },
    { name = "txt_point", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -120, y = 140, width = 160, height = 30 },
    { name = "txt_rank_cap", type = "label", text = "Rank", size = 20, align = "left", color = 0xFFFFFFFF, x = -340, y = 100, width = 200, height = 30 },
    { name = "txt_rank", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -120, y = 100, width = 160, height = 30 },
    { name = "txt_times_cap", type = "label", text = "Rolls used", size = 20, align = "left", color = 0xFFFFFFFF, x = -340, y = 60, width = 200, height = 30 },
    { name = "txt_times", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -120, y = 60, width = 160, height = 30 },
    { name = "txt_ranking", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 50, y = 135, width = 340, height = 30 },
    { name = "ranking", type = "node", x = 220, y = 150 },
    { name = "txt_dice", type = "label", text = "", size = 28, align = "left", color = 0xFFFFFFFF, x = -120, y = 0, width = 160, height = 30 },
    { name = "btn_roll", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -180 },
    { name = "btn_roll_txt", type = "label", text = "Roll", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -195, width = 200, height = 30 },
  },
}
return layout
