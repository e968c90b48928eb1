-- globalGuildBattle_zhuwei_panel: the cross-server guild battle's cheer (GlobalGuildBattleZhuweiPanel): the guilds of the knockout (rows globalGuildBattle_rongyu_item, 814 x 109, in "list", each with its cheer button) and the guild the player cheered for.
-- Atlas: ui_common.
-- names: background txt_title btn_close list txt_empty txt_cheered
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, x = -300, y = 292, width = 600, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "list", type = "list", x = 0, y = -10, width = 814, height = 480 },
    { name = "txt_empty", type = "label", text = "", size = 22, align = "center", color = 0x999999FF, x = -300, y = 0, width = 600, height = 40 },
    { name = "txt_cheered", type = "label", text = "", size = 22, align = "center", color = 0x9FE8A0FF, x = -300, y = -275, width = 600, height = 36 },
  },
}
return layout
