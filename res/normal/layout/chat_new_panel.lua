-- chat_new_panel: the chat screen (ChatNewPanel): four channel tabs, the newest lines, the entry and the send button.
-- names: background txt_title btn_close tab_0 tab_txt_0 tab_sel_0 flag_0 tab_1 tab_txt_1 tab_sel_1 flag_1 tab_2 tab_txt_2 tab_sel_2 flag_2 tab_3 tab_txt_3 tab_sel_3 flag_3 list txt_empty input_bg input btn_send txt_send
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -500, y = 0, scale9 = 1, width = 1000, height = 620 },
    { name = "txt_title", type = "label", text = "\232\129\138\229\164\169", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 290, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 285 },
    { name = "tab_0", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab_press.png", x = -390, y = 230 },
    { name = "tab_txt_0", type = "label", text = "\228\184\150\231\149\140", size = 22, align = "center", color = 0xFFFFFFFF, x = -450, y = 215, width = 120, height = 30 },
    { name = "tab_sel_0", type = "sprite", img = "ui_common/common_tab_select.png", x = -390, y = 202 },
    { name = "flag_0", type = "sprite", img = "ui_common/common_red_point.png", x = -315, y = 258 },
    { name = "tab_1", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab_press.png", x = -240, y = 230 },
    { name = "tab_txt_1", type = "label", text = "\229\134\155\229\155\162", size = 22, align = "center", color = 0xFFFFFFFF, x = -300, y = 215, width = 120, height = 30 },
    { name = "tab_sel_1", type = "sprite", img = "ui_common/common_tab_select.png", x = -240, y = 202 },
    { name = "flag_1", type = "sprite", img = "ui_common/common_red_point.png", x = -165, y = 258 },
    { name = "tab_2", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab_press.png", x = -90, y = 230 },
    { name = "tab_txt_2", type = "label", text = "\231\167\129\232\129\138", size = 22, align = "center", color = 0xFFFFFFFF, x = -150, y = 215, width = 120, height = 30 },
    { name = "tab_sel_2", type = "sprite", img = "ui_common/common_tab_select.png", x = -90, y = 202 },
    { name = "flag_2", type = "sprite", img = "ui_common/common_red_point.png", x = -15, y = 258 },
    { name = "tab_3", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab_press.png", x = 60, y = 230 },
    { name = "tab_txt_3", type = "label", text = "\233\152\181\232\144\165", size = 22, align = "center", color = 0xFFFFFFFF, x = 0, y = 215, width = 120, height = 30 },
    { name = "tab_sel_3", type = "sprite", img = "ui_common/common_tab_select.png", x = 60, y = 202 },
    { name = "flag_3", type = "sprite", img = "ui_common/common_red_point.png", x = 135, y = 258 },
    { name = "list", type = "node", x = -470, y = -210, width = 940, height = 410 },
    { name = "txt_empty", type = "label", text = "\230\154\130\230\151\160\230\182\136\230\129\175", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = 0, width = 400, height = 30 },
    { name = "input_bg", type = "sprite", img = "ui_common/common_bg_input.png", x = -410, y = -260, scale9 = 1, width = 580, height = 50 },
    { name = "input", type = "node", x = -120, y = -260 },
    { name = "btn_send", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 330, y = -260 },
    { name = "txt_send", type = "label", text = "\229\143\145\233\128\129", size = 22, align = "center", color = 0xFFFFFFFF, x = 260, y = -275, width = 140, height = 30 },
  },
}
return layout
