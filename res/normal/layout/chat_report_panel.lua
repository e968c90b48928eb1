-- chat_report_panel: the complaint about a chat line (ChatReportPanel).
-- names: background txt_title btn_close txt_name txt_chat txt_reason btn_reason_1 btn_reason_2 btn_reason_3
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -300, y = 0, scale9 = 1, width = 600, height = 420 },
    { name = "txt_title", type = "label", text = "panel_chat_report_title", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 160, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 270, y = 180 },
    { name = "txt_name", type = "label", text = "", size = 24, align = "center", color = 0xFFFFFFFF, x = -250, y = 120, width = 500, height = 30 },
    { name = "txt_chat", type = "label", text = "", size = 18, align = "center", color = 0xFFFFFFFF, x = -250, y = 80, width = 500, height = 30 },
    { name = "txt_reason", type = "label", text = "panel_chat_report_reason", size = 20, align = "center", color = 0xFFFFFFFF, x = -250, y = 30, width = 500, height = 30 },
    { name = "btn_reason_1", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = -180, y = -60 },
    { name = "btn_reason_1_txt", type = "label", text = "panel_chat_report_reason_1", size = 20, align = "center", color = 0xFFFFFFFF, x = -260, y = -75, width = 160, height = 30 },
    { name = "btn_reason_2", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 0, y = -60 },
    { name = "btn_reason_2_txt", type = "label", text = "panel_chat_report_reason_2", size = 20, align = "center", color = 0xFFFFFFFF, x = -80, y = -75, width = 160, height = 30 },
    { name = "btn_reason_3", type = "btn", img_normal = "ui_common/common_btn_red.png", img_down = "ui_common/common_btn_red_press.png", x = 180, y = -60 },
    { name = "btn_reason_3_txt", type = "label", text = "panel_chat_report_reason_3", size = 20, align = "center", color = 0xFFFFFFFF, x = 100, y = -75, width = 160, height = 30 },
  },
}
return layout
