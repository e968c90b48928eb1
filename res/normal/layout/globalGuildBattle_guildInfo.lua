-- globalGuildBattle_guildInfo: the cross-server guild battle's guild information dialog: badge, name and five caption-value pairs.
-- Strip dialog. Atlases: ui_common, panel_guildJoin.
-- names: bg closeBt title icon changeIconBt changeIconBt/btn_blue changeIconBt/txt_name line name level levelV active activeV expNeed expNeedV member memberV id idV
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "closeBt", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 0, y = 0 },
    { name = "title", type = "label", text = "XX", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "icon", type = "node", x = -200, y = 30 },
    { name = "changeIconBt", type = "node", x = -200, y = -90, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\230\155\180\230\141\162\230\155\180\230\141\162", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "line", type = "sprite", img = "panel_guildJoin/army_member_line.png", x = -90, y = 0, width = 4, height = 197 },
    { name = "name", type = "label", text = "\229\134\155\229\155\162\229\144\141\229\173\151\229\133\177\229\133\171\228\184\170\229\173\151", size = 20, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -50, y = 105, width = 300, height = 40 },
    { name = "level", type = "label", text = "\231\173\137       \231\186\167\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -60, y = 65, width = 140, height = 40 },
    { name = "levelV", type = "label", text = "XXXXXXXXXXXXXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 80, y = 65, width = 220, height = 40 },
    { name = "active", type = "label", text = "\231\173\137       \231\186\167\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -60, y = 30, width = 140, height = 40 },
    { name = "activeV", type = "label", text = "XXXXXXXXXXXXXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 80, y = 30, width = 220, height = 40 },
    { name = "expNeed", type = "label", text = "\231\173\137       \231\186\167\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -60, y = -5, width = 140, height = 40 },
    { name = "expNeedV", type = "label", text = "XXXXXXXXXXXXXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 80, y = -5, width = 220, height = 40 },
    { name = "member", type = "label", text = "\231\173\137       \231\186\167\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -60, y = -40, width = 140, height = 40 },
    { name = "memberV", type = "label", text = "XXXXXXXXXXXXXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 80, y = -40, width = 220, height = 40 },
    { name = "id", type = "label", text = "\231\173\137       \231\186\167\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -60, y = -75, width = 140, height = 40 },
    { name = "idV", type = "label", text = "XXXXXXXXXXXXXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 80, y = -75, width = 220, height = 40 },
  },
}
return layout
