-- dianfengtiaozhan_battle_info_desc_panel: one team battle of the peak challenge's records (DianFengTiaozhanBattleInfoDescPanel): the result, the two teams, the score, points and gold, the duels and the replay button.
-- Dialog. Atlases: panel_dftz_desc, ui_common.
-- names: background txt_title btn_close txt_result txt_left txt_right txt_values txt_duels btn_replay btn_replay/btn_blue btn_replay/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "panel_dftz_desc/dftz_desc_bg.png", x = 0, y = 0, width = 860, height = 560 },
    { name = "txt_title", type = "label", text = "Battle", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 240, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 400, y = 250 },
    { name = "txt_result", type = "label", text = "", size = 26, align = "center", color = 0xFFD700FF, x = -150, y = 190, width = 300, height = 36 },
    { name = "txt_left", type = "label", text = "", size = 20, align = "left", color = 0xFF9FE8FF, x = -400, y = 60, width = 300, height = 200 },
    { name = "txt_right", type = "label", text = "", size = 20, align = "right", color = 0xFFB0A0FF, x = 100, y = 60, width = 300, height = 200 },
    { name = "txt_duels", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -100, y = 60, width = 200, height = 200 },
    { name = "txt_values", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -350, y = -110, width = 700, height = 36 },
    { name = "btn_replay", type = "node", x = 0, y = -200, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
