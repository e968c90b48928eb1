-- guild_contribute_panel: the guild donation screen (GuildContributePanel): the guild's level, experience and points, the player's donations, and one row per donation kind.
-- Rows are guild_contribute_item under "list".
-- names: background txt_title btn_close txt_level txt_exp txt_point txt_times list
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -400, y = 0, scale9 = 1, width = 800, height = 520 },
    { name = "txt_title", type = "label", text = "Donation", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 210, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 370, y = 230 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -360, y = 160, width = 160, height = 30 },
    { name = "txt_exp_cap", type = "label", text = "Experience", size = 20, align = "left", color = 0xFFFFFFFF, x = -190, y = 160, width = 110, height = 30 },
    { name = "txt_exp", type = "label", text = "", size = 20, align = "left", color = 0x7CFC00FF, x = -80, y = 160, width = 100, height = 30 },
    { name = "txt_point_cap", type = "label", text = "Points", size = 20, align = "left", color = 0xFFFFFFFF, x = 30, y = 160, width = 80, height = 30 },
    { name = "txt_point", type = "label", text = "", size = 20, align = "left", color = 0x7CFC00FF, x = 110, y = 160, width = 90, height = 30 },
    { name = "txt_times_cap", type = "label", text = "Donations", size = 20, align = "left", color = 0xFFFFFFFF, x = 200, y = 160, width = 110, height = 30 },
    { name = "txt_times", type = "label", text = "", size = 20, align = "left", color = 0x7CFC00FF, x = 310, y = 160, width = 60, height = 30 },
    { name = "list", type = "node", x = 0, y = 80 },
  },
}
return layout
