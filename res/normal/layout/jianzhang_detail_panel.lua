-- jianzhang_detail_panel: one captain in detail (JianZhangDetailPanel): its card with quality and country
-- art, name, country, level, military rank, speciality and two buff texts, its lock, the ways to training,
-- promotion, dismissal and restore, and stepping through the captain list. Full-screen window.
-- Atlases: ui_common, jianzhang.
-- names: txt_title btn_close img_bg img_frame img_country txt_name txt_country txt_level txt_rank txt_goodat txt_buff_1 txt_buff_2 txt_lock btn_upgrade txt_upgrade btn_promote txt_promote btn_fire txt_fire btn_restore txt_restore btn_prev txt_prev btn_next txt_next btn_from txt_from btn_lock txt_lock_btn
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Captain", size = 28, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 270, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "img_bg", type = "sprite", img = "jianzhang/jianzhang_lan_da.png", x = -340, y = 20, width = 260, height = 340 },
    { name = "img_frame", type = "sprite", img = "jianzhang/jianzhang_lan_da_frame.png", x = -340, y = 20, width = 270, height = 350 },
    { name = "img_country", type = "sprite", img = "jianzhang/jianzhang_meiguo_da.png", x = -430, y = 150, width = 60, height = 60 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -470, y = -140, width = 260, height = 30 },
    { name = "txt_country", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 170, width = 500, height = 28 },
    { name = "txt_level", type = "label", text = "", size = 20, align = "left", color = 0xFFE032FF, shadow = 1, x = -150, y = 130, width = 240, height = 28 },
    { name = "txt_rank", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 100, y = 130, width = 300, height = 28 },
    { name = "txt_goodat", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 90, width = 650, height = 28 },
    { name = "txt_buff_1", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 40, width = 650, height = 28 },
    { name = "txt_buff_2", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 0, width = 650, height = 28 },
    { name = "txt_lock", type = "label", text = "", size = 18, align = "left", color = 0xFFE032FF, shadow = 1, x = -150, y = -40, width = 300, height = 28 },
    { name = "btn_upgrade", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -70, y = -150 },
    { name = "txt_upgrade", type = "label", text = "Train", size = 18, align = "center", color = 0xFFFFFFFF, x = -145, y = -163, width = 150, height = 26 },
    { name = "btn_promote", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 100, y = -150 },
    { name = "txt_promote", type = "label", text = "Promote", size = 18, align = "center", color = 0xFFFFFFFF, x = 25, y = -163, width = 150, height = 26 },
    { name = "btn_fire", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 270, y = -150 },
    { name = "txt_fire", type = "label", text = "Dismiss", size = 18, align = "center", color = 0xFFFFFFFF, x = 195, y = -163, width = 150, height = 26 },
    { name = "btn_restore", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 440, y = -150 },
    { name = "txt_restore", type = "label", text = "Restore", size = 18, align = "center", color = 0xFFFFFFFF, x = 365, y = -163, width = 150, height = 26 },
    { name = "btn_prev", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = -200, y = -250 },
    { name = "txt_prev", type = "label", text = "<", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -275, y = -263, width = 150, height = 26 },
    { name = "btn_from", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = -250 },
    { name = "txt_from", type = "label", text = "Source", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = -263, width = 150, height = 26 },
    { name = "btn_next", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 200, y = -250 },
    { name = "txt_next", type = "label", text = ">", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 125, y = -263, width = 150, height = 26 },
    { name = "btn_lock", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 410, y = -250 },
    { name = "txt_lock_btn", type = "label", text = "Lock", size = 18, align = "center", color = 0xFFFFFFFF, x = 335, y = -263, width = 150, height = 26 },
  },
}
return layout
