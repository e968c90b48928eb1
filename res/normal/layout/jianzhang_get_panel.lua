-- jianzhang_get_panel: a captain gained by promotion (RedJianZhangGetPanel, ShenZaoJianZhangGetPanel):
-- its big card, name and military rank. Dialog. Atlases: ui_common, jianzhang.
-- names: txt_title btn_close img_bg img_frame txt_name txt_rank btn_ok txt_ok
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "New captain", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 150, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 280, y = 170 },
    { name = "img_bg", type = "sprite", img = "jianzhang/jianzhang_hong_da.png", x = 0, y = 40, width = 150, height = 190 },
    { name = "img_frame", type = "sprite", img = "jianzhang/jianzhang_hong_da_frame.png", x = 0, y = 40, width = 160, height = 200 },
    { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -260, y = -80, width = 520, height = 28 },
    { name = "txt_rank", type = "label", text = "", size = 18, align = "center", color = 0xFFE032FF, shadow = 1, x = -260, y = -110, width = 520, height = 26 },
    { name = "btn_ok", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = -160 },
    { name = "txt_ok", type = "label", text = "OK", size = 18, align = "center", color = 0xFFFFFFFF, x = -75, y = -173, width = 150, height = 26 },
  },
}
return layout
