-- alert_ttcg_open: the daily-orange event's notice: the offer, its time and a go button, on a frame of its own.
-- names: background middle_bg middle_bg/bg middle_bg/img middle_bg/txt_title title_shijian middle_up_bg middle_txt middle_txt/txt_1 middle_txt/txt_2 middle_txt/txt_3 middle_txt/txt_4 btn_qianwang btn_qianwang/btn_pink btn_qianwang/txt_name close pic_title character
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/zaixian_bg_small.png", x = 0, y = 0, width = 632, height = 497 },
    { name = "background", type = "sprite", img = "alert_ttcg/panel_czfl_bg_small_long.png", x = 60, y = -120 },
    { name = "middle_bg", type = "node", x = -130, y = 20, children = {
      { name = "bg", type = "sprite", img = "panel_shop/panel_shop_spy_wp_type_3.png", x = 0, y = 0 },
      { name = "img", type = "node", x = 0, y = 0 },
      { name = "txt_title", type = "label", text = "XXX", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -100, y = -110, width = 200, height = 40 },
    } },
    { name = "title_shijian", type = "label", text = "\230\180\187\229\138\168\230\151\182\233\151\180:", size = 20, align = "left", color = 0xFFFFFFFF, x = -150, y = -120, width = 430, height = 40 },
    { name = "middle_up_bg", type = "sprite", img = "alert_ttcg/alert_ttcg_bg_small.png", x = 130, y = 60 },
    { name = "middle_txt", type = "node", x = 0, y = 90, children = {
      { name = "txt_1", type = "label", text = "\230\175\143\230\151\165", size = 16, align = "left", color = 0xFFFFFFFF, x = -10, y = 0, width = 80, height = 30 },
      { name = "txt_2", type = "label", text = "\233\166\150\230\172\161\230\180\190\233\129\16310\230\172\161\233\171\152\231\186\167\231\137\185\229\183\165", size = 16, align = "left", color = 0xFFD200FF, x = 70, y = 0, width = 240, height = 30 },
      { name = "txt_3", type = "label", text = "\239\188\136\229\141\129\232\191\158\230\138\189\239\188\137\229\191\133\229\190\151", size = 16, align = "left", color = 0xFFFFFFFF, x = -10, y = -34, width = 190, height = 30 },
      { name = "txt_4", type = "label", text = "\230\169\153\232\137\178\229\155\190\231\186\184", size = 16, align = "left", color = 0xFF9900FF, x = 180, y = -34, width = 130, height = 30 },
    } },
    { name = "btn_qianwang", type = "node", x = 130, y = -185, children = {
      { name = "btn_pink", type = "btn", img_normal = "ui_common/zaixian_button.png", img_down = "ui_common/zaixian_button-light.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\137\141\229\190\128\230\181\183\231\155\151\231\154\132\229\174\157\232\151\143", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -100, y = 0, width = 200, height = 40 },
    } },
    { name = "frame", type = "sprite", img = "ui_frames/Interface-frame.png", x = 0, y = 0 },
    { name = "close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 300, y = 230 },
    { name = "pic_title", type = "sprite", img = "alert_ttcg/alert_ttcg_title.png", x = 0, y = 250 },
    { name = "character", type = "sprite", img = "alert_ttcg/alert_ttcg_girl.png", x = -300, y = 0 },
  },
}
return layout
