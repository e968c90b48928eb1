-- alert_share: the share prompt. Used by AlertShare. The sprite "frame" is
-- never created (its image is one the loader skips), so it is not looked up.
-- names: background middle title_bg title txt1 frame1 frame1/dayshare frame1/coincounttxt frame1/coinimg frame1/firstshare frame1/zuanshi frame1/zuanshiimg share_effect btn_circle circletxt btn_close
local layout = {
  children = {
    { name = "background", type = "sprite", img = "alert_share/Get-props-for-reproduction.png", scale9 = 1, x = -303, y = 0, width = 606, height = 347 },
    { name = "frame", type = "sprite", img = "ui_frames/Interface-frame.png", x = 0, y = 0 },
    { name = "middle", type = "sprite", img = "alert_share/Return-the-slider.png", scale9 = 1, x = -285, y = -40, width = 570, height = 168 },
    { name = "title_bg", type = "sprite", img = "alert_share/common_title_bg.png", x = 0, y = 150 },
    { name = "title", type = "label", text = "\229\136\134\228\186\171\229\190\151\229\164\167\229\165\150", size = 26, align = "center", color = 0xFFFFFFFF, x = -150, y = 150, width = 300, height = 40 },
    { name = "txt1", type = "label", text = "\231\130\185\229\135\187\229\155\190\230\160\135\233\128\137\230\139\169\229\136\134\228\186\171\229\185\179\229\143\176", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = 100, width = 500, height = 30 },
    { name = "frame1", type = "node", x = 0, y = 60, children = {
      { name = "dayshare", type = "label", text = "\230\175\143\230\151\165\231\172\172\228\184\128\230\172\161\229\136\134\228\186\171\229\190\151\231\173\137\231\186\167 *", size = 18, align = "right", color = 0xFFFFFFFF, x = -260, y = 0, width = 250, height = 30 },
      { name = "coincounttxt", type = "label", text = "1000", size = 18, align = "left", color = 0xFFD200FF, x = 0, y = 0, width = 70, height = 30 },
      { name = "coinimg", type = "sprite", img = "ui_common/Gold-COINS.png", x = 90, y = 0 },
      { name = "firstshare", type = "label", text = "\233\166\150\230\172\161\229\136\134\228\186\171\233\162\157\229\164\150\232\142\183\229\190\151", size = 18, align = "right", color = 0xFFFFFFFF, x = -260, y = -30, width = 250, height = 30 },
      { name = "zuanshi", type = "label", text = "100", size = 18, align = "left", color = 0xFFD200FF, x = 0, y = -30, width = 70, height = 30 },
      { name = "zuanshiimg", type = "sprite", img = "ui_common/gem.png", x = 90, y = -30 },
    }  },
    { name = "share_effect", type = "sprite", img = "alert_share/share_effect_bg.png", x = 0, y = -40 },
    { name = "btn_circle", type = "btn", img_normal = "ui_main/Feacbook_03.png", img_down = "ui_main/Feacbook-prees.png", x = 0, y = -40 },
    { name = "circletxt", type = "label", text = "\229\136\134\228\186\171\229\136\176\230\156\139\229\143\139\229\156\136", size = 18, align = "center", color = 0xFFFFFFFF, x = -100, y = -105, width = 200, height = 30 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 290, y = 160 },
  },
}
return layout
