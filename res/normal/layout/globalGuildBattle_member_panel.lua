-- globalGuildBattle_member_panel: the cross-server guild battle's roster (GlobalGuildBattleMemberPanel): the members who may fight (rows globalGuildBattle_member_item, 882 x 91, in "list", each with its choose or remove button), the number chosen and the button that sends the roster as a sign-up or an adjustment.
-- Atlas: ui_common.
-- names: background txt_title btn_close list txt_empty txt_count btn_ok btn_ok/btn_blue btn_ok/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, x = -300, y = 292, width = 600, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "list", type = "list", x = 0, y = 10, width = 882, height = 500 },
    { name = "txt_empty", type = "label", text = "", size = 22, align = "center", color = 0x999999FF, x = -300, y = 10, width = 600, height = 40 },
    { name = "txt_count", type = "label", text = "", size = 22, align = "left", color = 0xFFD700FF, x = -440, y = -270, width = 400, height = 36 },
    { name = "btn_ok", type = "node", x = 360, y = -270, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
