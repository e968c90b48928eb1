-- friends_add_item: one player who is not yet a friend: portrait, rank badge, name, power, level, status and two buttons.
-- List row, 882 x 91. Atlases: panel_guildJoin, ui_common.
-- names: bg2 head junxian_img name power powerV level levelV online agreeBt agreeBt/btn_red agreeBt/txt_name refuseBt refuseBt/btn refuseBt/name
local layout = {
  children = {
    { name = "bg2", type = "sprite", img = "panel_guildJoin/join_army_blue_bg.png", x = 0, y = 0, width = 882, height = 91 },
    { name = "head", type = "node", x = -380, y = 0 },
    { name = "junxian_img", type = "node", x = -330, y = 20 },
    { name = "name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -310, y = 20, width = 200, height = 40 },
    { name = "power", type = "node", x = -310, y = -20 },
    { name = "powerV", type = "node", x = -240, y = -20 },
    { name = "level", type = "label", text = "\231\173\137\231\186\167\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -20, y = 20, width = 80, height = 40 },
    { name = "levelV", type = "label", text = "XXXXXXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 60, y = 20, width = 120, height = 40 },
    { name = "online", type = "label", text = "\231\166\187\231\186\191", size = 20, align = "left", color = 0x999999FF, x = -20, y = -20, width = 120, height = 40 },
    { name = "agreeBt", type = "node", x = 210, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "refuseBt", type = "node", x = 360, y = 0, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
