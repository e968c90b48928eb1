-- dianfengtiaozhan_join_list_panel: the joinable teams of the peak challenge (DianFengTiaozhanJoinListPanel), rows dftz_battleinfo_item (748 x 76) in "list", each with its join button, and the search by team number. The team (DianFengTiaozhanZuDuiPanel, whose search button invites friends), a member's operations (DianFengTiaozhanZuDuiCaoZuoPanel) and the friends to invite (DianFengTiaozhanZuDuiFriendPanel) use it too.
-- Atlas: ui_common.
-- names: background txt_title btn_close list txt_empty btn_search btn_search_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "Teams", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "list", type = "list", x = 0, y = -20, width = 900, height = 500 },
    { name = "btn_search", type = "btn", img_normal = "ui_common/common_btn_blue.png", img_down = "ui_common/common_btn_blue_press.png", x = 380, y = 292 },
    { name = "btn_search_name", type = "label", text = "Search", size = 20, align = "center", color = 0xFFFFFFFF, x = 300, y = 292, width = 160, height = 30 },
    { name = "txt_empty", type = "label", text = "", size = 22, align = "center", color = 0x999999FF, x = -300, y = 0, width = 600, height = 40 },
  },
}
return layout
