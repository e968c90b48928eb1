-- allserver_zb_intro_panel: the all-server championship's front screen (AllServerZBIntroPanel): edition, phase and its countdown, and the ways into the group stage, the bracket, the records and the hall of fame.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_version txt_phase txt_countdown txt_group btn_main btn_main_name btn_playoff btn_playoff_name btn_record btn_record_name btn_rongyao btn_rongyao_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Championship", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_version", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -150, y = 230, width = 300, height = 36 },
    { name = "txt_phase", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -250, y = 170, width = 500, height = 36 },
    { name = "txt_countdown", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -150, y = 120, width = 300, height = 36 },
    { name = "txt_group", type = "label", text = "", size = 20, align = "center", color = 0xFF6060FF, x = -250, y = 70, width = 500, height = 36 },
    { name = "btn_main", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -330, y = -200 },
    { name = "btn_main_name", type = "label", text = "Group stage", size = 20, align = "center", color = 0xFFFFFFFF, x = -410, y = -200, width = 160, height = 30 },
    { name = "btn_playoff", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -110, y = -200 },
    { name = "btn_playoff_name", type = "label", text = "Knockout", size = 20, align = "center", color = 0xFFFFFFFF, x = -190, y = -200, width = 160, height = 30 },
    { name = "btn_record", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 110, y = -200 },
    { name = "btn_record_name", type = "label", text = "Records", size = 20, align = "center", color = 0xFFFFFFFF, x = 30, y = -200, width = 160, height = 30 },
    { name = "btn_rongyao", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 330, y = -200 },
    { name = "btn_rongyao_name", type = "label", text = "Hall of fame", size = 20, align = "center", color = 0xFFFFFFFF, x = 250, y = -200, width = 160, height = 30 },
  },
}
return layout
