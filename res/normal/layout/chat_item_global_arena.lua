-- chat_item_global_arena: one message of the global arena's report-and-chat panel.
-- List row, 852 x 75, no background: from the separator line at its foot to the top of the portrait. Atlas: panel_chat.
-- names: head vip junxian_img txt_junxian name guildName txt_to tojunxian_img totxt_junxian toname time content radio content_node txt_opt txt_opt_downline sign line
local layout = {
  children = {
    { name = "head", type = "sprite", img = "panel_chat/chat-101.png", x = -390, y = 0, width = 68, height = 66 },
    { name = "vip", type = "sprite", img = "panel_chat/VIP_03.png", x = -410, y = -20 },
    { name = "junxian_img", type = "node", x = -335, y = 15 },
    { name = "txt_junxian", type = "label", text = "XXX", size = 18, align = "left", color = 0xFFFFFFFF, x = -320, y = 15, width = 80, height = 40 },
    { name = "name", type = "label", text = "XXX", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -240, y = 15, width = 200, height = 40 },
    { name = "guildName", type = "node", x = -240, y = 32 },
    { name = "txt_to", type = "label", text = "\229\143\145\233\128\129\231\187\153:", size = 18, align = "left", color = 0xFFFFFFFF, x = -335, y = 15, width = 80, height = 40 },
    { name = "tojunxian_img", type = "node", x = -245, y = 15 },
    { name = "totxt_junxian", type = "label", text = "XXX", size = 18, align = "left", color = 0xFFFFFFFF, x = -230, y = 15, width = 80, height = 40 },
    { name = "toname", type = "label", text = "XXX", size = 18, align = "left", color = 0xFFFFFFFF, shadow = 1, x = -150, y = 15, width = 200, height = 40 },
    { name = "time", type = "label", text = "00:00", size = 18, align = "right", color = 0x999999FF, x = 320, y = 15, width = 100, height = 40 },
    { name = "content", type = "label", text = "\232\129\138\229\164\169\229\134\133\229\174\185", size = 18, align = "left", color = 0xFFFFFFFF, x = -335, y = -15, width = 762.95, height = 40 },
    { name = "radio", type = "node", x = -335, y = -15 },
    { name = "content_node", type = "node", x = -335, y = 15 },
    { name = "txt_opt", type = "label", text = "\229\138\160\229\133\165\229\134\155\229\155\162", size = 18, align = "right", color = 0x78C8FFFF, x = 320, y = -15, width = 100, height = 40 },
    { name = "txt_opt_downline", type = "label", text = "\229\138\160\229\133\165\229\134\155\229\155\162", size = 18, align = "right", color = 0x78C8FFFF, x = 320, y = -18, width = 100, height = 40 },
    { name = "sign", type = "sprite", img = "panel_chat/Banned_03.png", x = -350, y = -20 },
    { name = "line", type = "sprite", img = "panel_chat/Chat_line.png", x = 0, y = -35.5, width = 852, height = 4 },
  },
}
return layout
