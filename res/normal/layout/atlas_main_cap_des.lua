-- atlas_main_cap_des: the description pane of one captain: the big card, the title, two lines and a text area.
-- Component, 768 x 460. Atlases: panel_atlas_main, panel_jianzhang_shop, ui_common.
-- names: bg_3 bg_2 cap_panel cap_panel/bg cap_panel/img_bg cap_panel/img cap_panel/frame cap_panel/country cap_panel/txt_name cap_panel/effect name comment_1 comment_2 list btn btn/btn_red btn/txt_name
local layout = {
  children = {
    { name = "bg_3", type = "sprite", img = "panel_atlas_main/panel_atlas_main_cap_des_bg_3.png", x = 0, y = 0, width = 768, height = 460 },
    { name = "bg_2", type = "sprite", img = "panel_atlas_main/panel_atlas_main_cap_des_bg_2.png", x = 0, y = -20, width = 750, height = 361 },
    { name = "cap_panel", type = "node", x = -240, y = 0, width = 256, height = 394, children = {
      { name = "bg", type = "sprite", img = "panel_jianzhang_shop/jianzhang_bai_da.png", x = 0, y = 0, width = 256, height = 394 },
      { name = "img_bg", type = "node", x = 0, y = 0 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "frame", type = "node", x = 0, y = -170 },
      { name = "country", type = "node", x = -100, y = 170 },
      { name = "txt_name", type = "label", text = "XXX", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -110, y = -150, width = 220, height = 40 },
      { name = "effect", type = "node", x = 0, y = 0 },
    } },
    { name = "name", type = "label", text = "XXX", size = 24, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -100, y = 190, width = 435, height = 40 },
    { name = "comment_1", type = "label", text = "xxxxxxxxxxxxxXXXXXXX", size = 20, align = "left", color = 0xFFFFFFFF, x = -100, y = 150, width = 435, height = 40 },
    { name = "comment_2", type = "label", text = "xxxxxxxxxxxxxXXXXXXX", size = 20, align = "left", color = 0xFFFFFFFF, x = -100, y = 115, width = 435, height = 40 },
    { name = "list", type = "list", x = 120, y = -20, width = 410, height = 207.8 },
    { name = "btn", type = "node", x = 120, y = -180, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
