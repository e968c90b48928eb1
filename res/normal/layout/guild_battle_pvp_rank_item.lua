-- guild_battle_pvp_rank_item: one guild of the tournament's ranking or honours (its place, its name, its stars and points; a past champion's members button), or one member of a champion guild.
-- List row, 748 x 64. Atlas: ui_common.
-- names: background txt_rank txt_name txt_star btn_members btn_members/btn_red btn_members/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 748, maxh = 64, x = 0, y = 0, width = 748, height = 64 },
    { name = "txt_rank", type = "label", text = "", size = 20, align = "center", color = 0xE6B422FF, x = -360, y = -20, width = 80, height = 40 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -260, y = -20, width = 300, height = 40 },
    { name = "txt_star", type = "label", text = "", size = 20, align = "right", color = 0xFFFFFFFF, x = 80, y = -20, width = 190, height = 40 },
    { name = "btn_members", type = "node", x = 330, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_guildbattlepvp/ui_guildbattlepvp_btn_support.png", img_down = "ui_guildbattlepvp/ui_guildbattlepvp_btn_support_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 16, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -32, y = 0, width = 64, height = 24 },
    } },
  },
}
return layout
