-- plunder_fight_panel: the targets of a piece (PlunderFightPanel): the player's electricity, the players and NPCs that hold it (rows plunder_target_item) and the refresh button.
-- Full-screen window. Atlases: ui_common.
-- names: background txt_title btn_close txt_electric txt_none huadong btn_refresh btn_refresh/btn btn_refresh/txt_name btn_auto btn_auto/btn btn_auto/txt_name
local layout = {
  children = {
    { name = "background", type = "sprite", img = "ui_common/common_bg_1.png", x = 0, y = 0 },
    { name = "txt_title", type = "label", text = "", size = 28, align = "center", color = 0xFFE9A5FF, shadow = 1, x = -200, y = 290, width = 400, height = 40 },
    { name = "btn_close", type = "btn", img_normal = "ui_common/common_btn_close.png", img_down = "ui_common/common_btn_close_press.png", x = 520, y = 280 },
    { name = "txt_electric", type = "label", text = "", size = 20, align = "left", color = 0xFFE9A5FF, x = -460, y = 235, width = 300, height = 32 },
    { name = "huadong", type = "list", x = -80, y = -20, width = 900, height = 420 },
    { name = "txt_none", type = "label", text = "", size = 22, align = "center", color = 0xFFFFFFFF, x = -380, y = -20, width = 600, height = 36 },
    { name = "btn_refresh", type = "node", x = 490, y = -240, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
    { name = "btn_auto", type = "node", x = 490, y = -170, children = {
      { name = "btn", type = "btn", img_normal = "ui_common/common_btn_orange.png", img_down = "ui_common/common_btn_orange_press.png", x = 0, y = 0 },
      { name = "txt_name", type = "label", text = "", size = 20, align = "center", color = 0xFFFFFFFF, shadow = 1, x = -70, y = 0, width = 140, height = 40 },
    } },
  },
}
return layout
