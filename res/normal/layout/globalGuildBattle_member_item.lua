-- globalGuildBattle_member_item: one guild member in the cross-server sign-up selection: rank badge, name, level, power, contribution, post and the choice buttons.
-- List row, 882 x 91. Atlases: panel_guildJoin, ui_common. agreeBt and refuseBt share one place.
-- names: bg1 bg2 bgSmall1 bgSmall2 head junxian_img name level levelV power powerV contribute contributeV post choose agreeBt agreeBt/btn_red agreeBt/txt_name refuseBt refuseBt/btn_blue refuseBt/txt_name
local layout = {
  children = {
    { name = "bg1", type = "sprite", img = "panel_guildJoin/join_army_green_bg.png", x = 0, y = 0, width = 882, height = 91 },
    { name = "bg2", type = "sprite", img = "panel_guildJoin/join_army_blue_bg.png", x = 0, y = 0, width = 882, height = 91 },
    { name = "bgSmall1", type = "sprite", img = "panel_guildJoin/bg_blue_up.png", x = -180, y = 0, width = 424, height = 81 },
    { name = "bgSmall2", type = "sprite", img = "panel_guildJoin/bg_blue_up.png", x = -180, y = 0, width = 424, height = 81 },
    { name = "head", type = "node", x = -380, y = 0 },
    { name = "junxian_img", type = "node", x = -330, y = 20 },
    { name = "name", type = "label", text = "\228\184\128\228\186\140\228\184\137\229\155\155\228\186\148\229\133\173", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -310, y = 20, width = 200, height = 40 },
    { name = "level", type = "label", text = "\231\173\137\231\186\167\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -320, y = -20, width = 80, height = 40 },
    { name = "levelV", type = "label", text = "XXXXXX", size = 20, align = "left", color = 0xFFFFFFFF, x = -240, y = -20, width = 120, height = 40 },
    { name = "power", type = "node", x = -50, y = 20 },
    { name = "powerV", type = "node", x = 30, y = 20 },
    { name = "contribute", type = "label", text = "\230\128\187\232\180\161\231\140\174\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -90, y = -20, width = 110, height = 40 },
    { name = "contributeV", type = "label", text = "XXXXXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 20, y = -20, width = 120, height = 40 },
    { name = "post", type = "label", text = "XXXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 150, y = 0, width = 80, height = 40 },
    { name = "choose", type = "label", text = "XX", size = 20, align = "left", color = 0x00FF00FF, x = 232, y = 0, width = 50, height = 40 },
    { name = "agreeBt", type = "node", x = 360, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\233\128\137\230\139\169\233\128\137\230\139\169 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "refuseBt", type = "node", x = 360, y = 0, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
