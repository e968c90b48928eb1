-- item_allserver_zb_battle_head: a fighter's portrait with the player's name for the all-server championship battle screen.
-- Component without art; what the screen adds to a later anchor is drawn over an earlier one.
-- names: bg anibg head frame txt_left_leader
local layout = {
  children = {
    { name = "bg", type = "node", x = 0, y = 0 },
    { name = "anibg", type = "node", x = 0, y = 0 },
    { name = "head", type = "node", x = 0, y = 0 },
    { name = "frame", type = "node", x = 0, y = 0 },
    { name = "txt_left_leader", type = "label", text = "\231\142\169\229\174\182\229\144\141\229\173\151\229\133\171\228\184\170\229\173\151\229\149\138", size = 18, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75.53, y = -60, width = 151.05, height = 25.15 },
  },
}
return layout
