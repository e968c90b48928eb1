-- guild_battle_pvp_member_item: one eligible member of the guild tournament's member choice: name, level, power, chosen mark and the choose button.
-- List row, 748 x 76. Atlas: ui_common.
-- names: background txt_name txt_level txt_power img_choose btn_blue btn_blue/btn_blue btn_blue/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 748, maxh = 76, x = 0, y = 0, width = 748, height = 76 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -360, y = -20, width = 200, height = 40 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -150, y = -20, width = 120, height = 40 },
    { name = "txt_power", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -20, y = -20, width = 160, height = 40 },
    { name = "img_choose", type = "sprite", img = "ui_common/common_red_point.png", x = 170, y = 0 },
    { name = "btn_blue", type = "node", x = 290, y = 0, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
