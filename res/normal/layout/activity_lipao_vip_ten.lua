-- activity_lipao_vip_ten: the salute event's advanced draw block: once or ten times.
-- Component, 475 x 345. Atlases: panel_jianzhang_shop, panel_activity_lipao, ui_frames.
-- names: bg title 10_choujiang 10_choujiang/bg 10_choujiang/person_bg 10_choujiang/comment_1 1_choujiang 1_choujiang/bg 1_choujiang/person_bg 1_choujiang/comment_1
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_jianzhang_shop/panel_jianzhang_shop_block_bg.png", x = 0, y = 0, width = 475, height = 345 },
    { name = "title", type = "label", text = "\233\171\152\231\186\167\230\139\155\229\139\159", size = 24, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "10_choujiang", type = "node", x = 115, y = -20, width = 219, height = 271, children = {
      { name = "bg", type = "sprite", img = "panel_jianzhang_shop/panel_jianzhang_shop_card_bg.png", x = 0, y = 0, width = 219, height = 271 },
      { name = "person_bg", type = "sprite", img = "panel_activity_lipao/panel_activity_lipao_ten.png", x = 0, y = 20, width = 198, height = 207 },
      { name = "comment_1", type = "label", text = "\230\139\155\229\139\159\228\184\128\230\172\161", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -100, y = -110, width = 200, height = 40 },
    } },
    { name = "1_choujiang", type = "node", x = -115, y = -20, width = 219, height = 271, children = {
      { name = "bg", type = "sprite", img = "panel_jianzhang_shop/panel_jianzhang_shop_card_bg.png", x = 0, y = 0, width = 219, height = 271 },
      { name = "person_bg", type = "sprite", img = "panel_activity_lipao/panel_activity_lipao_one.png", x = 0, y = 20, width = 198, height = 207 },
      { name = "comment_1", type = "label", text = "\230\139\155\229\139\159\228\184\128\230\172\161", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -100, y = -110, width = 200, height = 40 },
    } },
    { name = "frames", type = "sprite", img = "ui_frames/The-small-panel-plate.png", scale9 = 1, maxw = 490, maxh = 370, x = 0, y = 0, width = 490, height = 370 },
  },
}
return layout
