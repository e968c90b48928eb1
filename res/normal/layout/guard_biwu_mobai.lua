-- guard_biwu_mobai: worship of the tournament champion, at one of two prices.
-- Half-screen window. Atlases: panel_guard_biwu, ui_common.
-- The dearer worship 1000Bt stands before 100Bt. Each box's two lines (an icon anchor, a caption, a value)
-- name the first two drops of its tier's gift.
-- names: bigBg contributeBg img text_bg comment_1 comment_2 name_1 name_2 lv_1 lv_2 num_1 num_2 bg2 bg3 img_1 img_2 img_3 img_4 contributeV2 contribute2 pointV2 point2 contributeV3 contribute3 pointV3 point3 1000Bt 1000Bt/btn_red 1000Bt/txt_name 1000Bt/gem 1000Bt/gem/gem 100Bt 100Bt/btn_red 100Bt/txt_name 100Bt/gem 100Bt/gem/gem returnBt
local layout = {
  children = {
    { name = "bigBg", type = "sprite", img = "ui_common/common_bg_2.png", x = 0, y = 0, width = 620, height = 852 },
    { name = "contributeBg", type = "sprite", img = "panel_guard_biwu/guard_biwu_mobai_box.png", x = 0, y = 170, width = 568, height = 238 },
    { name = "contributeBg", type = "sprite", img = "panel_guard_biwu/guard_biwu_mobai_glow.png", x = -160, y = 170, width = 233, height = 199 },
    { name = "img", type = "node", x = -160, y = 170 },
    { name = "text_bg", type = "sprite", img = "panel_guard_biwu/guard_biwu_mobai_text_bg.png", x = 0, y = 265 },
    { name = "comment_1", type = "label", text = "XXX", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = 280, width = 500, height = 40 },
    { name = "comment_2", type = "label", text = "XXX", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = 250, width = 500, height = 40 },
    { name = "name_1", type = "label", text = "\229\144\141\229\173\151\239\188\154", size = 20, align = "right", color = 0x00FF00FF, x = -40, y = 210, width = 100, height = 40 },
    { name = "name_2", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 60, y = 210, width = 180, height = 40 },
    { name = "lv_1", type = "label", text = "\231\173\137\231\186\167\239\188\154", size = 20, align = "right", color = 0x00FF00FF, x = -40, y = 170, width = 100, height = 40 },
    { name = "lv_2", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 60, y = 170, width = 180, height = 40 },
    { name = "num_1", type = "label", text = "\230\172\161\230\149\176\239\188\154", size = 20, align = "right", color = 0x00FF00FF, x = -40, y = 130, width = 100, height = 40 },
    { name = "num_2", type = "label", text = "XXX", size = 20, align = "left", color = 0xFFFFFFFF, x = 60, y = 130, width = 180, height = 40 },
    { name = "bg2", type = "sprite", img = "panel_guard_biwu/guard_biwu_mobai_reward_bg.png", x = -145, y = -70, width = 278, height = 182 },
    { name = "bg3", type = "sprite", img = "panel_guard_biwu/guard_biwu_mobai_reward_bg.png", x = 145, y = -70, width = 278, height = 182 },
    { name = "img_1", type = "node", x = -240, y = -30 },
    { name = "img_2", type = "node", x = 50, y = -30 },
    { name = "img_3", type = "node", x = -240, y = -90 },
    { name = "img_4", type = "node", x = 50, y = -90 },
    { name = "contributeV2", type = "label", text = "+1000", size = 16, align = "left", color = 0x00FF00FF, x = -84, y = -30, width = 76, height = 40 },
    { name = "contribute2", type = "label", text = "\229\134\155\229\155\162\229\187\186\232\174\190", size = 16, align = "left", color = 0xFFFFFFFF, x = -218, y = -30, width = 132, height = 40 },
    { name = "pointV2", type = "label", text = "+1000", size = 16, align = "left", color = 0x00FF00FF, x = -84, y = -90, width = 76, height = 40 },
    { name = "point2", type = "label", text = "\229\134\155\229\155\162\229\187\186\232\174\190", size = 16, align = "left", color = 0xFFFFFFFF, x = -218, y = -90, width = 132, height = 40 },
    { name = "contributeV3", type = "label", text = "+1000", size = 16, align = "left", color = 0x00FF00FF, x = 206, y = -30, width = 76, height = 40 },
    { name = "contribute3", type = "label", text = "\229\134\155\229\155\162\229\187\186\232\174\190", size = 16, align = "left", color = 0xFFFFFFFF, x = 72, y = -30, width = 132, height = 40 },
    { name = "pointV3", type = "label", text = "+1000", size = 16, align = "left", color = 0x00FF00FF, x = 206, y = -90, width = 76, height = 40 },
    { name = "point3", type = "label", text = "\229\134\155\229\155\162\229\187\186\232\174\190", size = 16, align = "left", color = 0xFFFFFFFF, x = 72, y = -90, width = 132, height = 40 },
    { name = "1000Bt", type = "node", x = 145, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "99999", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -45, y = 0, width = 120, height = 40 },
      { name = "gem", type = "node", x = -40, y = 0, children = {
        { name = "gem", type = "sprite", img = "ui_common/gem.png", x = 0, y = 0 },
      } },
    } },
    { name = "100Bt", type = "node", x = -145, y = -220, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "99999", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -45, y = 0, width = 120, height = 40 },
      { name = "gem", type = "node", x = -40, y = 0, children = {
        { name = "gem", type = "sprite", img = "ui_common/gem.png", x = 0, y = 0 },
      } },
    } },
    { name = "returnBt", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 0, y = 0 },
  },
}
return layout
