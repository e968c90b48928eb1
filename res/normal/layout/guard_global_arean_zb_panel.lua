-- guard_global_arean_zb_panel: the global arena's reports and chat (GuardGlobalAreanZBPanel): the battles fought on the player's islands (rows guard_global_arean_zb_item, 1051 x 160, in the scroll list "report_list") and the sharing of the last battle.
-- names: background btn_close txt_title txt_empty report_list btn_share btn_share/btn_red btn_share/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_panel.png", x = -500, y = 0, scale9 = 1, width = 1000, height = 600 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 470, y = 270 },
    { name = "txt_title", type = "label", text = "Battle reports", size = 26, align = "center", color = 0xFFFFFFFF, x = -200, y = 250, width = 400, height = 34 },
    { name = "txt_empty", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, x = -200, y = 0, width = 400, height = 30 },
    { name = "report_list", type = "list", x = 0, y = -15, width = 1060, height = 370 },
    { name = "btn_share", type = "node", x = 370, y = -240, children = {
      { name = "btn_red", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "Share", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 30 },
    } },
  },
}
return layout
