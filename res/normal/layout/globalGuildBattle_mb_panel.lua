-- globalGuildBattle_mb_panel: the cross-server guild battle's worship (GlobalGuildBattleMBPanel): the champion guild's card (name, server, level, chief, members) and the two kinds of worship.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_name txt_region txt_level txt_chief txt_members txt_done btn_mobai_1 btn_mobai_1/btn_blue btn_mobai_1/txt_name btn_mobai_2 btn_mobai_2/btn_blue btn_mobai_2/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, x = -300, y = 292, width = 600, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_name", type = "label", text = "", size = 30, align = "center", color = 0xFFD700FF, shadow = 1, x = -300, y = 180, width = 600, height = 44 },
    { name = "txt_region", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 120, width = 600, height = 34 },
    { name = "txt_level", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 70, width = 600, height = 34 },
    { name = "txt_chief", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 20, width = 600, height = 34 },
    { name = "txt_members", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = -30, width = 600, height = 34 },
    { name = "txt_done", type = "label", text = "", size = 22, align = "center", color = 0x9FE8A0FF, x = -300, y = -110, width = 600, height = 34 },
    { name = "btn_mobai_1", type = "node", x = -150, y = -190, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_mobai_2", type = "node", x = 150, y = -190, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
