-- item_allserver_zb_rongyao_member: one member of an all-server champion: portrait, rank badge, name, power, level and a check box.
-- List row, 882 x 91. Atlases: panel_guildJoin, ui_common.
-- names: bg1 bg2 bgSmall1 bgSmall2 head contriType pos name junxian_img powerV power levelV level ckb_bg ckb
local layout = {
  children = {
    { name = "bg1", type = "sprite", img = "panel_guildJoin/join_army_green_bg.png", x = 0, y = 0, width = 882, height = 91 },
    { name = "bg2", type = "sprite", img = "panel_guildJoin/join_army_blue_bg.png", x = 0, y = 0, width = 882, height = 91 },
    { name = "bgSmall1", type = "sprite", img = "panel_guildJoin/bg_blue_up.png", x = -180, y = 0, width = 424, height = 81 },
    { name = "bgSmall2", type = "sprite", img = "panel_guildJoin/bg_blue_up.png", x = -180, y = 0, width = 424, height = 81 },
    { name = "head", type = "node", x = -380, y = 0 },
    { name = "contriType", type = "node", x = 200, y = -20 },
    { name = "pos", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155", size = 20, align = "left", color = 0xFFFFFFFF, x = 200, y = 20, width = 150, height = 40 },
    { name = "name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -310, y = 20, width = 200, height = 40 },
    { name = "junxian_img", type = "node", x = -330, y = 20 },
    { name = "powerV", type = "node", x = -240, y = -20 },
    { name = "power", type = "node", x = -310, y = -20 },
    { name = "levelV", type = "label", text = "XXXXXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 80, y = 20, width = 120, height = 40 },
    { name = "level", type = "label", text = "\231\173\137\231\186\167\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = 0, y = 20, width = 80, height = 40 },
    { name = "ckb_bg", type = "sprite", img = "ui_common/common_select_frame.png", x = 390, y = 0, width = 42, height = 40 },
    { name = "ckb", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = 390, y = 0 },
  },
}
return layout
