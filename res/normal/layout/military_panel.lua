-- military_panel: the military-rank screen (MilitaryPanel): the rank and the next one, the honour and gold a promotion needs, the rank's rights, today's reward; reward and promotion buttons with their red dots.
-- names: background txt_title btn_close txt_rank txt_next txt_honour txt_gold txt_reward txt_reward_state txt_right_1 txt_right_2 txt_right_3 txt_right_4 btn_reward btn_reward_txt reward_dot btn_upgrade btn_upgrade_txt upgrade_dot
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -360, y = 0, scale9 = 1, width = 720, height = 500 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 215, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 330, y = 215 },
    { name = "rank_icon", type = "sprite", img = "ui_military/military_rank_icon.png", x = -320, y = 130 },
    { name = "txt_rank", type = "label", text = "", size = 26, align = "left", color = 0xE6B422FF, x = -200, y = 150, width = 500, height = 34 },
    { name = "txt_next", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -200, y = 110, width = 500, height = 30 },
    { name = "txt_honour", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -320, y = 60, width = 320, height = 30 },
    { name = "txt_gold", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 0, y = 60, width = 320, height = 30 },
    { name = "txt_right_1", type = "label", text = "", size = 18, align = "left", color = 0xFF9FE8FF, x = -320, y = 15, width = 320, height = 28 },
    { name = "txt_right_2", type = "label", text = "", size = 18, align = "left", color = 0xFF9FE8FF, x = 0, y = 15, width = 320, height = 28 },
    { name = "txt_right_3", type = "label", text = "", size = 18, align = "left", color = 0xFF9FE8FF, x = -320, y = -20, width = 320, height = 28 },
    { name = "txt_right_4", type = "label", text = "", size = 18, align = "left", color = 0xFF9FE8FF, x = 0, y = -20, width = 320, height = 28 },
    { name = "txt_reward", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -320, y = -80, width = 420, height = 30 },
    { name = "txt_reward_state", type = "label", text = "", size = 18, align = "left", color = 0x08F445FF, x = 110, y = -80, width = 220, height = 30 },
    { name = "btn_reward", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -150, y = -180 },
    { name = "btn_reward_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -220, y = -180, width = 140, height = 30 },
    { name = "reward_dot", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = -80, y = -155 },
    { name = "btn_upgrade", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 150, y = -180 },
    { name = "btn_upgrade_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 80, y = -180, width = 140, height = 30 },
    { name = "upgrade_dot", type = "sprite", img = "ui_main/ui_main_red_pot.png", x = 220, y = -155 },
  },
}
return layout
