-- activity_goods_panel: the list screens of the goods events: the power contest (ActivityPowerContestPanel: grades with their claim buttons, then the ranking), urgent recruit and dispatch (ActivityFDJJHPanel, ActivityQXGJPanel: the tasks and the package or item button), the navy supply (ActivityHJTGPanel: the packs and the way to the shop) and its score shop (ActivityHJTGShopPanel); rows activity_goods_row, 700 x 90, in "list"; the screen names its title and info line.
-- Atlas: ui_common.
-- names: background txt_title btn_close txt_info list btn_action btn_action/btn_red btn_action/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xE6B422FF, x = -200, y = 292, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 530, y = 285 },
    { name = "txt_info", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -350, y = 240, width = 700, height = 40 },
    { name = "list", type = "list", x = 0, y = -10, width = 720, height = 420 },
    { name = "btn_action", type = "node", x = 0, y = -260, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
