-- guild_battle_pvp_32qiang_panel: the guild tournament's playoff bracket (GuildBattlePVP32QiangPanel): a tab a round (the 32, 16, 8 and 4 guilds and the final), the guild the player supports, the round's pairings as rows guild_battle_pvp_32qiang_item (748 x 76) in "list", the line of an empty round.
-- Atlas: ui_common.
-- names: background txt_title btn_close btn_tab_1 btn_tab_1_name btn_tab_2 btn_tab_2_name btn_tab_3 btn_tab_3_name btn_tab_4 btn_tab_4_name btn_tab_5 btn_tab_5_name txt_support txt_empty list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Bracket", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "btn_tab_1", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -400, y = 230 },
    { name = "btn_tab_1_name", type = "label", text = "Top 32", size = 20, align = "center", color = 0xFFFFFFFF, x = -480, y = 230, width = 160, height = 30 },
    { name = "btn_tab_2", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -200, y = 230 },
    { name = "btn_tab_2_name", type = "label", text = "Top 16", size = 20, align = "center", color = 0xFFFFFFFF, x = -280, y = 230, width = 160, height = 30 },
    { name = "btn_tab_3", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 230 },
    { name = "btn_tab_3_name", type = "label", text = "Top 8", size = 20, align = "center", color = 0xFFFFFFFF, x = -80, y = 230, width = 160, height = 30 },
    { name = "btn_tab_4", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 200, y = 230 },
    { name = "btn_tab_4_name", type = "label", text = "Top 4", size = 20, align = "center", color = 0xFFFFFFFF, x = 120, y = 230, width = 160, height = 30 },
    { name = "btn_tab_5", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 400, y = 230 },
    { name = "btn_tab_5_name", type = "label", text = "Final", size = 20, align = "center", color = 0xFFFFFFFF, x = 320, y = 230, width = 160, height = 30 },
    { name = "txt_support", type = "label", text = "", size = 20, align = "center", color = 0xE6B422FF, x = -300, y = 180, width = 600, height = 30 },
    { name = "txt_empty", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 140, width = 600, height = 36 },
    { name = "list", type = "list", x = 0, y = -60, width = 900, height = 420 },
  },
}
return layout
