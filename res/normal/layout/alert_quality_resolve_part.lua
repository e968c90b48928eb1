-- alert_quality_resolve_part: the choice by grade of the parts to resolve: grades 2 to 4 and select all.
-- names: background commonbg mid mid/quality_a mid/quality_a/bg mid/quality_a/ckb_bg mid/quality_a/txt_type mid/quality_a/type mid/quality_a/ckb mid/quality_c mid/quality_c/bg mid/quality_c/ckb_bg mid/quality_c/txt_type mid/quality_c/type mid/quality_c/ckb mid/quality_b mid/quality_b/bg mid/quality_b/ckb_bg mid/quality_b/txt_type mid/quality_b/type mid/quality_b/ckb mid/quality_d mid/quality_d/bg mid/quality_d/ckb_bg mid/quality_d/txt_type mid/quality_d/ckb txt_introduce btn_confirm btn_confirm/btn_red btn_confirm/txt_name btn_cancel btn_cancel/btn_blue btn_cancel/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "commonbg", type = "sprite", img = "common_word_bgScale4.png", scale9 = 1, maxw = 420, maxh = 160, x = -210, y = 15, width = 420, height = 160 },
    { name = "mid", type = "node", x = 0, y = 15, children = {
      { name = "quality_a", type = "node", x = -100, y = 35, children = {
        { name = "bg", type = "sprite", img = "alert_quality_resolve/select_small_p.png", x = 0, y = 0, width = 180, height = 50 },
        { name = "ckb_bg", type = "sprite", img = "ui_common/common_select_frame.png", x = -60, y = 0, width = 42, height = 40 },
        { name = "txt_type", type = "label", text = "4", size = 20, align = "center", color = 0xFFFFFFFF, x = -20, y = 0, width = 40, height = 40 },
        { name = "type", type = "sprite", img = "ui_common/QualityStar.png", x = 30, y = 0, width = 25, height = 27 },
        { name = "ckb", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = -60, y = 0 },
      } },
      { name = "quality_c", type = "node", x = -100, y = -35, children = {
        { name = "bg", type = "sprite", img = "alert_quality_resolve/select_small_g.png", x = 0, y = 0, width = 180, height = 50 },
        { name = "ckb_bg", type = "sprite", img = "ui_common/common_select_frame.png", x = -60, y = 0, width = 42, height = 40 },
        { name = "txt_type", type = "label", text = "2", size = 20, align = "center", color = 0xFFFFFFFF, x = -20, y = 0, width = 40, height = 40 },
        { name = "type", type = "sprite", img = "ui_common/QualityStar.png", x = 30, y = 0, width = 25, height = 27 },
        { name = "ckb", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = -60, y = 0 },
      } },
      { name = "quality_b", type = "node", x = 100, y = 35, children = {
        { name = "bg", type = "sprite", img = "alert_quality_resolve/select_small_b.png", x = 0, y = 0, width = 180, height = 50 },
        { name = "ckb_bg", type = "sprite", img = "ui_common/common_select_frame.png", x = -60, y = 0, width = 42, height = 40 },
        { name = "txt_type", type = "label", text = "3", size = 20, align = "center", color = 0xFFFFFFFF, x = -20, y = 0, width = 40, height = 40 },
        { name = "type", type = "sprite", img = "ui_common/QualityStar.png", x = 30, y = 0, width = 25, height = 27 },
        { name = "ckb", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = -60, y = 0 },
      } },
      { name = "quality_d", type = "node", x = 100, y = -35, children = {
        { name = "bg", type = "sprite", img = "ui_common/transparent.png", scale9 = 1, maxw = 190, maxh = 50, x = -90, y = 0, width = 190, height = 50 },
        { name = "ckb_bg", type = "sprite", img = "ui_common/common_select_frame.png", x = -60, y = 0, width = 42, height = 40 },
        { name = "txt_type", type = "label", text = "\229\133\168\233\128\137", size = 20, align = "left", color = 0xFFFFFFFF, x = -30, y = 0, width = 126, height = 40 },
        { name = "ckb", type = "ckb", img_on = "ui_common/common_select_flag.png", img_off = "ui_common/common_select_frame.png", x = -60, y = 0 },
      } },
    } },
    { name = "txt_introduce", type = "label", text = "\230\140\137\229\147\129\232\180\168\233\128\137\230\139\169", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
    { name = "btn_confirm", type = "node", x = 150, y = -125, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_cancel", type = "node", x = -150, y = -125, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
