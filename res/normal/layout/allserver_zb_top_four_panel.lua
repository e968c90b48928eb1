-- allserver_zb_top_four_panel: the last championship's champion and semi-finalists (AllServerZBTopFourPanel), with the ways to the bracket, the hall of fame and the final's replay.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_champion txt_top_1 txt_top_2 txt_top_3 txt_top_4 txt_countdown btn_playoff btn_playoff_name btn_rongyao btn_rongyao_name btn_replay btn_replay_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Top four", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_champion", type = "label", text = "", size = 30, align = "center", color = 0xE6B422FF, x = -200, y = 200, width = 400, height = 44 },
    { name = "txt_top_1", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -400, y = 60, width = 200, height = 36 },
    { name = "txt_top_2", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -200, y = 60, width = 200, height = 36 },
    { name = "txt_top_3", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = 0, y = 60, width = 200, height = 36 },
    { name = "txt_top_4", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = 200, y = 60, width = 200, height = 36 },
    { name = "txt_countdown", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -150, y = -60, width = 300, height = 36 },
    { name = "btn_playoff", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -250, y = -200 },
    { name = "btn_playoff_name", type = "label", text = "Knockout", size = 20, align = "center", color = 0xFFFFFFFF, x = -330, y = -200, width = 160, height = 30 },
    { name = "btn_rongyao", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -200 },
    { name = "btn_rongyao_name", type = "label", text = "Hall of fame", size = 20, align = "center", color = 0xFFFFFFFF, x = -80, y = -200, width = 160, height = 30 },
    { name = "btn_replay", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 250, y = -200 },
    { name = "btn_replay_name", type = "label", text = "Final replay", size = 20, align = "center", color = 0xFFFFFFFF, x = 170, y = -200, width = 160, height = 30 },
  },
}
return layout
