-- guard_guild_boss_item: one boss of the boss table: its name, the guild level it needs, its cost and the open button.
-- List row, 748 x 96. Atlas: ui_common.
-- names: background txt_name txt_level txt_cost btn_blue btn_blue/btn_blue btn_blue/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 748, maxh = 96, x = 0, y = 0, width = 748, height = 96 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xE6B422FF, x = -350, y = -20, width = 240, height = 40 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = -20, width = 160, height = 40 },
    { name = "txt_cost", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = 70, y = -20, width = 120, height = 40 },
    { name = "btn_blue", type = "node", x = 290, y = 0, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
