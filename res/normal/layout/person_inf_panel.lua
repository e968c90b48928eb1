-- person_inf_panel: the player's profile (PersonInfPanel): name, level, VIP level, camp, gold, the fleet positions taken and the fleet's power; rename, portrait change, camp change and, from level 10, a friend's invitation code.
-- names: background txt_title btn_close txt_name txt_level txt_vip txt_camp txt_gold txt_fleet txt_power btn_rename btn_rename_txt btn_rehead btn_rehead_txt btn_changeCamp btn_changeCamp_txt btn_invitation btn_invitation_txt
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_dialog.png", x = -350, y = 0, scale9 = 1, width = 700, height = 460 },
    { name = "txt_title", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -200, y = 200, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 320, y = 200 },
    { name = "txt_name", type = "label", text = "", size = 26, align = "center", color = 0xE6B422FF, x = -330, y = 140, width = 660, height = 30 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -300, y = 90, width = 300, height = 30 },
    { name = "txt_vip", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 0, y = 90, width = 300, height = 30 },
    { name = "txt_camp", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -300, y = 45, width = 300, height = 30 },
    { name = "txt_gold", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 0, y = 45, width = 300, height = 30 },
    { name = "txt_fleet", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -300, y = 0, width = 300, height = 30 },
    { name = "txt_power", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 0, y = 0, width = 300, height = 30 },
    { name = "btn_rename", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -200, y = -160 },
    { name = "btn_rename_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -270, y = -160, width = 140, height = 30 },
    { name = "btn_rehead", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -160 },
    { name = "btn_rehead_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -160, width = 140, height = 30 },
    { name = "btn_changeCamp", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 200, y = -160 },
    { name = "btn_changeCamp_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = 130, y = -160, width = 140, height = 30 },
    { name = "btn_invitation", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -90 },
    { name = "btn_invitation_txt", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -70, y = -90, width = 140, height = 30 },
  },
}
return layout
