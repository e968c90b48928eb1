-- alloy_resolve_item: one alloy of the alloy resolve screen: icon, name, type, level, quality and its check cell.
-- List row, 493 x 156. Atlas: ui_common.
-- names: alloy_bg alloy_img_bg alloy_img alloy_name typeBg alloy_type wordBg alloy_lvl_comment alloy_lvl quality_comment quality quality_img ckb ckb/bg ckb/ckb til_title
local layout = {
  children = {
    { name = "alloy_bg", type = "sprite", img = "ui_common/common_bg_item_half.png", x = 0, y = 0, width = 493, height = 156 },
    { name = "alloy_img_bg", type = "node", x = -180, y = 0 },
    { name = "alloy_img", type = "node", x = -180, y = 0 },
    { name = "alloy_name", type = "node", x = -110, y = 45 },
    { name = "typeBg", type = "sprite", img = "ui_common/common_type_tab.png", x = -60, y = 10 },
    { name = "alloy_type", type = "label", text = "XXX", size = 18, align = "center", color = 0xFFFFFFFF, x = -110, y = 10, width = 100, height = 40 },
    { name = "wordBg", type = "sprite", img = "ui_common/common_word_bgScale2.png", x = 20, y = -40, width = 165, height = 65 },
    { name = "alloy_lvl_comment", type = "label", text = "\231\173\137\231\186\167\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -100, y = -25, width = 80, height = 40 },
    { name = "alloy_lvl", type = "label", text = "99", size = 20, align = "left", color = 0xFFFFFFFF, x = -20, y = -25, width = 60, height = 40 },
    { name = "quality_comment", type = "label", text = "\231\173\137\231\186\167\239\188\154", size = 20, align = "right", color = 0xFFFFFFFF, x = -100, y = -55, width = 80, height = 40 },
    { name = "quality", type = "label", text = "5", size = 20, align = "left", color = 0xFFFFFFFF, x = -20, y = -55, width = 30, height = 40 },
    { name = "quality_img", type = "sprite", img = "ui_common/QualityStar.png", x = 20, y = -55 },
    { name = "ckb", type = "node", x = 200, y = 0, width = 42, height = 40, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_select_frame.png", x = 0, y = 0 },
      { name = "ckb", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = 0, y = 0 },
    } },
    { name = "til_title", type = "label", text = "\231\130\185\229\135\187\232\142\183\229\190\151\230\155\180\229\164\154\233\133\141\228\187\182", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -200, y = 0, width = 400, height = 40 },
  },
}
return layout
