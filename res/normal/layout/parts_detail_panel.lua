-- parts_detail_panel: one part (PartsDetailPanel): grade, name, level, remould level, points, the ship types it fits and its ship; upgrade, remould, revolve, take off.
-- names: background txt_title btn_close txt_quality txt_name txt_level txt_gone txt_remould txt_point txt_equipfor txt_ship btn_upgrade btn_transform btn_revolve btn_unequip
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -350, y = 0, scale9 = 1, width = 700, height = 500 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 220, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 320, y = 220 },
    { name = "txt_quality", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -330, y = 150, width = 50, height = 30 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -270, y = 150, width = 330, height = 30 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 70, y = 150, width = 250, height = 30 },
    { name = "txt_gone", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -330, y = 0, width = 660, height = 30 },
    { name = "txt_remould", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -330, y = 100, width = 660, height = 30 },
    { name = "txt_point", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -330, y = 60, width = 660, height = 30 },
    { name = "txt_equipfor", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -330, y = 20, width = 660, height = 30 },
    { name = "txt_ship", type = "label", text = "", size = 20, align = "left", color = 0xE6B422FF, x = -330, y = -20, width = 660, height = 30 },
    { name = "btn_upgrade", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -240, y = -170 },
    { name = "btn_upgrade_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -310, y = -170, width = 140, height = 30 },
    { name = "btn_transform", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -80, y = -170 },
    { name = "btn_transform_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -150, y = -170, width = 140, height = 30 },
    { name = "btn_revolve", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 80, y = -170 },
    { name = "btn_revolve_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 10, y = -170, width = 140, height = 30 },
    { name = "btn_unequip", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 240, y = -170 },
    { name = "btn_unequip_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 170, y = -170, width = 140, height = 30 },
  },
}
return layout
