-- allserver_zb_battle_panel: the duel chain of a championship match (AllServerZBBattlePanel): the two servers, each duel's winner with his streak and hit points left, and the winning server.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_attack txt_defend txt_duels txt_winner
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Championship", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_attack", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -450, y = 230, width = 300, height = 36 },
    { name = "txt_defend", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = 150, y = 230, width = 300, height = 36 },
    { name = "txt_duels", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -350, y = 0, width = 700, height = 400 },
    { name = "txt_winner", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -250, y = -260, width = 500, height = 36 },
  },
}
return layout
