-- panel_denglufanpai: the login card flip (DenglufanpaiPanel): one card a login day and the final reward.
-- Atlas: ui_common.
-- names: background btn_close txt_title txt_today card_1 card_1/bg card_1/txt_num card_2 card_2/bg card_2/txt_num card_3 card_3/bg card_3/txt_num card_4 card_4/bg card_4/txt_num card_5 card_5/bg card_5/txt_num card_6 card_6/bg card_6/txt_num card_7 card_7/bg card_7/txt_num txt_gold txt_time btn_flip btn_flip/btn_red btn_flip/txt_name btn_final btn_final/btn_red btn_final/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_title", type = "label", text = "Login cards", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 270, width = 400, height = 40 },
    { name = "txt_today", type = "label", text = "Day 1", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 200, width = 600, height = 30 },
    { name = "card_1", type = "node", x = -420, y = 40, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_item_bg.png", x = 0, y = 0 },
      { name = "txt_num", type = "label", text = "?", size = 24, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 30 },
    } },
    { name = "card_2", type = "node", x = -280, y = 40, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_item_bg.png", x = 0, y = 0 },
      { name = "txt_num", type = "label", text = "?", size = 24, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 30 },
    } },
    { name = "card_3", type = "node", x = -140, y = 40, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_item_bg.png", x = 0, y = 0 },
      { name = "txt_num", type = "label", text = "?", size = 24, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 30 },
    } },
    { name = "card_4", type = "node", x = 0, y = 40, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_item_bg.png", x = 0, y = 0 },
      { name = "txt_num", type = "label", text = "?", size = 24, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 30 },
    } },
    { name = "card_5", type = "node", x = 140, y = 40, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_item_bg.png", x = 0, y = 0 },
      { name = "txt_num", type = "label", text = "?", size = 24, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 30 },
    } },
    { name = "card_6", type = "node", x = 280, y = 40, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_item_bg.png", x = 0, y = 0 },
      { name = "txt_num", type = "label", text = "?", size = 24, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 30 },
    } },
    { name = "card_7", type = "node", x = 420, y = 40, children = {
      { name = "bg", type = "sprite", img = "ui_common/common_item_bg.png", x = 0, y = 0 },
      { name = "txt_num", type = "label", text = "?", size = 24, align = "center", color = 0xFFFFFFFF, x = -40, y = -15, width = 80, height = 30 },
    } },
    { name = "txt_gold", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = -60, width = 600, height = 30 },
    { name = "txt_time", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -300, y = -100, width = 600, height = 30 },
    { name = "btn_flip", type = "node", x = -150, y = -200, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Flip", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
    } },
    { name = "btn_final", type = "node", x = 150, y = -200, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Final reward", size = 22, align = "center", color = 0xFFFFFFFF, x = -70, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
