-- alert_shop_spy_march: the quick exploration of the march draw: sail once or ten times with cost and distance.
-- The title band and the outer frame use images that the loader never draws.
-- names: background txt_title bg_ten txt_cost_ten txt_march_ten gem_ten txt_num_ten bg_one txt_cost_one txt_march_one gem_one txt_num_one spy_ten spy_ten/background spy_ten/txt_bg spy_ten/gacha_txt spy_ten/tag spy_one spy_one/background spy_one/txt_bg spy_one/gacha_txt spy_one/tag btn_close
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_2.png", x = 10, y = -10, width = 620, height = 852 },
    { name = "titlebg", type = "sprite", img = "common_bg_title.png", scale9 = 1, maxw = 400, maxh = 50, x = -200, y = 290, width = 400, height = 50 },
    { name = "txt_title", type = "label", text = "\229\191\171\233\128\159\230\142\162\231\180\162", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 290, width = 300, height = 40 },
    { name = "bg_ten", type = "sprite", img = "common_bg_3.png", scale9 = 1, maxw = 265, maxh = 75, x = 7.5, y = -230, width = 265, height = 75 },
    { name = "txt_cost_ten", type = "label", text = "\230\182\136\232\128\151\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = 20, y = -245, width = 100, height = 40 },
    { name = "txt_march_ten", type = "label", text = "\229\137\141\232\191\15510~60\230\181\183\233\135\140", size = 20, align = "center", color = 0xFFFFFFFF, x = 15, y = -210, width = 250, height = 40 },
    { name = "gem_ten", type = "sprite", img = "ui_common/gem.png", x = 140, y = -245 },
    { name = "txt_num_ten", type = "label", text = "2800", size = 20, align = "left", color = 0xFFFFFFFF, x = 160, y = -245, width = 100, height = 40 },
    { name = "bg_one", type = "sprite", img = "common_bg_3.png", scale9 = 1, maxw = 265, maxh = 75, x = -272.5, y = -230, width = 265, height = 75 },
    { name = "txt_cost_one", type = "label", text = "\230\182\136\232\128\151\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -260, y = -245, width = 100, height = 40 },
    { name = "txt_march_one", type = "label", text = "\229\137\141\232\191\1551~6\230\181\183\233\135\140", size = 20, align = "center", color = 0xFFFFFFFF, x = -265, y = -210, width = 250, height = 40 },
    { name = "gem_one", type = "sprite", img = "ui_common/gem.png", x = -140, y = -245 },
    { name = "txt_num_one", type = "label", text = "280", size = 20, align = "left", color = 0xFFFFFFFF, x = -120, y = -245, width = 100, height = 40 },
    { name = "spy_ten", type = "node", x = 140, y = 0, width = 260, height = 342, children = {
      { name = "background", type = "sprite", img = "panel_activity_march_gacha/panel_activity_march_gacha_icon_ten.png", x = 0, y = 0, width = 260, height = 340 },
      { name = "txt_bg", type = "sprite", img = "panel_activity_march_gacha/panel_activity_march_gacha_icon_txt_bg.png", x = 0, y = -120, width = 182, height = 72 },
      { name = "gacha_txt", type = "label", text = "\229\135\186\232\136\170\229\141\129\230\172\161", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -90, y = -120, width = 180, height = 40 },
      { name = "tag", type = "sprite", img = "panel_activity_march_gacha/panel_activity_march_gacha_icon_words.png", x = -90, y = 150, width = 76, height = 30 },
    } },
    { name = "spy_one", type = "node", x = -140, y = 0, width = 260, height = 342, children = {
      { name = "background", type = "sprite", img = "panel_activity_march_gacha/panel_activity_march_gacha_icon_one.png", x = 0, y = 0, width = 260, height = 340 },
      { name = "txt_bg", type = "sprite", img = "panel_activity_march_gacha/panel_activity_march_gacha_icon_txt_bg.png", x = 0, y = -120, width = 182, height = 72 },
      { name = "gacha_txt", type = "label", text = "\229\135\186\232\136\170\228\184\128\230\172\161", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -90, y = -120, width = 180, height = 40 },
      { name = "tag", type = "sprite", img = "panel_activity_march_gacha/panel_activity_march_gacha_icon_words.png", x = -90, y = 150, width = 76, height = 30 },
    } },
    { name = "frames", type = "sprite", img = "ui_frames/Interface-frame.png", scale9 = 1, maxw = 750, maxh = 555, x = 0, y = 0, width = 750, height = 555 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 0, y = 0 },
  },
}
return layout
