-- email_panel: the mail screen (EmailPanel): tabs system, battle reports, messages and items; the list of the tab's mails (rows email_item, or email_item_prop on the item tab) and the view of one mail (take its items, replay its battle, answer its sender, or accept or refuse the request it brings).
-- Lists "list" and "prop_list", rows 1051 x 152. Atlas: ui_common.
-- names: background txt_title btn_close tab_1 tab_2 tab_3 tab_4 tab_1_txt tab_2_txt tab_3_txt tab_4_txt tab_2_count tab_3_count list prop_list txt_empty view view/txt_title view/txt_body view/txt_items view/btn_take view/btn_take/btn_red view/btn_take/txt_name view/btn_replay view/btn_replay/btn_blue view/btn_replay/txt_name view/btn_reply view/btn_reply/btn_blue view/btn_reply/txt_name view/btn_accept view/btn_accept/btn_red view/btn_accept/txt_name view/btn_refuse view/btn_refuse/btn_blue view/btn_refuse/txt_name view/btn_back view/btn_back/btn_blue view/btn_back/txt_name view/hav_flag
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Mail", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "tab_1", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab_press.png", x = -450, y = 220 },
    { name = "tab_1_txt", type = "label", text = "System", size = 20, align = "center", color = 0xFFFFFFFF, x = -530, y = 220, width = 160, height = 30 },
    { name = "tab_2", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab_press.png", x = -270, y = 220 },
    { name = "tab_2_txt", type = "label", text = "Reports", size = 20, align = "center", color = 0xFFFFFFFF, x = -350, y = 220, width = 120, height = 30 },
    { name = "tab_2_count", type = "label", text = "", size = 18, align = "center", color = 0xFF3030FF, x = -220, y = 240, width = 40, height = 24 },
    { name = "tab_3", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab_press.png", x = -90, y = 220 },
    { name = "tab_3_txt", type = "label", text = "Messages", size = 20, align = "center", color = 0xFFFFFFFF, x = -170, y = 220, width = 120, height = 30 },
    { name = "tab_3_count", type = "label", text = "", size = 18, align = "center", color = 0xFF3030FF, x = -40, y = 240, width = 40, height = 24 },
    { name = "tab_4", type = "btn", img_normal = "ui_common/common_btn_tab.png", img_down = "ui_common/common_btn_tab_press.png", x = 90, y = 220 },
    { name = "tab_4_txt", type = "label", text = "Items", size = 20, align = "center", color = 0xFFFFFFFF, x = 10, y = 220, width = 160, height = 30 },
    { name = "list", type = "list", x = 0, y = -40, width = 1060, height = 470 },
    { name = "prop_list", type = "list", x = 0, y = -40, width = 1060, height = 470 },
    { name = "txt_empty", type = "label", text = "", size = 22, align = "center", color = 0x999999FF, x = -300, y = 0, width = 600, height = 40 },
    { name = "view", type = "node", x = 0, y = -40, children = {
      { name = "txt_title", type = "label", text = "", size = 24, align = "left", color = 0xE6B422FF, shadow = 1, x = -500, y = 180, width = 1000, height = 40 },
      { name = "txt_body", type = "label", text = "", size = 20, align = "left", color = 0xFFFFFFFF, x = -500, y = 60, width = 1000, height = 200 },
      { name = "txt_items", type = "label", text = "", size = 20, align = "left", color = 0x7FFF7FFF, x = -500, y = -90, width = 700, height = 40 },
      { name = "hav_flag", type = "sprite", img = "ui_common/ui_common_get.png", x = 380, y = -90, width = 138, height = 113 },
      { name = "btn_take", type = "node", x = 380, y = -180, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Take", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_replay", type = "node", x = 180, y = -180, children = {
        { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Replay", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_reply", type = "node", x = 180, y = -180, children = {
        { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Reply", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_accept", type = "node", x = 380, y = -180, children = {
        { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Accept", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_refuse", type = "node", x = 180, y = -180, children = {
        { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Refuse", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
      { name = "btn_back", type = "node", x = -380, y = -180, children = {
        { name = "btn_blue", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 0, y = 0 },
        { name = "txt_name", type = "label", text = "Back", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
      } },
    } },
  },
}
return layout
