-- alert_frame_for_exit: the quit confirmation, seven rows of a time and
-- a note on the tall frame, cut to 600 high so that the whole dialog, its
-- buttons included, fits the 640-high screen. Rows are reached as item_N/text_time.
-- names: background btn_ok btn_ok/btn_red btn_ok/txt_name btn_cancel btn_cancel/btn_blue btn_cancel/txt_name text_time txt_til txt_title item_1/text_time item_2/text_time item_3/text_time item_4/text_time item_5/text_time item_6/text_time item_7/text_time item_1/str_note item_2/str_note item_3/str_note item_4/str_note item_5/str_note item_6/str_note item_7/str_note
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_2.png", x = 0, y = 0, width = 620, height = 600 },
    { name = "btn_ok", type = "node", x = 150, y = -240, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\231\161\174\229\174\154\231\161\174\229\174\154 ", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    }  },
    { name = "btn_cancel", type = "node", x = -150, y = -240, children = {
      { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "\229\143\150\230\182\136\229\143\150\230\182\136", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    }  },
    { name = "item_7", type = "node", x = 0, y = -90, children = {
      { name = "text_time", type = "label", text = "00:00:00", size = 20, align = "left", color = 0xFFFFFFFF, x = 20, y = 0, width = 240, height = 40 },
      { name = "str_note", type = "node", x = -260, y = 0 },
    }  },
    { name = "item_6", type = "node", x = 0, y = -50, children = {
      { name = "text_time", type = "label", text = "00:00:00", size = 20, align = "left", color = 0xFFFFFFFF, x = 20, y = 0, width = 240, height = 40 },
      { name = "str_note", type = "node", x = -260, y = 0 },
    }  },
    { name = "item_5", type = "node", x = 0, y = -10, children = {
      { name = "text_time", type = "label", text = "00:00:00", size = 20, align = "left", color = 0xFFFFFFFF, x = 20, y = 0, width = 240, height = 40 },
      { name = "str_note", type = "node", x = -260, y = 0 },
    }  },
    { name = "item_4", type = "node", x = 0, y = 30, children = {
      { name = "text_time", type = "label", text = "00:00:00", size = 20, align = "left", color = 0xFFFFFFFF, x = 20, y = 0, width = 240, height = 40 },
      { name = "str_note", type = "node", x = -260, y = 0 },
    }  },
    { name = "item_3", type = "node", x = 0, y = 70, children = {
      { name = "text_time", type = "label", text = "00:00:00", size = 20, align = "left", color = 0xFFFFFFFF, x = 20, y = 0, width = 240, height = 40 },
      { name = "str_note", type = "node", x = -260, y = 0 },
    }  },
    { name = "item_2", type = "node", x = 0, y = 110, children = {
      { name = "text_time", type = "label", text = "00:00:00", size = 20, align = "left", color = 0xFFFFFFFF, x = 20, y = 0, width = 240, height = 40 },
      { name = "str_note", type = "node", x = -260, y = 0 },
    }  },
    { name = "item_1", type = "node", x = 0, y = 150, children = {
      { name = "text_time", type = "label", text = "00:00:00", size = 20, align = "left", color = 0xFFFFFFFF, x = 20, y = 0, width = 240, height = 40 },
      { name = "str_note", type = "node", x = -260, y = 0 },
    }  },
    { name = "txt_til", type = "label", text = "\230\143\144\231\164\186\230\143\144\231\164\186", size = 20, align = "center", color = 0xFFFFFFFF, x = -280, y = 215, width = 560, height = 40 },
    { name = "txt_title", type = "label", text = "\230\143\144\231\164\186", size = 26, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -150, y = 255, width = 300, height = 40 },
  },
}
return layout
