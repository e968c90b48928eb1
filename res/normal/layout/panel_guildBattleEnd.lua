-- panel_guildBattleEnd: the end of the day's guild war (GuildBattleEndPanel): the guild's place and points, the player's place and score.
-- names: background txt_title btn_close btn_close/btn_close txt_guild txt_user btn_ok btn_ok/btn_red btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_guildBattle/guildBattle_end_bg.png", x = 0, y = 0, width = 600, height = 400 },
    { name = "txt_title", type = "label", text = "Title", size = 24, align = "center", color = 0xFFD200FF, shadow = 1, x = -280, y = 170, width = 560, height = 32 },
    { name = "btn_close", type = "node", x = 270, y = 170, children = {
      { name = "btn_close", type = "btn", img_normal = "ui_common/Close-button_03.png", img_down = "ui_common/Close-button_03_press.png", x = 0, y = 0 }
    } },
    { name = "txt_guild", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 50, width = 520, height = 32 },
    { name = "txt_user", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -260, y = 0, width = 520, height = 32 },
    { name = "btn_ok", type = "node", x = 0, y = -140, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "OK", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 34 }
    } }
  },
}
return layout
