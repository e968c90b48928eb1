-- guild_houqin_item: one daily activity of the guild: its picture and title, the times left today, the action button and its red dot. Row 882 x 142.
-- names: bg title_bg title comment value btn_red txt_name tips
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "panel_guild_new/ng_houqin_jinku.png", x = -441, y = 0, scale9 = 1, width = 700, height = 142 },
    { name = "title_bg", type = "sprite", img = "panel_guild_new/ng_houqin_txt_bg.png", x = -330, y = 30 },
    { name = "title", type = "label", text = "", size = 22, align = "left", color = 0xFFFFFFFF, x = -340, y = 30, width = 240, height = 30 },
    { name = "comment", type = "label", text = "Left today:", size = 18, align = "left", color = 0xFFFFFFFF, x = -120, y = -30, width = 150, height = 30 },
    { name = "value", type = "label", text = "000", size = 18, align = "left", color = 0xFFFFFFFF, x = 30, y = -30, width = 80, height = 30 },
    { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 200, y = 0 },
    { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = 100, y = -15, width = 200, height = 30 },
    { name = "tips", type = "sprite", img = "ui_common/Indication-marks_03.png", x = 290, y = 30 },
  },
}
return layout
