-- decoration_huanyuan_item: one medal of the medal restore screen: icon, name, level, quality, properties, price and two buttons.
-- List row, 1051 x 152. Atlas: ui_common. btn_fenjie stands before btn_upgrade.
-- names: bg dec_img dec_name typeBg dec wordBg item_lvl item_quality item_quality_img item_prop item_gaizao txt_equip_desc gem txt_gem btn_fenjie btn_fenjie/btn_red btn_fenjie/txt_name btn_upgrade btn_upgrade/btn_red btn_upgrade/txt_name txt_more_tips
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_item.png", x = 0, y = 0, width = 1051, height = 152 },
    { name = "dec_img", type = "node", x = -440, y = 0 },
    { name = "dec_name", type = "node", x = -360, y = 45 },
    { name = "typeBg", type = "sprite", img = "ui_common/common_type_tab.png", x = -150, y = 45 },
    { name = "dec", type = "label", text = "\229\139\139\231\171\160", size = 18, align = "center", color = 0xFFFFFFFF, x = -200, y = 45, width = 100, height = 40 },
    { name = "wordBg", type = "sprite", img = "ui_common/common_word_bgScale2.png", x = -190, y = -30, width = 342, height = 64 },
    { name = "item_lvl", type = "label", text = "\231\173\137\231\186\167\239\188\154199/299", size = 20, align = "left", color = 0xFFFFFFFF, x = -350, y = -15, width = 160, height = 40 },
    { name = "item_quality", type = "label", text = "\229\147\129\232\180\168: 9", size = 20, align = "left", color = 0xFFFFFFFF, x = -350, y = -45, width = 100, height = 40 },
    { name = "item_quality_img", type = "sprite", img = "ui_common/QualityStar.png", x = -240, y = -45 },
    { name = "item_prop", type = "node", x = -180, y = -15 },
    { name = "item_gaizao", type = "node", x = -180, y = -45 },
    { name = "txt_equip_desc", type = "node", x = 40, y = 45 },
    { name = "gem", type = "sprite", img = "ui_common/gem.png", x = 180, y = -50 },
    { name = "txt_gem", type = "label", text = "999", size = 20, align = "left", color = 0xFFFFFFFF, x = 200, y = -50, width = 80, height = 40 },
    { name = "btn_fenjie", type = "node", x = 400, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\136\134\232\167\163\229\136\134\232\167\163 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_upgrade", type = "node", x = 220, y = 0, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -75, y = 0, width = 150, height = 40 },
    } },
    { name = "txt_more_tips", type = "label", text = "\231\130\185\229\135\187\232\142\183\229\190\151\230\155\180\229\164\154\229\139\139\231\171\160", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 0, width = 400, height = 40 },
  },
}
return layout
