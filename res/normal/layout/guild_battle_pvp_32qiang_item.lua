-- guild_battle_pvp_32qiang_item: one pairing of a playoff round: each guild with its stars, the winner's mark and the support button.
-- List row, 748 x 76. Atlas: ui_common.
-- names: background txt_guild1 txt_star1 img_win1 btn_support1 btn_support1/btn_red btn_support1/txt_name txt_vs txt_guild2 txt_star2 img_win2 btn_support2 btn_support2/btn_red btn_support2/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "common_word_bgScale.png", scale9 = 1, maxw = 748, maxh = 76, x = 0, y = 0, width = 748, height = 76 },
    { name = "img_win1", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_win.png", x = -350, y = 0 },
    { name = "txt_guild1", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -320, y = 12, width = 180, height = 30 },
    { name = "txt_star1", type = "label", text = "", size = 18, align = "left", color = 0xE6B422FF, x = -320, y = -18, width = 120, height = 26 },
    { name = "btn_support1", type = "node", x = -90, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_guildbattlepvp/ui_guildbattlepvp_btn_support.png", img_down = "ui_guildbattlepvp/ui_guildbattlepvp_btn_support_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -45, y = 0, width = 90, height = 30 },
    } },
    { name = "txt_vs", type = "label", text = "VS", size = 22, align = "center", color = 0xE6B422FF, x = -20, y = 0, width = 40, height = 30 },
    { name = "btn_support2", type = "node", x = 90, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_guildbattlepvp/ui_guildbattlepvp_btn_support.png", img_down = "ui_guildbattlepvp/ui_guildbattlepvp_btn_support_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -45, y = 0, width = 90, height = 30 },
    } },
    { name = "txt_guild2", type = "label", text = "", size = 20, align = "right", color = 0xFFFFFFFF, x = 140, y = 12, width = 180, height = 30 },
    { name = "txt_star2", type = "label", text = "", size = 18, align = "right", color = 0xE6B422FF, x = 200, y = -18, width = 120, height = 26 },
    { name = "img_win2", type = "sprite", img = "ui_guildbattlepvp/ui_guildbattlepvp_win.png", x = 350, y = 0 },
  },
}
return layout
