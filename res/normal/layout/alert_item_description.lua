-- alert_item_description: the description card of a bag item.
-- names: framesback background btn_confirm btn_confirm/btn_blue btn_confirm/txt_name txt_desc txt_name img_bg img frames
local layout = {
  children = {
    { name = "framesback", type = "sprite", img = "ui_frames/framesBack_nobtn.png", scale9 = 1, x = -263, y = 0, width = 526, height = 275 },
    { name = "background", type = "sprite", img = "alert_item_description/Item-description_03.png", x = 0, y = 0 },
    { name = "btn_confirm", type = "node", x = 0, y = -100, children = {
      { name = "btn_blue", type = "btn", img_normal = "alert_item_description/Arena-left-button.-The-PNG_03.png", img_down = "alert_item_description/Points-for-the-button-press-brighten.-PNG.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\232\191\148\229\155\158", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    }  },
    { name = "txt_desc", type = "label", text = "\230\143\143\232\191\176\230\143\143\232\191\176", size = 18, align = "left", color = 0xFFFFFFFF, x = -220, y = -10, width = 440, height = 100 },
    { name = "txt_name", type = "label", text = "\229\144\141\231\167\176\229\144\141\231\167\176", size = 22, align = "left", color = 0xFFFFFFFF, x = -120, y = 80, width = 300, height = 40 },
    { name = "img_bg", type = "sprite", img = "alert_item_description/Open-the-treasure-box-icon_03.png", x = -180, y = 80, width = 83, height = 83 },
    { name = "img", type = "node", x = -180, y = 80 },
    { name = "frames", type = "sprite", img = "ui_frames/frames_nobtn.png", scale9 = 1, x = -263, y = 0, width = 526, height = 269 },
  },
}
return layout
