-- globalGuildBattle_look_item: one member of a past cross-server champion guild: portrait, name, level and power.
-- List row, 882 x 91. Atlas: panel_guildJoin. bg1 and bg2 are alternatives of one place.
-- names: bg1 bg2 bgSmall1 bgSmall2 head name level levelV power powerV
local layout = {
  children = {
    { name = "bg1", type = "sprite", img = "panel_guildJoin/join_army_green_bg.png", x = 0, y = 0, width = 882, height = 91 },
    { name = "bg2", type = "sprite", img = "panel_guildJoin/join_army_blue_bg.png", x = 0, y = 0, width = 882, height = 91 },
    { name = "bgSmall1", type = "sprite", img = "panel_guildJoin/bg_blue_up.png", x = -180, y = 0, width = 424, height = 81 },
    { name = "bgSmall2", type = "sprite", img = "panel_guildJoin/bg_blue_up.png", x = -180, y = 0, width = 424, height = 81 },
    { name = "head", type = "node", x = -380, y = 0 },
    { name = "name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -320, y = 20, width = 200, height = 40 },
    { name = "level", type = "label", text = "\231\173\137\231\186\167\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -320, y = -20, width = 80, height = 40 },
    { name = "levelV", type = "label", text = "XXXXXX", size = 20, align = "left", color = 0xFFFFFFFF, x = -240, y = -20, width = 120, height = 40 },
    { name = "power", type = "node", x = 120, y = 0 },
    { name = "powerV", type = "node", x = 200, y = 0 },
  },
}
return layout
