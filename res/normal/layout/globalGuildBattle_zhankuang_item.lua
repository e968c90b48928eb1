-- globalGuildBattle_zhankuang_item: one pairing of the cross-server guild battle's versus lists: the two sides, their results and the action.
-- List row, 858 x 133. Atlases: panel_globalGuildBattle, ui_common. btn and txt_2 share one place.
-- names: bg txt_1 img_1 img_2 user_name user_name_2 user_region user_region_2 txt_win_1 txt_win_2 btn btn/btn_blue btn/txt_name txt_2
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_globalGuildBattle/panel_globalGuildBattle_bg_small.png", x = 0, y = 0, width = 858, height = 133 },
    { name = "bg", type = "sprite", img = "panel_globalGuildBattle/panel_globalGuildBattle_vs.png", x = -20, y = 0, width = 129, height = 99 },
    { name = "txt_1", type = "label", text = "\231\172\172\228\184\128\232\189\174", size = 20, align = "left", color = 0x00FF00FF, x = -420, y = 0, width = 100, height = 40 },
    { name = "img_1", type = "node", x = -130, y = 0 },
    { name = "img_2", type = "node", x = 90, y = 0 },
    { name = "user_name", type = "label", text = "\231\142\169\229\174\182\229\144\141\229\173\151\231\142\169\229\174\182\229\144\141\229\173\151", size = 20, align = "right", color = 0xFFFFFFFF, shadow = 1, x = -350, y = 20, width = 180, height = 40 },
    { name = "user_name_2", type = "label", text = "\231\142\169\229\174\182\229\144\141\229\173\151\231\142\169\229\174\182\229\144\141\229\173\151", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 60, y = 20, width = 150, height = 40 },
    { name = "user_region", type = "label", text = "S1", size = 20, align = "right", color = 0x999999FF, x = -350, y = -20, width = 180, height = 40 },
    { name = "user_region_2", type = "label", text = "S1", size = 20, align = "left", color = 0x999999FF, x = 60, y = -20, width = 150, height = 40 },
    { name = "txt_win_1", type = "label", text = "XX", size = 20, align = "center", color = 0xFF3C3CFF, x = -330, y = 0, width = 60, height = 40 },
    { name = "txt_win_2", type = "label", text = "XX", size = 20, align = "center", color = 0xFF3C3CFF, x = 215, y = 0, width = 60, height = 40 },
    { name = "btn", type = "node", x = 348, y = 0, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\230\159\165\231\156\139\230\159\165\231\156\139", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_2", type = "label", text = "\231\172\172\228\184\128\232\189\174", size = 20, align = "center", color = 0x00FF00FF, x = 278, y = 0, width = 140, height = 40 },
  },
}
return layout
