-- ActivityPanel: the general activity window: the menu of pages on the left, the open page's reward rows on the right.
-- Full-screen panel. Atlases: panel_activity, ui_common. Menu rows activity_item_title, reward rows ActivityItem, the trainee page's pack cards item_activity_trainee_grow.
-- names: bg title txt_title menu list trainee txt_tip btn_close txt_signed btn_sign btn_sign/btn_red btn_sign/txt_name txt_signed_today
local layout = {
  children = {
    { name = "bg", type = "sprite", img = "ui_common/common_bg_2.png", x = 0, y = 0, width = 1100, height = 640 },
    { name = "title", type = "sprite", img = "panel_activity/panel_activity_title_bg.png", x = 0, y = 290, width = 420, height = 56 },
    { name = "txt_title", type = "label", text = "\230\180\187\229\138\168", size = 28, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 290, width = 400, height = 44 },
    { name = "menu", type = "list", x = -440, y = -20, width = 190, height = 540 },
    { name = "list", type = "list", x = 95, y = -40, width = 820, height = 500 },
    { name = "trainee", type = "list", x = 95, y = -40, width = 820, height = 500 },
    { name = "txt_tip", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -310, y = 240, width = 320, height = 36 },
    { name = "txt_signed", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = 20, y = 240, width = 260, height = 36 },
    { name = "btn_sign", type = "node", x = 420, y = 240, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Sign in", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_signed_today", type = "label", text = "", size = 20, align = "left", color = 0x999999FF, x = 280, y = 240, width = 260, height = 36 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 290 },
  },
}
return layout
