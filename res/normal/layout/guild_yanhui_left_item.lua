-- guild_yanhui_left_item: one banquet of the guild banquet list: host, attendance and the join button.
-- List row, 392 x 131; the top strip is 582 wide. Atlases: panel_guild_yanhui, panel_guild_shaizi, ui_common.
-- names: bg_1 bg_2 bg_3 txt_name txt_comment txt_count txt_comment_2 btn_blue txt_btn
local layout = {
  children = {
    { name = "bg_1", type = "sprite", img = "panel_guild_yanhui/ng_yh_bm_item_bg_1.png", x = 0, y = 0, width = 392, height = 131 },
    { name = "bg_2", type = "sprite", img = "panel_guild_yanhui/ng_yh_bm_item_bg_2.png", x = 0, y = 0, width = 392, height = 131 },
    { name = "bg_3", type = "sprite", img = "panel_guild_shaizi/ng_sz_item_bg_1.png", x = 0, y = 45, width = 582, height = 40 },
    { name = "txt_name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -180, y = 45, width = 180, height = 40 },
    { name = "txt_comment", type = "label", text = "\228\186\186\230\149\176\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = 20, y = 45, width = 100, height = 40 },
    { name = "txt_count", type = "label", text = "99/99", size = 20, align = "left", color = 0xFFFFFFFF, x = 120, y = 45, width = 70, height = 40 },
    { name = "txt_comment_2", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = -180, y = -25, width = 220, height = 40 },
    { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 120, y = -25 },
    { name = "txt_btn", type = "label", text = "\229\143\130\229\138\160", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = 60, y = -25, width = 120, height = 40 },
  },
}
return layout
