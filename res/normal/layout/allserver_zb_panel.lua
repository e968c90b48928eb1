-- allserver_zb_panel: the championship's group stage (AllServerZBPanel): the round, the player's server against its opponent with their power, the result, the phase and the time to the next round.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_round txt_self txt_self_power txt_vs txt_enemy txt_enemy_power txt_result txt_phase txt_countdown btn_battle btn_battle_name btn_formation btn_formation_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Championship", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_round", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -150, y = 230, width = 300, height = 36 },
    { name = "txt_self", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -410, y = 120, width = 300, height = 36 },
    { name = "txt_self_power", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -410, y = 70, width = 300, height = 36 },
    { name = "txt_vs", type = "label", text = "VS", size = 30, align = "center", color = 0xE6B422FF, x = -40, y = 120, width = 80, height = 40 },
    { name = "txt_enemy", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = 110, y = 120, width = 300, height = 36 },
    { name = "txt_enemy_power", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = 110, y = 70, width = 300, height = 36 },
    { name = "txt_result", type = "label", text = "", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 0, width = 400, height = 40 },
    { name = "txt_phase", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -250, y = -60, width = 500, height = 36 },
    { name = "txt_countdown", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -150, y = -110, width = 300, height = 36 },
    { name = "btn_battle", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -150, y = -220 },
    { name = "btn_battle_name", type = "label", text = "Battle", size = 20, align = "center", color = 0xFFFFFFFF, x = -230, y = -220, width = 160, height = 30 },
    { name = "btn_formation", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 150, y = -220 },
    { name = "btn_formation_name", type = "label", text = "Formation", size = 20, align = "center", color = 0xFFFFFFFF, x = 70, y = -220, width = 160, height = 30 },
  },
}
return layout
