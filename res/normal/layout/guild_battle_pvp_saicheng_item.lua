-- guild_battle_pvp_saicheng_item: one phase of the guild tournament's season: its name, the date and hour it begins, and the mark of the current phase.
-- List row, 748 x 64. Atlas: ui_common.
-- names: background txt_phase txt_time txt_now
local layout = {
  children = {
    { name = "background", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 748, maxh = 64, x = 0, y = 0, width = 748, height = 64 },
    { name = "txt_phase", type = "label", text = "", size = 20, align = "left", color = 0xE6B422FF, x = -350, y = -20, width = 300, height = 40 },
    { name = "txt_time", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -20, y = -20, width = 240, height = 40 },
    { name = "txt_now", type = "label", text = "", size = 20, align = "center", color = 0x7CFC00FF, x = 250, y = -20, width = 100, height = 40 },
  },
}
return layout
