-- alert_dianfengtiaozhan_pipei: the peak-challenge matching notice: status, count, a note and one button.
-- names: background btn_red btn_red/btn_red btn_red/txt_name txt_comment item_panel item_panel/txt_name item_panel/txt_count txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_small_1.png", x = 0, y = 0 },
    { name = "btn_red", type = "node", x = 0, y = -100, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "txt_comment", type = "label", text = "999", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = -160, width = 500, height = 40 },
    { name = "item_panel", type = "node", x = 0, y = 40, children = {
      { name = "txt_name", type = "label", text = "XXX", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -250, y = 30, width = 500, height = 40 },
      { name = "txt_count", type = "label", text = "999", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = -20, width = 500, height = 40 },
    } },
    { name = "txt_name", type = "label", text = "\232\142\183\229\190\151\233\129\147\229\133\183", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 150, width = 300, height = 40 },
  },
}
return layout
