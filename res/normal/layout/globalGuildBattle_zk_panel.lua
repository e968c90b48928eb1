-- globalGuildBattle_zk_panel: the cross-server guild battle's versus lists (GlobalGuildBattleZKPanel, the groups of two guilds, each opening its pairs; GlobalGuildBattleZKXQPanel, the pairs of a group, each with its replay): rows globalGuildBattle_zhankuang_item (858 x 133) in "list".
-- Atlas: ui_common.
-- names: background txt_title btn_close list txt_empty
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, x = -300, y = 292, width = 600, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "list", type = "list", x = 0, y = -20, width = 858, height = 520 },
    { name = "txt_empty", type = "label", text = "", size = 22, align = "center", color = 0x999999FF, x = -300, y = 0, width = 600, height = 40 },
  },
}
return layout
