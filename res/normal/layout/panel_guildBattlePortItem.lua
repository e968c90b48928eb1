-- panel_guildBattlePortItem: the plate that names a port's holder on the guild-war map: badge, name and own-guild flag.
-- Component without a background. Atlas: panel_guildJoin.
-- names: medal guildname flag
local layout = {
  children = {
    { name = "medal", type = "sprite", img = "panel_guildJoin/badge_1.png", x = 0, y = 0 },
    { name = "guildname", type = "label", text = "\229\134\155\229\155\162\229\144\141\229\173\151\229\133\177\229\133\171\228\184\170\229\173\151(10/10)", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = 20, y = 0, width = 239.2, height = 29.05 },
    { name = "flag", type = "sprite", img = "panel_guildJoin/guildBattle_flag.png", x = 145, y = 0 },
  },
}
return layout
