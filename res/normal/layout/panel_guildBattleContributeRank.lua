-- panel_guildBattleContributeRank: the guild war's sign-up ranking (GuildBattleContributeRankPanel): the guilds by
-- contribution, the own guild's place, the countdown of the week's phase, the sign-up button and, in the
-- preparation phase, the button that stands the player ready to defend.
-- names: background txt_title btn_close btn_close/btn_close txt_time txt_own row_1 row_2 row_3 row_4 row_5 row_6 row_7 row_8 btn_sign btn_sign/btn btn_sign/txt_name btn_prepare btn_prepare/btn btn_prepare/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_guildBattle/guildBattle_rank_bg.png", x = 0, y = 0, width = 640, height = 500 },
    { name = "txt_title", type = "label", text = "Title", size = 24, align = "center", color = 0xFFD200FF, shadow = 1, x = -300, y = 220, width = 600, height = 32 },
    { name = "btn_close", type = "node", x = 290, y = 220, children = {
      { name = "btn_close", type = "btn", img_normal = "ui_common/Close-button_03.png", img_down = "ui_common/Close-button_03_press.png", x = 0, y = 0 }
    } },
    { name = "txt_time", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -280, y = 180, width = 560, height = 28 },
    { name = "txt_own", type = "label", text = "", size = 18, align = "center", color = 0x7CFC00FF, shadow = 1, x = -280, y = 145, width = 560, height = 28 },
    { name = "row_1", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 105, width = 520, height = 30 },
    { name = "row_2", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 70, width = 520, height = 30 },
    { name = "row_3", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 35, width = 520, height = 30 },
    { name = "row_4", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 0, width = 520, height = 30 },
    { name = "row_5", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = -35, width = 520, height = 30 },
    { name = "row_6", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = -70, width = 520, height = 30 },
    { name = "row_7", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = -105, width = 520, height = 30 },
    { name = "row_8", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -260, y = -140, width = 520, height = 30 },
    { name = "btn_sign", type = "node", x = 0, y = -200, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Sign up", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
    } },
    { name = "btn_prepare", type = "node", x = 180, y = -200, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Stand ready", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
    } }
  },
}
return layout
