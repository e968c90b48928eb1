-- newchat_baseui_item: the chat feed of the home port (NewChatSystem): three lines, a touch anywhere on them
-- (the frame behind them, 470 x 92) opens the chat; a broadcast line is cut at the frame's right edge.
-- names: chatBg txt_title1 txt_label1 txt_name1 txt_content1 txt_title2 txt_label2 txt_name2 txt_content2 txt_title3 txt_label3 txt_name3 txt_content3
local layout = {
  children = {
    { name = "chatBg", type = "btn", img_normal = "ui_common/common_bg_chat.png", img_down = "ui_common/common_bg_chat.png", x = 232, y = 36, width = 470, height = 92 },
    { name = "txt_title1", type = "label", text = "[\228\184\150\231\149\140]", size = 18, align = "left", color = 0xFFFFFFFF, x = 4, y = 66, width = 80, height = 26 },
    { name = "txt_label1", type = "node", x = 88, y = 86 },
    { name = "txt_name1", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 88, y = 66, width = 110, height = 26 },
    { name = "txt_content1", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 200, y = 66, width = 260, height = 26 },
    { name = "txt_title2", type = "label", text = "[\228\184\150\231\149\140]", size = 18, align = "left", color = 0xFFFFFFFF, x = 4, y = 36, width = 80, height = 26 },
    { name = "txt_label2", type = "node", x = 88, y = 56 },
    { name = "txt_name2", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 88, y = 36, width = 110, height = 26 },
    { name = "txt_content2", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 200, y = 36, width = 260, height = 26 },
    { name = "txt_title3", type = "label", text = "[\228\184\150\231\149\140]", size = 18, align = "left", color = 0xFFFFFFFF, x = 4, y = 6, width = 80, height = 26 },
    { name = "txt_label3", type = "node", x = 88, y = 26 },
    { name = "txt_name3", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 88, y = 6, width = 110, height = 26 },
    { name = "txt_content3", type = "label", text = "", size = 18, align = "left", color = 0xFFFFFFFF, x = 200, y = 6, width = 260, height = 26 },
  },
}
return layout
