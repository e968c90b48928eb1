-- globalGuildBattle_panel: the cross-server guild battle's main screen (GlobalGuildBattlePanel): the step, the sign-up and its window, the guild's preliminary rounds (rows globalGuildBattle_zhankuang_item, 858 x 133, in "list", each opening the two guilds' versus list) and the past champions; the buttons open the roster, enter the commander's fleet anew (while signed up), the cheer, the worship, the guild's card, and a past champion's members and card.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_step txt_sign txt_time list txt_empty txt_champions btn_rongyao btn_rongyao/btn_blue btn_rongyao/txt_name btn_baoming btn_baoming/btn_blue btn_baoming/txt_name btn_zhuwei btn_zhuwei/btn_blue btn_zhuwei/txt_name btn_mobai btn_mobai/btn_blue btn_mobai/txt_name btn_info btn_info/btn_blue btn_info/txt_name btn_look btn_look/btn_blue btn_look/txt_name btn_card btn_card/btn_blue btn_card/txt_name btn_update btn_update/btn_blue btn_update/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_step", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -520, y = 240, width = 200, height = 34 },
    { name = "txt_sign", type = "label", text = "", size = 22, align = "left", color = 0xFF9FE8FF, x = -300, y = 240, width = 440, height = 34 },
    { name = "txt_time", type = "label", text = "", size = 20, align = "left", color = 0xFFD700FF, x = 160, y = 240, width = 340, height = 34 },
    { name = "list", type = "list", x = -100, y = -40, width = 858, height = 480 },
    { name = "txt_empty", type = "label", text = "", size = 22, align = "center", color = 0x999999FF, x = -400, y = -40, width = 600, height = 40 },
    { name = "txt_champions", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 340, y = -55, width = 200, height = 50 },
    { name = "btn_baoming", type = "node", x = 440, y = 180, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_zhuwei", type = "node", x = 440, y = 120, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_mobai", type = "node", x = 440, y = 60, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_info", type = "node", x = 440, y = 0, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_look", type = "node", x = 440, y = -110, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_card", type = "node", x = 440, y = -170, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_update", type = "node", x = 440, y = -286, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_rongyao", type = "node", x = 440, y = -228, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
