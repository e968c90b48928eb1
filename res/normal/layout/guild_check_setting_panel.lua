-- guild_check_setting_panel: how players join the guild (GuildCheckSettingPanel): the setting in force, and one button a choice (joining needs approval; anyone may join).
-- names: background txt_title btn_close txt_current btn_on btn_on/btn_blue btn_on/txt_name btn_off btn_off/btn_blue btn_off/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_guildNotice/guild_notice_bg.png", x = -320, y = 0, scale9 = 1, width = 640, height = 380 },
    { name = "txt_title", type = "label", text = "panel_guild_checkSetting_title", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 140, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 290, y = 160 },
    { name = "txt_current", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -280, y = 70, width = 560, height = 30 },
    { name = "btn_on", type = "node", x = -140, y = -80, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -120, y = 0, width = 240, height = 30 },
    } },
    { name = "btn_off", type = "node", x = 140, y = -80, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -120, y = 0, width = 240, height = 30 },
    } },
  },
}
return layout
